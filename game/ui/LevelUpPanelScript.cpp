/*
 * Fills the level-up panel from the player's record and animates it with two coroutines.
 * InitLevelUpPanel looks up both rank titles and the reward and passes them to the setters, which
 * start one coroutine to swap the titles and another to count the reward up. Start then sets fonts
 * and fixed texts, scales the panel and places the banner's target. The rank coroutine reads that
 * target after its first half second, so Start has to run before then. References are tested
 * before use, so a panel lacking one label still shows the rest.
 */
#include "game/ui/LevelUpPanelScript.h"

#include <cmath>

#include "engine/base/Quaternion.h"
#include "engine/base/Strings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/services/AdsHandler.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/FontModel.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {
// Easing choices handed to OrloTool's ScaleTo and MoveTo, which take them as plain numbers, so
// they must agree with that tool's numbering.
constexpr int kCubicOut = 14;
constexpr int kSpring = 41;
constexpr int kExponentialIn = 21;
constexpr int kExponentialOut = 22;

// Null without a model or a font model; SetFont then leaves the labels' fonts alone.
FontModel* Fonts() {
    GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->fontModel.Get() : nullptr;
}
}  // namespace

// The strings are separate from the C++ names, so renaming a member does not call for a new
// string.
void LevelUpPanelScript::Reflect(engine::TypeBuilder<LevelUpPanelScript>& type) {
    type.Field("levelUpSound", &LevelUpPanelScript::levelUpSound)
        .Field("rankLabel", &LevelUpPanelScript::rankLabel)
        .Field("levelLabel", &LevelUpPanelScript::levelLabel)
        .Field("rewardLabel", &LevelUpPanelScript::rewardLabel)
        .Field("newRankLabel", &LevelUpPanelScript::newRankLabel)
        .Field("rankEffectPrefab", &LevelUpPanelScript::rankEffectPrefab)
        .Field("congratulationText", &LevelUpPanelScript::congratulationText)
        .Field("bonusLabelText", &LevelUpPanelScript::bonusLabelText)
        .Field("rankBanner", &LevelUpPanelScript::rankBanner)
        .Field("rankBannerTarget", &LevelUpPanelScript::rankBannerTarget)
        .Field("rankEffectStart", &LevelUpPanelScript::rankEffectStart)
        .Field("rankEffectTarget", &LevelUpPanelScript::rankEffectTarget);
}

// Null both for an unset label and for one without a SpriteText, so callers need a single test.
engine::SpriteText* LevelUpPanelScript::TextOf(const engine::Ref<engine::GameObject>& label) {
    return label ? label->GetComponent<engine::SpriteText>() : nullptr;
}

// LEVEL is the level just reached: for 5 the old title is that of level 4. The title animation
// runs even if both titles are the same. Each call pays the reward, so it must be called once per
// level gained.
void LevelUpPanelScript::InitLevelUpPanel(int level) {
    const GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return;
    const PlayerInfo& player = model->playerInfo();
    const std::string oldTitle = player.GetRankTitle(level - 1);
    const std::string newTitle = player.GetRankTitle(level);
    const int reward = player.GetLevelUpReward(level);
    SetNewRank(newTitle, oldTitle);
    SetNewLevel(level);
    SetNewReward(reward);
}

void LevelUpPanelScript::SetNewRank(const std::string& newTitle, const std::string& oldTitle) {
    if (engine::SpriteText* text = TextOf(rankLabel)) text->Text(engine::ToUpper(oldTitle));
    StartCoroutine(AnimateRankChange(newTitle));
}

void LevelUpPanelScript::SetNewLevel(int level) {
    if (engine::SpriteText* text = TextOf(levelLabel)) text->Text(std::to_string(level));
}

void LevelUpPanelScript::SetNewReward(int reward) {
    // The payment does not wait for the counting, which is display only, so closing the panel
    // early costs the player nothing.
    if (GameModel* model = GameModel::instance.Get()) {
        model->AddDiamonds(static_cast<float>(reward), rewardOnGround, IncomeType::LevelUp);
    }
    StartCoroutine(AnimateRewardNumber(reward, rewardCountSeconds));
}

void LevelUpPanelScript::Start() {
    SetFont();
    if (bonusLabelText) bonusLabelText->Text(Localization::GetLocalizedString(bonusLabelTextId));
    if (congratulationText) congratulationText->Text(Localization::GetLocalizedString(congratulationTextId));
    if (levelUpSound) OrloTool::PlaySound(levelUpSound.shared());
    // Takes the same half second that AnimateRankChange waits before it moves the banner.
    OrloTool::ScaleTo(gameObject(), Vector3::one, 0.5f, 0.0f, kCubicOut);
    if (AdsHandler* ads = AdsHandler::instance.Get()) ads->NotifyLevelUpPanelShowing();
    PlaceBannerTarget();
}

// The banner's place follows the interface layout class; on 16:9 the prefab's own stays.
void LevelUpPanelScript::PlaceBannerTarget() {
    if (!rankBannerTarget) return;
    // Only the target is moved here; the banner itself travels to it later, in AnimateRankChange.
    switch (GameModel::hudScreenRatio) {
        case 0:
        case 3: rankBannerTarget->transform().SetLocalPosition({-0.851f, -0.2564f, 0.0f}); break;
        case 2: rankBannerTarget->transform().SetLocalPosition({-0.798f, -0.3389f, 0.0f}); break;
        default: break;
    }
}

void LevelUpPanelScript::SetFont() {
    FontModel* fonts = Fonts();
    if (fonts == nullptr) return;
    if (congratulationText) fonts->SetLevelUpPanelCongratulationFont(congratulationText.Get());
    if (bonusLabelText) fonts->SetLevelUpPanelBonusLabelFont(bonusLabelText.Get());
    // Both rank labels get the same font, since one takes the other's place.
    if (engine::SpriteText* text = TextOf(rankLabel)) fonts->SetLevelUpPanelRankFont(text);
    if (engine::SpriteText* text = TextOf(newRankLabel)) fonts->SetLevelUpPanelRankFont(text);
}

// The deltas come in the order red, blue, green, alpha, unlike the colour's own channels, so check
// the order when passing anything but zeros. Results are not clamped.
engine::Color LevelUpPanelScript::PlayColorChangeAction(const engine::Color& color, float dr, float db, float dg,
                                                        float da, bool add) {
    const float sign = add ? 1.0f : -1.0f;
    return {color.r + sign * dr, color.g + sign * dg, color.b + sign * db, color.a + sign * da};
}

// Takes the title by value because the coroutine outlives its caller; a reference would dangle
// after the first wait. The banner moves at about 0.5 s, the effect appears at 2.2 s and moves at
// 2.3 s, and the titles start to swap at 2.4 s.
engine::Coroutine LevelUpPanelScript::AnimateRankChange(std::string newTitle) {
    co_await engine::WaitForSeconds(0.5f);
    if (rankBanner && rankBannerTarget) {
        OrloTool::MoveTo(*rankBanner, rankBannerTarget->transform().localPosition(), 0.3f, 0.0f, kSpring);
    }
    co_await engine::WaitForSeconds(1.7f);
    // Read before the old title moves, as this is where the new one must end up. The position is
    // local, so the two labels need the same parent to line up.
    const Vector3 home = rankLabel ? rankLabel->transform().localPosition() : Vector3::zero;
    const Vector3 below = home + Vector3(0.0f, -0.1f, 0.0f);
    if (engine::SpriteText* text = TextOf(newRankLabel)) text->Text(engine::ToUpper(newTitle));
    engine::Ref<engine::GameObject> effect;
    if (rankEffectPrefab && rankEffectStart) {
        effect = engine::Object::Instantiate(rankEffectPrefab.Get(), rankEffectStart->transform().position(),
                                             engine::Quaternion::identity);
        // The effect is created at a world position but moved by a local one below, hence the
        // parent is set first.
        if (effect) effect->transform().SetParent(&transform(), true);
    }
    co_await engine::WaitForSeconds(0.1f);
    if (effect && rankEffectTarget) {
        OrloTool::MoveTo(*effect, rankEffectTarget->transform().localPosition(), 0.1f, 0.0f, kExponentialOut);
    }
    co_await engine::WaitForSeconds(0.1f);
    if (rankLabel) OrloTool::MoveTo(*rankLabel, below, 0.4f, 0.0f, kExponentialOut);
    if (newRankLabel) OrloTool::MoveTo(*newRankLabel, home, 0.6f, 0.0f, kExponentialIn);
    // Rounding keeps this at 100 even if the float quotient fell just under it. Over those rounds
    // the new title gains 1.0 of alpha, while an old title starting at 1.0 reaches zero after 20.
    const int rounds = static_cast<int>(std::lround(1.0f / 0.01f));
    for (int i = 0; i < rounds; ++i) {
        if (engine::SpriteText* text = TextOf(newRankLabel)) {
            text->color = PlayColorChangeAction(text->color, 0.0f, 0.0f, 0.0f, 0.01f, true);
        }
        if (engine::SpriteText* text = TextOf(rankLabel)) {
            text->color = PlayColorChangeAction(text->color, 0.0f, 0.0f, 0.0f, 0.05f, false);
        }
        co_await engine::WaitForSeconds(0.01f);
    }
}

engine::Coroutine LevelUpPanelScript::AnimateRewardNumber(int reward, float duration) {
    // One second at 0.01 s gives 100 steps. For a reward of 25, step 50 shows 12 and the last
    // step, 99, shows 24.
    const float steps = duration / rewardCountInterval;
    for (int i = 0; static_cast<float>(i) < steps; ++i) {
        if (engine::SpriteText* text = TextOf(rewardLabel)) {
            text->Text(std::to_string(static_cast<int>(std::floor(static_cast<float>(reward) / steps * static_cast<float>(i)))));
        }
        co_await engine::WaitForSeconds(rewardCountInterval);
    }
    // The loop stops short of the full amount, so the exact reward is written here. With a
    // duration of zero this is the only text set.
    if (engine::SpriteText* text = TextOf(rewardLabel)) text->Text(std::to_string(reward));
}

}  // namespace game

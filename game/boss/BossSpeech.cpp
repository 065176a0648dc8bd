// What the boss says: the bubble it speaks in, the line choosers by situation and the rank line.
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/SpriteText.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/boss/BubbleScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/PlayerInfo.h"
#include "game/state/StageID.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr float kBubbleAboveHead = 0.38f;
// The pieces the rank line is joined with around its localised texts.
constexpr std::string_view kRankJoinA = ", ";
constexpr std::string_view kRankJoinB = " ";

// Gives null both when the bubble object is gone and when it lacks the component, so callers need
// one check.
BubbleScript* BubbleOf(const engine::Ref<engine::GameObject>& bubble) {
    engine::GameObject* object = bubble.Get();
    return object != nullptr ? object->GetComponent<BubbleScript>() : nullptr;
}

// The current stage's own line group, or fallback (logged) when the stage has none.
BossTextID StageGroupOr(BossTextID fallback) {
    const PlayScene* scene = PlayScene::instance.Get();
    const int stage = scene != nullptr ? scene->GetCurrentStageID() : -1;
    // The stage's enum name is looked up as a BossTextID name, so a stage has its own lines only
    // when both enums use the same identifier.
    const std::string_view name = engine::EnumName(static_cast<StageID>(stage));
    if (const std::optional<BossTextID> group = OrloTool::GetEnum<BossTextID>(name)) return *group;
    engine::Log::Error("no boss lines for stage " + std::to_string(stage), "BossScript");
    return fallback;
}

bool InFirstLanguage() { return GameModel::language == static_cast<Language>(0); }
}  // namespace

void BossScript::InitExpressionAndBubble() {
    engine::GameObject* prefab = bubblePrefab.Get();
    if (prefab == nullptr) return;
    engine::GameObject* made = engine::Object::Instantiate(prefab, engine::Vector3::zero, engine::Quaternion::identity);
    if (made == nullptr) return;
    speechBubble = made;
    // The bubble is only for show; with its collider on it could take part in collisions with the
    // things around the boss.
    if (auto* collider = made->GetComponent<engine::Collider>()) collider->enabled = false;
    if (BubbleScript* bubble = made->GetComponent<BubbleScript>()) {
        bubble->followTarget = headTransform();
        bubble->FadeOutText(0.0f);
        // Unseen from the first frame drawn, not only from the fade's first step.
        const auto unseen = [](auto* piece) {
            if (piece == nullptr) return;
            engine::Color color = piece->GetColor();
            color.a = 0.0f;
            piece->SetColor(color);
        };
        unseen(made->GetComponent<engine::SpriteRenderer>());
        unseen(bubble->bubbleText.Get());
    }
}

// Without a game model the result is an empty string, which ShowText turns into a logged warning
// and no bubble.
std::string BossScript::GetBossTextString(BossTextID group) const {
    const GameModel* model = GameModel::instance.Get();
    return model != nullptr ? model->GetRandomBossText(group) : std::string();
}

void BossScript::ShowText(const std::string& text) {
    if (text.empty()) {
        engine::Log::Warning("the boss was given no line to say", "BossScript");
        return;
    }
    BubbleScript* bubble = BubbleOf(speechBubble);
    // A line that arrives while the boss is busy or in the slicing round is dropped, not queued:
    // it is logged, but neither counted nor timed.
    if (bubble == nullptr || isBusy || isFruitNinjaKill) {
        engine::Log::Info("(boss would say: " + text + ")", "BossScript");
        return;
    }
    ++linesSpokenCount;
    bubble->SetText(std::string(OrloConst::bossTextPrefix) + text);
    if (const engine::Transform* h = headTransform()) {
        // Placed once from the head's current position, at the bubble's own fixed depth; a head at
        // y 1.0 puts the bubble at y 1.38.
        bubble->transform().SetPosition({h->position().x, h->position().y + kBubbleAboveHead, BubbleScript::kDepth});
    }
    // With bubbles switched off only the fade-in is skipped. The line still counts as spoken and
    // isShowingText still runs its full time.
    if (GameModel::bossTalkBubbleIsOn) bubble->FadeInText();
    isShowingText = true;
    // Restarts the timer so that an earlier line's countdown cannot fade out the new one. Stopping
    // by name needs the matching start by name.
    StopCoroutine("DoneShowingText");
    StartCoroutine("DoneShowingText");
}

void BossScript::HideText() {}

engine::Coroutine BossScript::DoneShowingText() {
    co_await engine::WaitForSeconds(defaultTextTime);
    if (BubbleScript* bubble = BubbleOf(speechBubble)) bubble->FadeOutText();
    // isShowingText stays true for half a second after the fade begins, so it covers
    // defaultTextTime plus 0.5 seconds in total.
    co_await engine::WaitForSeconds(0.5f);
    isShowingText = false;
}

void BossScript::SayRandomBossText(BossTextID group) { ShowText(GetBossTextString(group)); }

void BossScript::SetBossExpressionWithText(BossExpression expression, const std::string& text, float time) {
    // The face changes first and regardless of the text, so it shows even when ShowText drops the
    // line.
    SetBossExpression(expression, true, time);
    ShowText(text);
}

void BossScript::SetBossExpressionWithText(BossExpression expression, BossTextID group, float time) {
    // The random line is picked here, once, and the string overload does the rest.
    SetBossExpressionWithText(expression, GetBossTextString(group), time);
}

void BossScript::SetBossExpressionWithTextAndSound(BossExpression expression, const std::string& text, BossSound sound,
                                                   float time) {
    SetBossExpression(expression, true, time);
    ShowText(text);
    // The sound does not depend on the bubble either; it is requested even if ShowText returned
    // early.
    PlaySound(sound);
}

void BossScript::SetBossExpressionWithTextAndSound(BossExpression expression, BossTextID group, BossSound sound,
                                                   float time) {
    SetBossExpressionWithTextAndSound(expression, GetBossTextString(group), sound, time);
}

void BossScript::SayRandomBossTextMadComment() {
    // A draw below 0.5 asks for the stage's lines; a stage without any falls back to Grumble, so
    // both branches can end in the same group.
    const BossTextID group = Draw() < 0.5f ? StageGroupOr(BossTextID::Grumble) : BossTextID::Grumble;
    SetBossExpressionWithText(BossExpression::Pain, group, defaultTextTime);
}

void BossScript::SayRandomBossTextStartUp() {
    BossTextID group = BossTextID::StartUp;
    // The language test comes first, so other languages make no draw here and keep the general
    // StartUp group.
    if (InFirstLanguage() && Draw() < 0.25f) group = StageGroupOr(BossTextID::StartUp);
    if (bossID == BossID::PhotoBoss) {
        const GameModel* model = GameModel::instance.Get();
        // For this boss the custom name is the whole line and the group chosen above is ignored.
        // Without a model the text is empty: the face changes but nothing is said.
        SetBossExpressionWithText(BossExpression::Pain, model != nullptr ? model->playerInfo().ShownCustomBossName() : "",
                                  defaultTextTime);
        return;
    }
    SetBossExpressionWithText(BossExpression::Pain, group, defaultTextTime);
}

engine::Coroutine BossScript::SayRandomBossTextStartUpSoon() {
    co_await engine::WaitForSeconds(0.5f);
    SayRandomBossTextStartUp();
}

void BossScript::SayRandomBossTextWeaponBought() {
    BossExpression face = Draw() < 0.1f ? BossExpression::Angry : BossExpression::Annoyed;
    // Being knocked out overrides the drawn face, whichever it was.
    if (IsBossDead()) face = BossExpression::KnockedOut;
    SetBossExpressionWithText(face, BossTextID::WeaponBought, defaultTextTime);
}

void BossScript::SayCurrentRank(bool longForm) {
    if (!InFirstLanguage()) return;
    const GameModel* model = GameModel::instance.Get();
    const std::string rank = model != nullptr ? model->playerInfo().GetFullRankTitle() : std::string();
    // ShowText puts the prefix only at the very front, so the ending has to carry its own copy.
    const std::string ending = std::string(OrloConst::bossTextPrefix) + Localization::GetLocalizedString(119);
    std::string line;
    if (longForm) {
        // Order of the long form: text 28, comma, text 29, space, rank, then the ending. The short
        // form is text 30, space, rank and the same ending.
        line = Localization::GetLocalizedString(28) + std::string(kRankJoinA) + Localization::GetLocalizedString(29) +
               std::string(kRankJoinB) + rank + ending;
    } else {
        line = Localization::GetLocalizedString(30) + std::string(kRankJoinB) + rank + ending;
    }
    ShowText(line);
}

}  // namespace game

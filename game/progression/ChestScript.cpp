/*
 * Draws a chest from two pieces of state, isOpen and chestContentInfo, by way of UpdateContentUI,
 * which the methods that change either one call afterwards. A touch just raises chestTouchedEvent;
 * the listener decides whether PickChest follows. PickChest starts a timed jump that ends with the
 * chest open, while OpenChest and CloseChest switch it at once. The redraw starts the glow of a
 * special part, and CloseChest ends it.
 */
#include "game/progression/ChestScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/progression/WorkshopWeaponPartItemScript.h"
#include "game/state/GameModel.h"
#include "game/state/WeaponPartInfo.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr float kJumpHeight = 0.4f;
constexpr int kSineOut = 38;
constexpr int kChestBounceOut = 6;

void TintChest(engine::SpriteRenderer* sprite, const engine::Color& color) {
    if (sprite != nullptr) sprite->color = color;
}
}  // namespace

void ChestScript::Reflect(engine::TypeBuilder<ChestScript>& type) {
    type.Field("countText", &ChestScript::countText)
        .Field("prizeBackdrop", &ChestScript::prizeBackdrop)
        .Field("chestSprite", &ChestScript::chestSprite)
        .Field("coinIcon", &ChestScript::coinIcon)
        .Field("diamondIcon", &ChestScript::diamondIcon)
        .Field("heartIcon", &ChestScript::heartIcon)
        .Field("partIcon", &ChestScript::partIcon)
        .Field("rareEffectPrefab", &ChestScript::rareEffectPrefab)
        .Field("pirateEffectPrefab", &ChestScript::pirateEffectPrefab)
        .Field("button", &ChestScript::button)
        .Field("chestIndex", &ChestScript::chestIndex);
}

void ChestScript::Awake() { homePosition = transform().localPosition(); }

void ChestScript::Start() {
    // The handler captures this, so the button must not fire once the chest is gone.
    if (button) button->onPressed = [this](engine::UIButton&) { TouchedHandler(); };
    CloseChest();
}

void ChestScript::TouchedHandler() {
    if (chestTouchedEvent.HasListeners()) chestTouchedEvent.Invoke(this);
}

void ChestScript::SetChestContentInfo(std::shared_ptr<ChestContentInfo> prize) {
    chestContentInfo = std::move(prize);
    UpdateContentUI();
}

// Leaves isPicked alone, so a chest that is merely shown can be told from one the player picked.
void ChestScript::OpenChest() {
    isOpen = true;
    OrloTool::ChangeSprite(chestSprite.Get(), openSprite);
    UpdateContentUI();
}

// isOpen turns false before the redraw, so UpdateContentUI stops once everything is hidden. The
// glow is an object of its own that the redraw does not hide, hence the separate StopRarePS.
void ChestScript::CloseChest() {
    isOpen = false;
    OrloTool::ChangeSprite(chestSprite.Get(), closedSprite);
    UpdateContentUI();
    StopRarePS();
}

void ChestScript::ResetChest() {
    CloseChest();
    isPicked = false;
    UpdateContentUI();
}

// The prize counts as taken from this moment, while isPicked and isOpen turn true only when the
// jump is over.
void ChestScript::PickChest(float d) {
    if (chestContentInfo != nullptr) chestContentInfo->isTaken = true;
    StartCoroutine(DoJumpAnimation(d));
}

// The rise lasts d and the fall 2d; the last wait of 3d leaves the chest at rest for about d
// before it opens. With d = 0.25 it rises by 0.4 in 0.25 s, starts to fall at 0.251 s, lands near
// 0.751 s and opens at 1.001 s.
engine::Coroutine ChestScript::DoJumpAnimation(float d) {
    // The landing point is where the chest stands now, not homePosition, so a jump begun during
    // another move would end at a point along that move.
    const engine::Vector3 start = transform().localPosition();
    OrloTool::MoveTo(gameObject(), start + engine::Vector3(0.0f, kJumpHeight, 0.0f), d, 0.0f, kSineOut);
    co_await engine::WaitForSeconds(d + 0.001f);
    OrloTool::MoveTo(gameObject(), start, 2.0f * d, 0.0f, kChestBounceOut);
    co_await engine::WaitForSeconds(3.0f * d);
    isOpen = true;
    isPicked = true;
    OrloTool::ChangeSprite(chestSprite.Get(), openSprite);
    UpdateContentUI();
}

// Hides everything first and then turns on what the prize needs, so nothing of an earlier prize
// stays visible. A closed chest, or one without a prize, ends in the hidden state. An open chest
// with 3 hearts gets the heart icon, "x3" and the backdrop.
void ChestScript::UpdateContentUI() {
    for (auto* sprite : {coinIcon.Get(), diamondIcon.Get(), heartIcon.Get(), partIcon.Get(), prizeBackdrop.Get()}) {
        TintChest(sprite, OrloConst::transparentWhite);
    }
    if (countText) countText->color.a = 0.0f;
    if (!isOpen || chestContentInfo == nullptr) return;
    const ChestContentInfo& prize = *chestContentInfo;
    const auto showCount = [this, &prize](engine::SpriteRenderer* icon) {
        TintChest(icon, OrloConst::white);
        if (countText) {
            countText->color.a = 1.0f;
            countText->Text(countPrefix + std::to_string(prize.count()));
        }
    };
    switch (prize.rewardType()) {
        case RewardType::Coins: showCount(coinIcon.Get()); break;
        case RewardType::Diamonds: showCount(diamondIcon.Get()); break;
        case RewardType::Hearts: showCount(heartIcon.Get()); break;
        case RewardType::WeaponPart: {
            // A part shows no count. Its sprite name is the prefix plus the enum name of the part,
            // so renaming an enum value also changes the sprite that is looked for.
            TintChest(partIcon.Get(), OrloConst::white);
            OrloTool::ChangeSprite(partIcon.Get(), WorkshopWeaponPartItemScript::partIconPrefix +
                                                       std::string(engine::EnumName(prize.weaponPartID)));
            const GameModel* model = GameModel::instance.Get();
            const WeaponPartInfo* info = model != nullptr ? model->GetWeaponPartInfo(prize.weaponPartID) : nullptr;
            if (info != nullptr && info->rareness != 0) PlayRarePS(info->rareness);
            break;
        }
        default:
            engine::Log::Error("chest " + std::to_string(chestIndex) + ": open with an empty prize (type " +
                               std::to_string(engine::ToInt(prize.rewardType())) + ")");
            break;
    }
    if (prize.rewardType() != RewardType::Empty) TintChest(prizeBackdrop.Get(), OrloConst::white);
}

void ChestScript::PlayRarePS(int rareness) {
    // UpdateContentUI may run several times while the chest is open; an effect already there is
    // kept, so they do not pile up.
    if (activeEffect || !partIcon) return;
    const engine::Ref<engine::GameObject>& prefab = rareness == 1 ? rareEffectPrefab : pirateEffectPrefab;
    if (!prefab) return;
    engine::GameObject* effect = engine::Object::Instantiate(prefab.Get());
    if (effect == nullptr) return;
    effect->transform().SetParent(&partIcon->transform(), false);
    effect->transform().SetLocalPosition({0.0f, 0.0f, 0.01f});
    activeEffect = effect;
}

void ChestScript::StopRarePS() {
    if (activeEffect) engine::Object::Destroy(activeEffect.Get());
    activeEffect = nullptr;
}

}  // namespace game

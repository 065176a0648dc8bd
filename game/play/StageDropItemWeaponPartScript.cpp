/*
 * Runs a part pickup from its first tint to its hand-over to an icon. Start picks the look and
 * launches a once-a-second watch that returns a strayed pickup to the boss's head. CollectItem is
 * the touch side: it sets isCollected, plays the sound and starts CollectSoon, which settles the
 * part, makes the icon and destroys the pickup.
 */
#include "game/play/StageDropItemWeaponPartScript.h"

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/play/WeaponPartItemScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void StageDropItemWeaponPartScript::Reflect(engine::TypeBuilder<StageDropItemWeaponPartScript>& type) {
    type.Field("partColors", &StageDropItemWeaponPartScript::partColors)
        .Field("partSprite", &StageDropItemWeaponPartScript::partSprite)
        .Field("weaponPartID", &StageDropItemWeaponPartScript::weaponPartID);
}

void StageDropItemWeaponPartScript::Start() {
    // No expiry: a part pickup stays until it is collected.
    cachedTransform = &transform();
    partColor = engine::Color::white;
    if (!partColors.empty()) {
        // The index relies on Range leaving out its upper bound: with three tints it must give 0
        // to 2.
        partColor = partColors[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(partColors.size())))];
    }
    if (partSprite) partSprite->color = partColor;
    transform().SetLocalScale(dropScale);
    StartCoroutine(CheckIfDropOutOfStageEnum());
}

engine::Coroutine StageDropItemWeaponPartScript::CheckIfDropOutOfStageEnum() {
    while (gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds(1.0f);
        // Squared lengths are compared: a pickup at (8, 7, 0) gives 113, over 100, and is moved;
        // one at (6, 7, 0) gives 85 and stays. Without a boss the check repeats a second later.
        if (transform().position().sqrMagnitude() <= kOutOfStageSqr) continue;
        const BossScript* boss = PlayScene::CurrentBoss();
        if (boss == nullptr) continue;
        if (const engine::Ref<engine::Transform> head = boss->headTransform()) transform().SetPosition(head->position());
    }
}

void StageDropItemWeaponPartScript::CollectItem() {
    engine::Log::Info("Weapon part pickup touched", gameObject().name());
    if (isCollected) return;
    // Set before the coroutine starts, so a second touch during its wait cannot start another and
    // hand out the part twice.
    isCollected = true;
    if (collectSound) OrloTool::PlaySound(collectSound.shared(), 0.5f);
    if (itemType == kWeaponPart) StartCoroutine(CollectSoon());
}

engine::Coroutine StageDropItemWeaponPartScript::CollectSoon() {
    if (!isCollected) co_return;
    co_await engine::WaitForSeconds(engine::Random::value() * 0.5f);
    for (auto* collider : GetComponents<engine::Collider>()) Destroy(collider);
    GameModel* model = GameModel::instance.Get();
    WeaponPartID part = weaponPartID;
    // A part set through SetContents wins; the model draws one just for NoPart. Without a model
    // the part stays NoPart.
    if (part == WeaponPartID::NoPart && model != nullptr) part = model->PickBossDroppedWeaponPart();
    const engine::GameObject* prefab = engine::Resources::LoadPrefab(kIconPrefab);
    const engine::Ref<engine::GameObject> icon =
        prefab != nullptr ? OrloTool::CreateHUDPrefab(prefab, transform().position(), partColor) : nullptr;
    WeaponPartItemScript* item = icon ? icon->GetComponent<WeaponPartItemScript>() : nullptr;
    if (item == nullptr) {
        // Without its icon the part would be lost: it goes to the stock at once.
        engine::Log::Error("The weapon part icon could not be made; the part is kept directly");
        if (icon) Destroy(icon.Get());
        if (part != WeaponPartID::NoPart) WeaponPartItemScript::KeepWeaponPart(part);
        Destroy(&gameObject());
        co_return;
    }
    icon->transform().SetLocalScale(dropScale);
    // Listeners run while the pickup still exists and before InitScript gives the icon its part.
    if (onPartCollected.HasListeners()) onPartCollected.Invoke(&gameObject(), icon.Get());
    item->InitScript(part, false);
    Destroy(&gameObject());
}

}  // namespace game

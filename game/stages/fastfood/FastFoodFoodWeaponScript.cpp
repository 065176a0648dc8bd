/*
 * Makes a served dish edible after a short delay and feeds it to the boss on contact. Start
 * launches waitAndEnable, which sets isEdible; until then OnCollisionEnter ignores every touch.
 * The base collision handling is not called, so a bite goes through the fattening and chewing
 * calls alone.
 */
#include "game/stages/fastfood/FastFoodFoodWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageKit.h"
#include "game/stages/fastfood/FastFoodNames.h"

namespace game {

void FastFoodFoodWeaponScript::Reflect(engine::TypeBuilder<FastFoodFoodWeaponScript>& type) {
    type.Field("isEdible", &FastFoodFoodWeaponScript::isEdible);
}

void FastFoodFoodWeaponScript::Start() {
    WeaponScript::Start();
    StartCoroutine(waitAndEnable(kEdibleDelay));
}

engine::Coroutine FastFoodFoodWeaponScript::waitAndEnable(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    isEdible = true;
}

void FastFoodFoodWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // One bite a dish: a dish touching two boss parts in one physics step is eaten once.
    if (!isEdible || isEaten || isDestroyed) return;
    const engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !stages::IsBossPart(*other)) return;
    BossScript* boss = PlayScene::CurrentBoss();
    if (boss == nullptr) return;
    // Set only once a boss is found, so a touch without one does not use up the dish.
    isEaten = true;
    ++fastfood::tally.mealsEaten;
    boss->MakeBossFatWithChanceToPukeAndExplode(kFat);
    boss->PlayChewingAction(kChews);
    if (destroyEffectPrefab && boss->head) {
        PlayScene::InstantiateManaged(destroyEffectPrefab.Get(), boss->head->transform().position() + kBiteOffset,
                                      transform().rotation());
    }
    // Comes last because the effect above still takes its rotation from the dish.
    DestroyWeapon();
}

}  // namespace game

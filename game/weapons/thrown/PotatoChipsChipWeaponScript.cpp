/*
 * A chip's life is decided by what it touches. OnCollisionEnter sends it to EatenByBoss, to
 * EatenByCreature or merely sets it tumbling, and both eating paths end by destroying the chip.
 * The two counters are static, so they run across all chips and not per chip.
 */
#include "game/weapons/thrown/PotatoChipsChipWeaponScript.h"

#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void PotatoChipsChipWeaponScript::Reflect(engine::TypeBuilder<PotatoChipsChipWeaponScript>& type) {
    type.Field("eatSound", &PotatoChipsChipWeaponScript::eatSound);
}

void PotatoChipsChipWeaponScript::Start() {
    MeleeWeaponScript::Start();
    // The upper bound is exclusive for integers, so this draws 1 or 2.
    OrloTool::ChangeSprite(gameObject(), std::string(kSpritePrefix) + std::to_string(engine::Random::Range(1, 3)));
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->SetAngularVelocity(engine::Vector3{0.0f, 0.0f, 1.0f} * engine::Random::Range(-2.0f, 2.0f));
    }
}

void PotatoChipsChipWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    MeleeWeaponScript::OnCollisionEnter(contact);
    engine::GameObject* other = contact.gameObject.Get();
    // Tested after the base handler, which may have used the chip up; a destroyed chip must not be
    // eaten and counted again.
    if (other == nullptr || isDestroyed) return;
    BossScript* boss = PlayScene::CurrentBoss();
    // With a dead boss the contact falls through to the tests below, and the chip just bounces off
    // him with a spin.
    if (other->CompareTag(OrloConst::bossTag) && boss != nullptr && !boss->IsBossDead()) {
        EatenByBoss(contact);
        return;
    }
    if (other->GetComponent<QuibbsWeaponScript>() != nullptr) {
        EatenByCreature();
        return;
    }
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Whole numbers from -10 to 9; a draw of 0 adds no spin.
        body->AddTorque({0.0f, 0.0f, static_cast<float>(engine::Random::Range(-10, 10))});
    }
}

void PotatoChipsChipWeaponScript::EatenByCreature() {
    ++creatureEatenCount;
    // Uses >= so that the sixth and later chips ask again, in case the objective was not showing
    // at the fifth.
    if (creatureEatenCount >= kCreatureChipsForObjective) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveCreatureChips));
        }
    }
    if (eatSound) OrloTool::PlaySound(eatSound.shared());
    DestroyWeapon();
}

void PotatoChipsChipWeaponScript::EatenByBoss(const engine::Collision& contact) {
    // Used without a null check: the caller has just made sure that there is a living boss.
    BossScript* boss = PlayScene::CurrentBoss();
    boss->PlayChewingAction(kChews);
    boss->addZits();
    // The first effect found wins: the wall explosion, then the destroy effect, then the boss
    // explosion. With none of them, or without a head transform, the chip is eaten without crumbs.
    engine::GameObject* crumbs = GetExplosionPrefabOnWall();
    if (crumbs == nullptr) crumbs = destroyEffectPrefab.Get();
    if (crumbs == nullptr) crumbs = GetExplosionPrefabOnBoss();
    const engine::Transform* head = boss->headTransform();
    if (crumbs != nullptr && head != nullptr) {
        PlayScene::InstantiateManaged(crumbs, head->position() + kCrumbOffset, transform().rotation());
    }
    if (eatSound) OrloTool::PlaySound(eatSound.shared());
    ++bossEatenCount;
    SendBossDamage(contact);
    // Comes last because the steps above still use this chip, for instance its rotation for the
    // crumbs.
    DestroyWeapon();
}

}  // namespace game

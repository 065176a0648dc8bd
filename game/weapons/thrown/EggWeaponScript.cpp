/*
 * Adds to the food splat a chance of making the boss throw up and a way to hatch. OnCollisionStay
 * writes the names of touching objects into a small ring; the coroutine begun in Start checks and
 * empties that ring at a fixed interval. Checks that find the body and both feet add to heldTicks,
 * which nothing here resets, so they need not follow one another. Hatching ends both the coroutine
 * and the egg.
 */
#include "game/weapons/thrown/EggWeaponScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void EggWeaponScript::Reflect(engine::TypeBuilder<EggWeaponScript>& type) {
    type.Field("hatchPrefabs", &EggWeaponScript::hatchPrefabs)
        .Field("hatchTicks", &EggWeaponScript::hatchTicks)
        .Field("hatchLiftForce", &EggWeaponScript::hatchLiftForce)
        .Field("makesBossPuke", &EggWeaponScript::makesBossPuke)
        .Field("pukeChance", &EggWeaponScript::pukeChance);
}

void EggWeaponScript::Start() {
    FoodWeaponScript::Start();
    recentContactNames = {};
    StartCoroutine(CompContacts());
}

void EggWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    const engine::GameObject* other = contact.gameObject.Get();
    // Worked out before the food handler runs, because the test needs hasCollided as it was before
    // this contact and that handler may change it.
    const bool onBoss = other != nullptr && other->CompareTag(OrloConst::bossTag) && !hasCollided &&
                        contact.relativeVelocity.sqrMagnitude() >= minImpactSqrSpeed;
    FoodWeaponScript::OnCollisionEnter(contact);
    if (!onBoss || !makesBossPuke || !GameModel::IsRatedR()) return;
    if (engine::Random::value() < pukeChance) {
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlayPukingAction();
    }
}

void EggWeaponScript::OnCollisionStay(const engine::Collision& contact) {
    if (contact.contacts.empty()) return;
    // The name comes from the collider at the first contact point, and from the collision's own
    // object only if that collider is gone. CheckContacts compares it with the names of the boss's
    // parts.
    const engine::Collider* touching = contact.contacts.front().otherCollider.Get();
    const engine::GameObject* other = touching != nullptr ? &touching->gameObject() : contact.gameObject.Get();
    if (other == nullptr) return;
    recentContactNames[static_cast<std::size_t>(contactCursor)] = other->name();
    // The cursor runs from 0 to 4 and wraps, so a sixth entry between two checks overwrites the
    // oldest.
    contactCursor = (contactCursor + 1) % kRecentContacts;
}

engine::Coroutine EggWeaponScript::CompContacts() {
    while (true) {
        co_await engine::WaitForSeconds(kCheckSeconds);
        if (CheckContacts()) co_return;
    }
}

bool EggWeaponScript::CheckContacts() {
    touchedRightFoot = touchedLeftFoot = touchedBody = false;
    const BossScript* boss = PlayScene::CurrentBoss();
    // A missing part gives an empty name. Empty slots are skipped below, so it never matches, and
    // without a boss no check counts.
    const auto nameOf = [](const engine::Ref<BodyPart>& part) {
        return part ? part->gameObject().name() : std::string();
    };
    const std::string right = boss != nullptr ? nameOf(boss->rightFoot) : std::string();
    const std::string left = boss != nullptr ? nameOf(boss->leftFoot) : std::string();
    const std::string body = boss != nullptr ? nameOf(boss->body) : std::string();
    for (std::string& name : recentContactNames) {
        if (!name.empty()) {
            if (name == right) {
                touchedRightFoot = true;
            } else if (name == left) {
                touchedLeftFoot = true;
            } else if (name == body) {
                touchedBody = true;
            }
        }
        // Emptied at each check, so a part must touch the egg again within the next interval to
        // count.
        name.clear();
    }
    if (!(touchedRightFoot && touchedLeftFoot && touchedBody)) return false;
    // A failed check leaves the count as it is. With hatchTicks at 10 the tenth good check
    // hatches, so 3 s after the start at the earliest.
    if (++heldTicks < hatchTicks) return false;
    Hatch();
    return true;
}

void EggWeaponScript::Hatch() {
    const engine::Vector3 here = transform().position();
    PlayClipSet(bossHitSound, here);
    if (engine::GameObject* effect = GetExplosionPrefabOnBoss()) {
        // Named with its class, so the base explosion runs even if a subclass overrides it.
        WeaponScript::DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, here);
    }
    if (!hatchPrefabs.empty()) {
        // Relies on Range leaving out its upper bound: three prefabs give an index of 0 to 2.
        const int index = engine::Random::Range(0, static_cast<int>(hatchPrefabs.size()));
        if (engine::GameObject* chick = WeaponManagerHandler::InstantiateWeapon(hatchPrefabs[static_cast<std::size_t>(index)].Get())) {
            chick->transform().SetPosition({here.x, here.y, kHatchDepth});
        }
    }
    if (BossScript* boss = PlayScene::CurrentBoss()) {
        if (boss->body) {
            if (auto* body = boss->body->GetComponent<engine::Rigidbody>()) {
                // Acceleration mode makes the lift independent of the body's mass.
                body->AddForce({0.0f, hatchLiftForce, 0.0f}, engine::ForceMode::Acceleration);
            }
        }
    }
    if (GameModel* model = GameModel::instance.Get()) {
        model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kObjectiveHatch));
    }
    // Comes last, since the steps above still use the egg's position and effects.
    WeaponScript::DestroyWeapon();
}

}  // namespace game

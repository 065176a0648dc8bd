/*
 * Turns contacts of the weapon's own body into boss damage, explosions and sounds, and carries a
 * fallen weapon back to the stage. Start resolves the draggable and the fall limit, which Update
 * and IsDragged then read. OnCollisionEnter judges a contact by tag and squared speed; a boss hit
 * sets a flag that blocks further ones until RunHitCoolDownTimer clears it. StrikeBossPart does
 * its damage, sound and effect without looking at speed or cool-down, so its caller has to decide
 * whether the contact counts.
 */
#include "game/weapons/handheld/MeleeWeaponScript.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/DraggableObject.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void MeleeWeaponScript::Reflect(engine::TypeBuilder<MeleeWeaponScript>& type) {
    // OnCollisionEnter starts the timer by the name registered here, so the two strings must stay
    // the same.
    type.Field("dragObject", &MeleeWeaponScript::dragObject)
        .Field("colliderOffWhileDragged", &MeleeWeaponScript::colliderOffWhileDragged)
        .Field("hitCoolDownTime", &MeleeWeaponScript::hitCoolDownTime)
        .Field("bossHitSqrSpeed", &MeleeWeaponScript::bossHitSqrSpeed)
        .Field("wallHitSqrSpeed", &MeleeWeaponScript::wallHitSqrSpeed)
        .Coroutine("RunHitCoolDownTimer", &MeleeWeaponScript::RunHitCoolDownTimer);
}

void MeleeWeaponScript::Start() {
    WeaponScript::Start();
    if (dragObject) {
        draggable = dragObject->GetComponent<DraggableObject>();
    } else {
        engine::Log::Error(std::to_string(engine::ToInt(weaponID)) + " has no draggable object");
    }
    fallFloorY = 0.0f;
    if (const PlayScene* scene = PlayScene::instance.Get(); scene != nullptr && scene->GetCurrentStage() != nullptr) {
        fallFloorY = scene->getStageFloorY();
    }
    // The limit lies 2 units under the stage floor: a floor at -3 gives -5, and without a current
    // stage it is -2.
    fallFloorY -= 2.0f;
}

bool MeleeWeaponScript::IsDragged() const { return !draggable || draggable->isBeingDragged; }

float MeleeWeaponScript::OwnSqrSpeed() const {
    const auto* body = GetComponent<engine::Rigidbody>();
    return body != nullptr ? body->velocity().sqrMagnitude() : 0.0f;
}

void MeleeWeaponScript::Update() {
    if (colliderOffWhileDragged && draggable) colliderOffWhileDragged->enabled = !draggable->isBeingDragged;
    const engine::Vector3 here = transform().position();
    if (here.y < fallFloorY && engine::ToInt(weaponID) != kNeverReturnedWeapon) {
        const PlayScene* scene = PlayScene::instance.Get();
        const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
        if (stage != nullptr) {
            const engine::Vector3 back = stage->transform().position();
            // Only x and y come from the stage; the weapon keeps its own depth.
            transform().SetPosition({back.x, back.y, here.z});
        }
    }
}

void MeleeWeaponScript::StrikeBossPart(const engine::Collision& contact, engine::GameObject& part) {
    // The reference is taken before the damage, so that the check below can tell whether the part
    // outlived it.
    const engine::Ref<engine::GameObject> hit = &part;
    SendBossMeleeDamage(contact, IsDragged());
    PlayClipSet(bossHitSound, transform().position());
    if (!hit) return;
    DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                explosionTorque, explosionRadius, explosionUpwardsModifier, hit->transform().position());
}

void MeleeWeaponScript::WeaponAction(engine::GameObject*, const engine::Vector3&, const engine::Vector3&, TouchType) {}

engine::Coroutine MeleeWeaponScript::RunHitCoolDownTimer() {
    co_await engine::WaitForSeconds(hitCoolDownTime);
    isHitCoolingDown = false;
}

void MeleeWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    const float s = OwnSqrSpeed();
    const auto level = static_cast<std::size_t>(weaponLevelInInt());
    const engine::Vector3 here = transform().position();
    // Speeds are compared squared, which spares a root: the default limit of 5 means about 2.24
    // units per second. The level indexes the prefab arrays directly and must lie within them.
    if (!isHitCoolingDown && other->CompareTag(OrloConst::bossTag) && s >= bossHitSqrSpeed) {
        engine::GameObject* effect =
            GameModel::IsRatedR() ? ratedRExplosionPrefabsOnBoss[level].Get() : explosionPrefabsOnBoss[level].Get();
        SendBossMeleeDamage(contact, IsDragged());
        isHitCoolingDown = true;
        StartCoroutine("RunHitCoolDownTimer");
        DoExplosion(effect, explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier, here);
        PlayClipSet(bossHitSound, here);
    } else if (s >= wallHitSqrSpeed && other->CompareTag(OrloConst::wallTag)) {
        DoExplosion(explosionPrefabsOnWall[level].Get(), explosionForce, explosionTorque, explosionRadius,
                    explosionUpwardsModifier, here);
    }
    // The wall sound has no speed limit, unlike the wall explosion: a slow touch is heard but
    // shows no effect.
    if (other->CompareTag(OrloConst::wallTag)) PlayClipSet(wallHitSound, here);
}

}  // namespace game

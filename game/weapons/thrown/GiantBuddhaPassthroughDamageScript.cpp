/*
 * Reacts to trigger contacts rather than collisions, sharing one flatten flag among all such
 * triggers. Start clears that flag, and OnTriggerEnter sets it on the first flattening or on a
 * wall.
 */
#include "game/weapons/thrown/GiantBuddhaPassthroughDamageScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/toolkit/OrloConst.h"

namespace game {

void GiantBuddhaPassthroughDamageScript::Start() {
    StartCoroutine("AutoDestoryGameObject");
    PlayClipSet(spawnSound, transform().position());
    flattenDone = false;
}

void GiantBuddhaPassthroughDamageScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    // During the cooldown a boss contact does nothing at all, so the flattening stays available
    // for a later one.
    if (object.CompareTag(OrloConst::bossTag) && !isHitCoolingDown) {
        const engine::Vector3 where = other.transform().position();
        SendBossDamage(other);
        if (!flattenDone) {
            FlattenBoss(other, kFlattenSeconds);
            flattenDone = true;
            flattenCount += 1;
        }
        DoExplosion(explosionPrefabsOnBoss[static_cast<std::size_t>(weaponLevelInInt())].Get(), explosionForce,
                    explosionTorque, explosionRadius, explosionUpwardsModifier, where);
        PlayClipSet(bossHitSound, transform().position());
    }
    // Later boss contacts still do damage, but no longer flatten or count.
    if (object.CompareTag(OrloConst::wallTag)) flattenDone = true;
}

}  // namespace game

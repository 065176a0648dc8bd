/*
 * Keeps the launcher's look in step with its shots. LaunchWeapon hides the loaded rocket, and
 * ReloadGun starts a coroutine that kicks the cocking part, makes a smoke copy and brings the
 * rocket back. The sprite and the parts are optional: each is tested before use, so a launcher
 * lacking one still fires and reloads.
 */
#include "game/weapons/guns/RPGWeaponManager.h"

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/effects/destroyThisTimed.h"
#include "game/weapons/guns/RPGWeaponScript.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

void RPGWeaponManager::Reflect(engine::TypeBuilder<RPGWeaponManager>& type) {
    type.Field("smokeSource", &RPGWeaponManager::smokeSource).Field("smokeAnchor", &RPGWeaponManager::smokeAnchor);
}

void RPGWeaponManager::Start() {
    WeaponManager::Start();
    if (muzzle) loadedRocketSprite = muzzle->gameObject().GetComponent<engine::SpriteRenderer>();
    if (engine::Transform* part = transform().Find(kCockingPartName)) cockingPart = &part->gameObject();
}

void RPGWeaponManager::LaunchWeapon(WeaponScript* projectile, const Vector3& direction, float force, bool fixedForce) {
    if (loadedRocketSprite) loadedRocketSprite->enabled = false;
    GunWeaponManager::LaunchWeapon(projectile, direction, force, fixedForce);
}

void RPGWeaponManager::ReloadGun() {
    GunWeaponManager::ReloadGun();
    // The base reload has already run; only the cocking show is left out the first time.
    if (firstReload) {
        firstReload = false;
        return;
    }
    CockRPG();
}

void RPGWeaponManager::CockRPG() { StartCoroutine(CockRPGHelper()); }

engine::Coroutine RPGWeaponManager::CockRPGHelper() {
    // If the second name fails too, the kick is skipped, but the smoke and the rocket's return
    // still follow.
    if (!cockingPart) {
        engine::Log::Warning("rocket launcher: no cocking part, looking for the second name");
        if (engine::Transform* part = transform().Find(kCockingPartSecondName)) cockingPart = &part->gameObject();
    }
    if (cockingPart) {
        // The resting place is read before the kick, so the way back aims at a fixed point. The
        // part is tested again after the wait, as it may have been destroyed.
        const Vector3 rest = cockingPart->transform().localPosition();
        OrloTool::MoveTo(*cockingPart, rest + Vector3{0.0f, 0.1f, 0.0f}, 0.02f);
        co_await engine::WaitForSeconds(0.01f);
        if (cockingPart) OrloTool::MoveTo(*cockingPart, rest, 0.02f);
    }
    if (smokeSource) {
        if (GameObject* smoke = engine::Object::Instantiate(smokeSource.Get(), Vector3::zero, engine::Quaternion::identity)) {
            // Parented first, because the position, rotation and scale set below are local to the
            // launcher.
            smoke->transform().SetParent(&transform(), false);
            // Only x and y come from the anchor; z is 1 either way.
            const Vector3 at = smokeAnchor ? Vector3{smokeAnchor->localPosition().x, smokeAnchor->localPosition().y, 1.0f}
                                           : Vector3{0.0f, -0.48f, 1.0f};
            smoke->transform().SetLocalPosition(at);
            smoke->transform().SetLocalScale({0.1f, 0.1f, 0.1f});
            // Clearing x and y leaves a turn about z alone, and Normalize restores unit length.
            // With z as forward and y as up, LookRotation gives (0.5, 0.5, 0.5, 0.5), which ends
            // as (0, 0, 0.71, 0.71), a quarter turn.
            engine::Quaternion turn = engine::Quaternion::LookRotation({90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f});
            turn.x = 0.0f;
            turn.y = 0.0f;
            smoke->transform().SetLocalRotation(engine::Quaternion::Normalize(turn));
            if (auto* particles = smoke->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
            // Each cocking makes a copy: it goes once its puff is over.
            smoke->AddComponent<destroyThisTimed>()->destroyTime = kSmokeLifetime;
        }
    }
    // Counted from the end of the kick: with a 3 s reload the rocket shows about 1.5 s after
    // cocking.
    co_await engine::WaitForSeconds(reloadTime[static_cast<std::size_t>(GetWeaponLevel())] / 2.0f);
    if (loadedRocketSprite) loadedRocketSprite->enabled = true;
}

}  // namespace game

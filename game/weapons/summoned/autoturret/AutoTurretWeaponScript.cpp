/*
 * Turns the gun toward the boss's head and fires a magazine shot by shot from Update, while the
 * MinigunHelper coroutine switches the firing look and refills the ammo. The two sides meet in
 * ammo: Fire spends it, and the helper sets it back to magazineSize once reloadDelay has passed.
 * What the helper does depends on how much ammo is left when it is started, so Update starts it
 * again and again during a burst.
 */
#include "game/weapons/summoned/autoturret/AutoTurretWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/SpriteAnimationScript.h"
#include "game/weapons/summoned/SummonedParts.h"
#include "game/weapons/summoned/SummonedTally.h"

namespace game {

using engine::Vector3;

void AutoTurretWeaponScript::Reflect(engine::TypeBuilder<AutoTurretWeaponScript>& type) {
    // Ammo, the timers and the found parts are run state and are not listed here.
    type.Field("turretBaseName", &AutoTurretWeaponScript::turretBaseName)
        .Field("gunName", &AutoTurretWeaponScript::gunName)
        .Field("muzzleName", &AutoTurretWeaponScript::muzzleName)
        .Field("shellEjectorName", &AutoTurretWeaponScript::shellEjectorName)
        .Field("barrelName", &AutoTurretWeaponScript::barrelName)
        .Field("bulletPrefab", &AutoTurretWeaponScript::bulletPrefab)
        .Field("magazineSize", &AutoTurretWeaponScript::magazineSize)
        .Field("reloadDelay", &AutoTurretWeaponScript::reloadDelay)
        .Field("fireInterval", &AutoTurretWeaponScript::fireInterval)
        .Field("restartDelay", &AutoTurretWeaponScript::restartDelay)
        .Field("effectInterval", &AutoTurretWeaponScript::effectInterval)
        .Field("bulletForce", &AutoTurretWeaponScript::bulletForce)
        .Coroutine("MinigunHelper", &AutoTurretWeaponScript::MinigunHelper);
}

void AutoTurretWeaponScript::Start() {
    WeaponScript::Start();
    engine::GameObject* self = &gameObject();
    // A part that is not found stays null; the steps that use it check for that and skip their
    // share.
    turretBase = summoned::FindPart(self, turretBaseName);
    gun = summoned::FindPart(self, gunName);
    muzzle = summoned::FindPart(self, muzzleName);
    shellEjector = summoned::FindPart(self, shellEjectorName);
    barrel = summoned::FindPart(self, barrelName);
    // Ammo starts at 0, so this first run goes on to the reload and fills the first magazine after
    // reloadDelay.
    StartCoroutine("MinigunHelper");
}

void AutoTurretWeaponScript::OnCollisionEnter(const engine::Collision&) {}

void AutoTurretWeaponScript::Update() {
    const double now = engine::Time::fixedTime();
    if (isFiring && ammo > 0) {
        // One Update fires at most one bullet, however long the frame was.
        if (now - lastShotTime <= fireInterval) return;
        lastShotTime = engine::Time::time();
        Aim();
        // The last shots always bring the idle look and the reload: a renewal every effectInterval
        // alone may fall on none of them, leaving the flash on and the rest twice as long.
        if (now - lastEffectTime > effectInterval || (ammo <= 2 && !reloading_)) {
            lastEffectTime = engine::Time::time();
            StartCoroutine("MinigunHelper");
        }
        Fire();
        return;
    }
    // The only place that sets isFiring, so a new turret must pass here once before it shoots.
    // lastShotTime starts at 0: with the clock past the default 2 s, the first Update already
    // qualifies, and the helper started here finds the reload under way.
    if (now - lastShotTime > restartDelay && ammo == 0) {
        lastShotTime = engine::Time::time();
        isFiring = true;
        StartCoroutine("MinigunHelper");
    }
}

void AutoTurretWeaponScript::Aim() {
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (head == nullptr || !turretBase) return;
    engine::Transform& base = turretBase->transform();
    const Vector3 d = head->position() - base.position();
    const bool headRight = head->position().x > base.position().x;
    // The unmirrored base counts as facing left. MirrorX flips the scale at every call, so it may
    // run only when the side changes.
    if (headRight != facingRight) {
        summoned::MirrorX(base);
        facingRight = headRight;
    }
    if (gun) {
        engine::Transform& g = gun->transform();
        // The ease is per shot, not per second: each shot closes a fifth of the remaining turn, so
        // after 5 shots about a third (0.8^5 = 0.33) is left.
        g.SetRotation(engine::Quaternion::Slerp(g.rotation(), summoned::FlatLook(d), kAimEase));
    }
}

void AutoTurretWeaponScript::Fire() {
    if (!muzzle) return;
    // A full magazine marks the first shot of a burst, so this test has to come before the round
    // is taken off.
    if (ammo == magazineSize) SummonedTally::Count(&SummonedTally::autoTurretBursts, "autoTurretBursts");
    engine::GameObject* made = summoned::MakeShot(bulletPrefab.Get());
    // Taken off before the null check, so a shot that could not be made still uses up the magazine
    // and leads on to the reload.
    --ammo;
    if (made == nullptr) return;
    const engine::Transform& m = muzzle->transform();
    made->transform().SetRotation(m.rotation());
    if (auto* bullet = made->GetComponent<WeaponScript>()) {
        bullet->InitWeaponScript({m.position().x, m.position().y, kFrontDepth}, weaponLevelInInt());
    }
    if (auto* body = made->GetComponent<engine::Rigidbody>()) {
        body->AddForce((m.rotation() * Vector3::up).normalized() * bulletForce, engine::ForceMode::Acceleration);
    }
}

void AutoTurretWeaponScript::SetFiringLook(bool on) {
    for (const auto* part : {&muzzle, &shellEjector}) {
        if (auto* emitter = *part ? (*part)->GetComponent<engine::ParticleEmitter>() : nullptr) emitter->emit = on;
    }
    if (auto* spin = barrel ? barrel->GetComponent<SpriteAnimationScript>() : nullptr) {
        spin->frameTime = on ? kBusyFrameTime : kIdleFrameTime;
    }
    if (auto* shake = GetComponent<AutoShakeScript>()) {
        if (on) {
            shake->isShaking = true;
        } else {
            shake->stopShake();
        }
    }
}

engine::Coroutine AutoTurretWeaponScript::MinigunHelper() {
    // With a magazine of 100, runs at 100 down to 3 rounds only switch the look on. The run at 2
    // switches it off and begins the reload while the last two shots are still to be fired.
    if (ammo > 2) {
        SetFiringLook(true);
        co_return;
    }
    SetFiringLook(false);
    if (reloading_) co_return;
    // Set before the wait, so runs started during it leave at the check above and the magazine is
    // filled once.
    reloading_ = true;
    co_await engine::WaitForSeconds(reloadDelay);
    ammo = magazineSize;
    reloading_ = false;
}

}  // namespace game

/*
 * Runs three independent loops from Start, for the lights, the guns and the missiles, each
 * checking on every round that the object is still active. The gun loop starts FireGuns, which
 * alternates two flashes per gun and calls Shot once per pair; Shot looks up the current boss,
 * hurts him and sometimes leaves a hole on the screen. The missile loop picks launchers for
 * FireMissile, which blanks an icon and starts a cooldown to restore it. Bursts, hits, holes and
 * missiles are counted in spaceship::tally, which the hatch code also writes to.
 */
#include "game/stages/spaceship/SpaceshipMechScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/WeaponScript.h"
#include "game/stages/spaceship/SpaceshipNames.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {

engine::GameObject* MechObjectOf(const engine::Ref<engine::SpriteRenderer>& sprite) {
    return sprite ? &sprite->gameObject() : nullptr;
}
void SetSmoke(const engine::Ref<engine::ParticleSystem>& smoke, bool on) {
    if (smoke) smoke->enableEmission = on;
}
// Switches the flash's parent, not the flash itself; a flash without a parent is left alone.
void SetHolderActive(const engine::Ref<engine::Transform>& flash, bool active) {
    if (flash && flash->parent() != nullptr) flash->parent()->gameObject().SetActive(active);
}
/// Turns SHOWN a whole number of degrees at random and puts it at its holder; parks HIDDEN.
void ShowFlash(const engine::Ref<engine::Transform>& shown, const engine::Ref<engine::Transform>& hidden) {
    // The turn adds to the angle the flash already has, by 0 to 359 degrees, so repeated flashes
    // do not look alike.
    if (shown) {
        shown->Rotate({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
        shown->SetLocalPosition(engine::Vector3::zero);
    }
    // Moved away rather than switched off; the next ShowFlash brings it back by setting its local
    // position to zero.
    if (hidden) hidden->SetPosition(spaceship::kParkingPoint);
}

}  // namespace

// StartCoroutine is called with these coroutine names, so the strings must stay in step.
// missileCooldown takes an argument and is started directly instead.
void SpaceshipMechScript::Reflect(engine::TypeBuilder<SpaceshipMechScript>& type) {
    type.Field("gun1FlashA", &SpaceshipMechScript::gun1FlashA)
        .Field("gun1FlashB", &SpaceshipMechScript::gun1FlashB)
        .Field("gun2FlashA", &SpaceshipMechScript::gun2FlashA)
        .Field("gun2FlashB", &SpaceshipMechScript::gun2FlashB)
        .Field("hitEffectPrefab", &SpaceshipMechScript::hitEffectPrefab)
        .Field("screenHolePrefab", &SpaceshipMechScript::screenHolePrefab)
        .Field("missilePrefab", &SpaceshipMechScript::missilePrefab)
        .Field("launchEffectPrefab", &SpaceshipMechScript::launchEffectPrefab)
        .Field("missileIconA", &SpaceshipMechScript::missileIconA)
        .Field("missileIconB", &SpaceshipMechScript::missileIconB)
        .Field("missileIconC", &SpaceshipMechScript::missileIconC)
        .Field("light1", &SpaceshipMechScript::light1)
        .Field("light2", &SpaceshipMechScript::light2)
        .Field("gunSound", &SpaceshipMechScript::gunSound)
        .Field("screenHoleSound", &SpaceshipMechScript::screenHoleSound)
        .Field("gunSmoke1", &SpaceshipMechScript::gunSmoke1)
        .Field("gunSmoke2", &SpaceshipMechScript::gunSmoke2)
        .Field("spentIconColor", &SpaceshipMechScript::spentIconColor)
        .Field("missileRotation", &SpaceshipMechScript::missileRotation)
        .Field("burstDelayMin", &SpaceshipMechScript::burstDelayMin)
        .Field("burstDelayMax", &SpaceshipMechScript::burstDelayMax)
        .Field("salvoDelayMin", &SpaceshipMechScript::salvoDelayMin)
        .Field("salvoDelayMax", &SpaceshipMechScript::salvoDelayMax)
        .Field("shotsPerBurst", &SpaceshipMechScript::shotsPerBurst)
        .Field("missileThrust", &SpaceshipMechScript::missileThrust)
        .Field("missileCooldownTime", &SpaceshipMechScript::missileCooldownTime)
        .Coroutine("PulsateLights", &SpaceshipMechScript::PulsateLights)
        .Coroutine("AutoFireGuns", &SpaceshipMechScript::AutoFireGuns)
        .Coroutine("AutoFireMissiles", &SpaceshipMechScript::AutoFireMissiles)
        .Coroutine("FireGuns", &SpaceshipMechScript::FireGuns);
}

void SpaceshipMechScript::Start() {
    StartCoroutine("PulsateLights");
    StartCoroutine("AutoFireGuns");
    StartCoroutine("AutoFireMissiles");
}

engine::Coroutine SpaceshipMechScript::PulsateLights() {
    if (!light1 || !light2) co_return;
    // One round takes 10.8 s: 10 s dark, 0.5 s fading up, 0.3 s at full, then a 0.5 s fade down
    // that overlaps the next wait. Once the object is found inactive the loop ends, and only Start
    // begins it.
    while (gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds(10.0f);
        OrloTool::FadeTo(MechObjectOf(light1), 1.0f, 0.5f);
        OrloTool::FadeTo(MechObjectOf(light2), 1.0f, 0.5f);
        co_await engine::WaitForSeconds(0.8f);
        OrloTool::FadeTo(MechObjectOf(light1), 0.0f, 0.5f);
        OrloTool::FadeTo(MechObjectOf(light2), 0.0f, 0.5f);
    }
}

engine::Coroutine SpaceshipMechScript::AutoFireGuns() {
    // All four flashes are required: with one missing, the guns stay silent for good.
    if (!gun1FlashA || !gun1FlashB || !gun2FlashA || !gun2FlashB) co_return;
    while (gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(burstDelayMin, burstDelayMax)));
        // The burst is not awaited, so the delay runs from start to start. At the defaults a burst
        // takes 4 s and the shortest delay is 120 s; delays set below the burst's length would let
        // two bursts fight over the same flashes.
        StartCoroutine("FireGuns");
    }
}

// Each pass of the loop is two flashes 0.1 s apart with two sounds but a single Shot, so the
// default 20 passes make 40 bangs and 20 hits.
engine::Coroutine SpaceshipMechScript::FireGuns() {
    ++spaceship::tally.mechBursts;
    ++spaceship::tally.burstsSinceEjection;
    spaceship::tally.Mark("mechBurst");
    // The holders go on before the first flash and off after the last, so no flash stays visible
    // between bursts.
    SetHolderActive(gun1FlashA, true);
    SetHolderActive(gun2FlashA, true);
    SetSmoke(gunSmoke1, true);
    SetSmoke(gunSmoke2, true);
    for (int shot = 0; shot < shotsPerBurst; ++shot) {
        ShowFlash(gun1FlashA, gun1FlashB);
        ShowFlash(gun2FlashA, gun2FlashB);
        co_await engine::WaitForSeconds(0.1f);
        if (gunSound) OrloTool::PlaySound(gunSound.shared());
        ShowFlash(gun1FlashB, gun1FlashA);
        ShowFlash(gun2FlashB, gun2FlashA);
        co_await engine::WaitForSeconds(0.1f);
        if (gunSound) OrloTool::PlaySound(gunSound.shared());
        Shot();
    }
    SetSmoke(gunSmoke1, false);
    SetSmoke(gunSmoke2, false);
    SetHolderActive(gun1FlashA, false);
    SetHolderActive(gun2FlashA, false);
}

void SpaceshipMechScript::Shot() {
    // The boss standing now: one ejected mid-burst is a figure no shot may reach.
    BossScript* boss = PlayScene::CurrentBoss();
    BodyPart* part = boss != nullptr ? boss->body.Get() : nullptr;
    if (part == nullptr) return;
    // Read before the push and the attack, so the effect and the hole appear where the boss was
    // when hit.
    const engine::Vector3 at = part->transform().position();
    if (auto* body = part->GetComponent<engine::Rigidbody>()) {
        // VelocityChange ignores mass: the torso gains up to 2 units per second either way on each
        // axis.
        body->AddForce({engine::Random::Range(-2.0f, 2.0f), engine::Random::Range(-2.0f, 2.0f), 0.0f},
                       engine::ForceMode::VelocityChange);
    }
    boss->AttackBoss(1.0f, 1.0f, static_cast<WoundID>(1), static_cast<WeaponID>(-1), part);
    ++spaceship::tally.mechShotHits;
    if (hitEffectPrefab) {
        // The view looks along positive z, so -0.1 puts the effect slightly in front of the torso.
        PlayScene::InstantiateManaged(hitEffectPrefab.Get(),
                                      at + engine::Vector3{engine::Random::Range(-0.2f, 0.2f), engine::Random::Range(-0.2f, 0.2f), -0.1f},
                                      engine::Quaternion::identity);
    }
    // About one shot in five gets past this, or some four holes in a burst of 20.
    if (!screenHolePrefab || engine::Random::value() >= 0.2f) return;
    engine::GameObject* hole = PlayScene::InstantiateManaged(screenHolePrefab.Get(), at, engine::Quaternion::identity);
    if (hole != nullptr) {
        engine::Camera* camera = engine::Camera::main();
        const engine::Vector3 offset{engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f), 0.0f};
        engine::Vector3 p = at + offset;
        // With the camera at z -10 and a near plane of 0.3 the hole lands at z -9.2. As the
        // camera's child it then moves with the view, like a crack in the screen; without a camera
        // it stays at the boss's depth.
        if (camera != nullptr) {
            // Just inside the near plane: in front of everything the play camera draws.
            p.z = camera->transform().position().z + camera->nearClipPlane + 0.5f;
            hole->transform().SetPosition(p);
            hole->transform().SetParent(&camera->transform());
        } else {
            hole->transform().SetPosition(p);
        }
        hole->transform().Rotate({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
        ++spaceship::tally.screenHoles;
        spaceship::tally.Mark("screenHole");
    }
    if (screenHoleSound) OrloTool::PlaySound(screenHoleSound.shared());
}

engine::Coroutine SpaceshipMechScript::AutoFireMissiles() {
    while (gameObject().activeInHierarchy()) {
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::Range(salvoDelayMin, salvoDelayMax)));
        // Picks which launcher comes first. k is 1, 2 or 3, and (k + j) % 3 then visits each
        // launcher once: k = 2 gives 2, 0, 1, and k = 3 gives 0, 1, 2.
        const int k = engine::Random::Range(1, 4);
        for (int j = 0; j < 3; ++j) {
            // Each launcher fires four times in five, so all three fire in about half the salvos
            // (0.8 cubed is 0.512) and none in fewer than one in a hundred.
            if (engine::Random::value() >= 0.8f) continue;  // this launcher sits the salvo out, no wait
            FireMissile((k + j) % 3);
            if (j < 2) co_await engine::WaitForSeconds(0.3f);
        }
    }
}

void SpaceshipMechScript::FireMissile(int launcher) {
    // The icons mark where missiles start, so with one of them missing no launcher fires.
    if (!missileIconA || !missileIconB || !missileIconC) return;
    // Launcher 1 is A, 2 is B, and 0, like any other number, falls to C.
    const engine::Ref<engine::SpriteRenderer> icon = launcher == 1 ? missileIconA : launcher == 2 ? missileIconB : missileIconC;
    const engine::Vector3 p = icon->transform().position();
    icon->color = spentIconColor;
    if (missilePrefab) {
        if (engine::GameObject* missile = Instantiate(missilePrefab.Get(), p + engine::Vector3{0.2f, 0.0f, -0.1f}, missileRotation)) {
            if (auto* weapon = missile->GetComponent<WeaponScript>()) weapon->InitWeaponScript(missile->transform().position(), 0);
            if (auto* body = missile->GetComponent<engine::Rigidbody>()) {
                // The push is along the missile's own up axis. The default rotation of 270 degrees
                // about z turns up (0, 1) into (1, 0), so it flies toward positive x; changing
                // missileRotation changes the course as well as the look.
                body->AddRelativeForce(engine::Vector3{0.0f, 1.0f, 0.0f} * missileThrust, engine::ForceMode::Acceleration);
            }
            ++spaceship::tally.missilesFired;
            ++spaceship::tally.missilesSinceEjection;
            spaceship::tally.Mark("missileFired");
        }
    }
    if (launchEffectPrefab) {
        // At -0.09 the effect lies just behind the missile, which starts at -0.1.
        PlayScene::InstantiateManaged(launchEffectPrefab.Get(), p + engine::Vector3{0.0f, 0.0f, -0.09f}, missileRotation);
    }
    StartCoroutine(missileCooldown(icon));
}

// The icon is taken by value because FireMissile's own reference is gone by the time the wait
// ends. Each cooldown runs by itself, so missileCooldownTime should stay below the salvo delay:
// otherwise an earlier cooldown would restore an icon that has just been spent again.
engine::Coroutine SpaceshipMechScript::missileCooldown(engine::Ref<engine::SpriteRenderer> icon) {
    co_await engine::WaitForSeconds(missileCooldownTime);
    // Restores plain white, not the colour the icon had before firing, so a tint set elsewhere is
    // lost after the first missile.
    if (icon) icon->color = engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

}  // namespace game

/*
 * Carries a poop from its fall to its end. While falling it collides normally; the first solid
 * contact other than a side wall or the roof parents it there, removes its body and turns its
 * colliders into triggers. From then on contacts arrive in OnTriggerEnter, where a boss part spins
 * the boss, takes a stain and destroys the poop. A detonation is the other way out, and it stains
 * the camera view instead of the boss. The hasLanded flag separates falling from stuck, and
 * isOnBoss widens what may wipe the poop off.
 */
#include "game/stages/playground/PlaygroundPoopScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BossScript.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/toolkit/CameraScript.h"

namespace game {

void PlaygroundPoopScript::Reflect(engine::TypeBuilder<PlaygroundPoopScript>& type) {
    type.Field("splatSound", &PlaygroundPoopScript::splatSound)
        .Field("bossHitSound", &PlaygroundPoopScript::bossHitSound)
        .Field("stainPrefabs", &PlaygroundPoopScript::stainPrefabs)
        .Field("splashEffectPrefab", &PlaygroundPoopScript::splashEffectPrefab)
        .Field("headStainObject", &PlaygroundPoopScript::headStainObject)
        .Field("playsBossSound", &PlaygroundPoopScript::playsBossSound);
}

// Poops still falling pass through each other: a shower drops them three at a time from one
// spot, and two that met in the air would stick to each other and hang there.
void PlaygroundPoopScript::Awake() {
    const auto* mine = GetComponent<engine::Collider>();
    if (mine == nullptr) return;
    // The later of two poops sets up the pair for both, so those already falling need no update
    // when a new one appears.
    for (const PlaygroundPoopScript* other : gameObject().scene().FindObjectsOfType<PlaygroundPoopScript>()) {
        // A landed poop has only trigger colliders, which cause no collision response, so it needs
        // no pairing.
        if (other == this || other->hasLanded) continue;
        if (const auto* theirs = other->GetComponent<engine::Collider>()) engine::Physics::IgnoreCollision(*mine, *theirs);
    }
}

void PlaygroundPoopScript::Start() {
    // The component is optional: without it the poop works as usual but no blast can set it off.
    if (auto* detonatable = GetComponent<DetonatableObjectScript>()) {
        detonatable->detonateEvent.Subscribe(this, &PlaygroundPoopScript::DetonationExplosion);
    }
}

// The side walls and the roof are invisible on a wide screen (the yard goes on past them): a
// poop stuck there would hang in the air. It slides down them and lands on what it meets next.
bool PlaygroundPoopScript::IsRoomBound(const engine::GameObject& hit) {
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    if (stage == nullptr) return false;
    // Compares object identity, not names. An unset wall is null and so matches nothing, and with
    // no current stage no object counts as a bound.
    return &hit == stage->leftWall.Get() || &hit == stage->rightWall.Get() || &hit == stage->roof.Get();
}

void PlaygroundPoopScript::OnCollisionEnter(const engine::Collision& collision) {
    // Only the first accepted contact lands the poop; later ones in the same step must not parent
    // it again or count it twice.
    if (hasLanded || !collision.gameObject) return;
    engine::GameObject& hit = *collision.gameObject;
    // Leaves before any state changes, so the poop keeps its body and can still land on its next
    // contact.
    if (IsRoomBound(hit)) return;
    // As a child it moves along with what it hit, which matters most on the moving boss.
    transform().SetParent(&hit.transform(), true);
    // With its own body left, physics would go on moving the poop apart from its new parent.
    if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
    // Triggers no longer push the boss or other objects, and they route later contacts to
    // OnTriggerEnter.
    for (auto* collider : gameObject().GetComponents<engine::Collider>()) collider->isTrigger = true;
    hasLanded = true;
    // The landing sounds play at the position of the object hit, not at the poop's.
    const engine::Vector3 at = hit.transform().position();
    if (playground::IsBossPart(hit)) {
        isOnBoss = true;
        ++landedOnBoss;
        if (BossScript* boss = PlayScene::CurrentBoss()) boss->PlaySurpriseAction();
        if (playsBossSound) playground::PlayAt(bossHitSound, at);
        playground::CompleteIfShowing(ObjectiveID::PoopOnBoss);
    }
    playground::PlayAt(splatSound, at);
}

void PlaygroundPoopScript::OnTriggerEnter(engine::Collider& other) {
    // Two boss parts may touch a landed poop in one step: the first wipes it off.
    if (IsMarkedForDestroy()) return;
    const engine::GameObject& object = other.gameObject();
    // Lets an object that is no boss part wipe the poop off too, if the poop sits on the boss and
    // the name matches exactly. With the default name, an object called "Head" does this for a
    // poop on the boss but not for one on the ground.
    const bool namedOnBoss = !playground::IsBossPart(object) && isOnBoss && object.name() == headStainObject;
    if (!playground::IsBossPart(object) && !namedOnBoss) return;
    StartCoroutine(spinBoss());
    // A boss part counts as the head if its name merely contains "Head"; other parts get the stain
    // on the body.
    StickStain(namedOnBoss || object.name().find(kHeadName) != std::string::npos);
    if (splashEffectPrefab) {
        PlayScene::InstantiateManaged(splashEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    Destroy(&gameObject());
}

const engine::GameObject* PlaygroundPoopScript::PickStain() const {
    if (stainPrefabs.empty()) return nullptr;
    // The upper bound is exclusive, so three prefabs give index 0, 1 or 2. An empty list has to be
    // turned away first, and an unset entry comes back as null, which callers check.
    return stainPrefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(stainPrefabs.size())))].Get();
}

void PlaygroundPoopScript::StickStain(bool onHead) {
    const engine::GameObject* prefab = PickStain();
    const PlayScene* scene = PlayScene::instance.Get();
    if (prefab == nullptr || scene == nullptr) return;
    engine::Transform* parent = onHead ? scene->GetBossHeadTransform() : scene->GetBossBodyTransform();
    if (parent == nullptr) return;
    // Made at the parking point first, then parented and placed, because its final position is
    // relative to the head or torso.
    engine::GameObject* stain = Instantiate(prefab, playground::kParkingPoint, engine::Quaternion::identity);
    if (stain == nullptr) return;
    const float spread = onHead ? 0.15f : 0.1f;
    stain->transform().SetParent(parent, false);
    // The random offset stays within 0.15 on the head and 0.1 on the body on both axes; the small
    // z step keeps the stain off the parent's own plane.
    stain->transform().SetLocalPosition(
        {engine::Random::Range(-spread, spread), engine::Random::Range(-spread, spread), -0.01f});
    stain->transform().Rotate({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
}

engine::Coroutine PlaygroundPoopScript::spinBoss() {
    const PlayScene* scene = PlayScene::instance.Get();
    engine::Transform* torso = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
    auto* body = torso != nullptr ? torso->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (body == nullptr) co_return;
    const float spin = body->angularVelocity().z;
    // Skips the push if the boss already rises faster than 2 or spins faster than 5 either way, so
    // several wiped poops can't keep adding speed without limit.
    if (body->velocity().y > kMaxRiseSpeed || std::abs(spin) > kMaxSpin) co_return;
    // Keeps the present direction of spin: a spin of -3 gets a torque of -500, while a boss at
    // rest gets +500.
    const float direction = spin < 0.0f ? -1.0f : 1.0f;
    body->AddExplosionForce(1.0f, torso->position(), 1.0f, 1.0f, engine::ForceMode::VelocityChange);
    body->AddTorque({0.0f, 0.0f, 500.0f * direction}, engine::ForceMode::VelocityChange);
}

// Runs whether or not the poop has landed, since hasLanded is not consulted.
void PlaygroundPoopScript::DetonationExplosion() {
    if (splashEffectPrefab) {
        PlayScene::InstantiateManaged(splashEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    const engine::GameObject* stain = PickStain();
    const PlayScene* scene = PlayScene::instance.Get();
    // A missing stain, scene or camera script costs only the screen stain; the poop is destroyed
    // regardless.
    if (stain != nullptr && scene != nullptr && scene->cameraScript) {
        scene->cameraScript->AddRemainsToCamera(stain, transform().position(), 0.3f, engine::Quaternion::identity, 360.0f,
                                                {2.0f, 2.0f, 2.0f}, 0.7f);
    }
    Destroy(&gameObject());
}

}  // namespace game

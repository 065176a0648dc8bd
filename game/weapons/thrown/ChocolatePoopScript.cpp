/*
 * Takes a dropping through its states: in flight, stuck, then gone. OnCollisionEnter handles the
 * flight and, on sticking, turns the colliders into triggers, which hands later contacts to
 * OnTriggerEnter. From there it ends as a splat on the boss, while a detonation sends it to the
 * camera instead, whichever state it is in. Both endings share PickSplat and MakeEffect.
 */
#include "game/weapons/thrown/ChocolatePoopScript.h"

#include <cmath>
#include <string>

#include "engine/base/Quaternion.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/play/PlayScene.h"
#include "game/stages/playground/PlaygroundPoopScript.h"
#include "game/toolkit/CameraScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
// Splats are made out of sight and then moved onto the boss.
const engine::Vector3 kParkingPoint{1000.0f, 1000.0f, 0.0f};

bool IsBossPart(const engine::GameObject& object) { return object.CompareTag(OrloConst::bossTag); }
}  // namespace

void ChocolatePoopScript::Reflect(engine::TypeBuilder<ChocolatePoopScript>& type) {
    type.Field("spawnSound", &ChocolatePoopScript::spawnSound)
        .Field("hitSound", &ChocolatePoopScript::hitSound)
        .Field("splatPrefabs", &ChocolatePoopScript::splatPrefabs)
        .Field("effectPrefab", &ChocolatePoopScript::effectPrefab)
        .Field("eatChance", &ChocolatePoopScript::eatChance);
}

void ChocolatePoopScript::Start() {
    if (spawnSound) OrloTool::PlaySound(spawnSound.shared(), transform().position());
    // The detonation handler is only hooked up when the object carries a DetonatableObjectScript;
    // without one a blast can't set the dropping off this way.
    if (auto* detonatable = GetComponent<DetonatableObjectScript>()) {
        detonatable->detonateEvent.Subscribe(this, &ChocolatePoopScript::DetonationExplosion);
    }
}

void ChocolatePoopScript::OnCollisionEnter(const engine::Collision& contact) {
    if (stuckDown || !contact.gameObject || gameObject().IsMarkedForDestroy()) return;
    engine::GameObject& hit = *contact.gameObject;
    // Droppings of one shower meet in the air: one stuck to another that then stuck back to the
    // first would hang as a loop. They only stick to something else.
    if (hit.GetComponent<ChocolatePoopScript>() != nullptr) return;
    // Nor to the side walls or the roof, unseen on a wide screen: it would hang in the air.
    if (PlaygroundPoopScript::IsRoomBound(hit)) return;
    transform().SetParent(&hit.transform(), true);
    // From here the parent carries the dropping; a body of its own would go on moving it
    // separately.
    if (auto* body = GetComponent<engine::Rigidbody>()) Destroy(body);
    // As triggers the colliders no longer push anything, yet still report the touches
    // OnTriggerEnter needs.
    for (auto* collider : gameObject().GetComponents<engine::Collider>()) collider->isTrigger = true;
    stuckDown = true;
    if (IsBossPart(hit)) {
        onBoss = true;
        BossScript* boss = PlayScene::CurrentBoss();
        // Any boss part with "Head" in its name counts. The roll is made only for such a hit, so
        // droppings on other parts are never eaten.
        if (hit.name().find(kHeadName) != std::string::npos && engine::Random::value() < eatChance && boss != nullptr) {
            boss->MakeBossFat(kFatGain);
            boss->PlayChewingAction(kChews);
            ++eatenCount;
            Destroy(&gameObject());
        }
    }
    // Reached by an eaten dropping too, so the hit is heard along with the chewing.
    if (hitSound) OrloTool::PlaySound(hitSound.shared(), hit.transform().position());
}

void ChocolatePoopScript::OnTriggerEnter(engine::Collider& other) {
    // Two boss parts may touch a stuck dropping in one step: the first wipes it off.
    if (!stuckDown || gameObject().IsMarkedForDestroy()) return;
    const engine::GameObject& object = other.gameObject();
    // The floor counts only for a dropping riding on the boss; one stuck elsewhere waits for a
    // boss part to touch it.
    const bool floorUnderHim = onBoss && !IsBossPart(object) && object.name() == BodyPart::kFloorName;
    if (!IsBossPart(object) && !floorUnderHim) return;
    StartCoroutine(spinBoss());
    // A splat made by the floor goes to the head, whichever part the dropping was riding on.
    StickSplat(floorUnderHim || object.name().find(kHeadName) != std::string::npos);
    MakeEffect();
    // Counts the touch itself, even when StickSplat found no prefab or parent and made nothing.
    ++splatCount;
    Destroy(&gameObject());
}

// Picks evenly: with three prefabs the index is 0, 1 or 2. The result may be null, for an empty
// list or an unset entry, so callers check it.
const engine::GameObject* ChocolatePoopScript::PickSplat() const {
    if (splatPrefabs.empty()) return nullptr;
    return splatPrefabs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(splatPrefabs.size())))].Get();
}

void ChocolatePoopScript::StickSplat(bool onHead) {
    const engine::GameObject* prefab = PickSplat();
    const PlayScene* scene = PlayScene::instance.Get();
    if (prefab == nullptr || scene == nullptr) return;
    engine::Transform* parent = onHead ? scene->GetBossHeadTransform() : scene->GetBossBodyTransform();
    if (parent == nullptr) return;
    engine::GameObject* splat = Instantiate(prefab, kParkingPoint, engine::Quaternion::identity);
    if (splat == nullptr) return;
    const float spread = onHead ? 0.15f : 0.1f;
    // The parent comes first because the position set next is local to it; that also brings the
    // splat in from the parking point.
    splat->transform().SetParent(parent, false);
    splat->transform().SetLocalPosition(
        {engine::Random::Range(-spread, spread), engine::Random::Range(-spread, spread), -0.01f});
    splat->transform().Rotate({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
}

void ChocolatePoopScript::MakeEffect() {
    if (effectPrefab) PlayScene::InstantiateManaged(effectPrefab.Get(), transform().position(), engine::Quaternion::identity);
}

engine::Coroutine ChocolatePoopScript::spinBoss() {
    const PlayScene* scene = PlayScene::instance.Get();
    engine::Transform* torso = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
    auto* body = torso != nullptr ? torso->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
    if (body != nullptr) {
        const float spin = body->angularVelocity().z;
        // A boss already rising faster than 2 or spinning faster than 5 gets no further kick, so
        // several droppings in a row don't add up without limit.
        if (body->velocity().y <= kMaxRiseSpeed && std::abs(spin) <= kMaxSpin) {
            // Strengthens the turn he already has: a spin of -3 gets a torque of -500, while 0 or
            // 3 gets +500.
            const float direction = spin < 0.0f ? -1.0f : 1.0f;
            body->AddExplosionForce(1.0f, torso->position(), 1.0f, 1.0f, engine::ForceMode::VelocityChange);
            body->AddTorque({0.0f, 0.0f, direction * kSpinTorque}, engine::ForceMode::VelocityChange);
        }
    }
    // The work is all done by now. This wait is the only coroutine keyword in the body, and
    // without one the function would not be a coroutine.
    co_await engine::NextFrame{};
}

// Called through detonateEvent. The effect is shown even if there is no splat or camera to use,
// and neither run counter changes.
void ChocolatePoopScript::DetonationExplosion() {
    MakeEffect();
    const engine::GameObject* splat = PickSplat();
    const PlayScene* scene = PlayScene::instance.Get();
    if (splat != nullptr && scene != nullptr && scene->cameraScript) {
        scene->cameraScript->AddRemainsToCamera(splat, transform().position(), 0.3f, engine::Quaternion::identity, 360.0f,
                                                {2.0f, 2.0f, 2.0f}, 0.7f);
    }
    Destroy(&gameObject());
}

}  // namespace game

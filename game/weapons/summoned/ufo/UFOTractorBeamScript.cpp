/*
 * Switches the beam on and off and applies its pull from the trigger callback. EnableTractorBeam
 * and DisableTractorBeam own the effect object and set isActive, without which OnTriggerStay does
 * nothing. The pull aims at the parent transform, so the beam has to be a child of the saucer.
 */
#include "game/weapons/summoned/ufo/UFOTractorBeamScript.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::Vector3;

void UFOTractorBeamScript::Reflect(engine::TypeBuilder<UFOTractorBeamScript>& type) {
    type.Field("beamEffectPrefab", &UFOTractorBeamScript::beamEffectPrefab)
        .Field("beamSound", &UFOTractorBeamScript::beamSound);
}

Vector3 UFOTractorBeamScript::PullFor(const Vector3& saucer, const Vector3& body, float dt) {
    Vector3 pull = (saucer - body) * kPull * dt;
    const float unit = kPull * dt;
    // Scales the whole vector, so the direction is kept. With dt 0.02 one unit is worth 14; a body
    // 0.5 below gives 7, which grows to 8.4, 10.08, 12.1 and then 14.5, where it stops. Level or
    // downward pulls are left as they are.
    for (int i = 0; i < 1000 && pull.y > 0.0f && pull.y < unit; ++i) pull = pull * 1.2f;
    return pull;
}

void UFOTractorBeamScript::Start() { beamTransform = &transform(); }

void UFOTractorBeamScript::EnableTractorBeam() {
    // An effect still present is reused, so enabling twice does not stack a second one.
    if (!beamEffect && beamEffectPrefab) {
        beamEffect = Instantiate(beamEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    if (beamEffect) beamEffect->transform().SetParent(&transform(), true);
    isActive = true;
    if (beamSound) beamSound->StartLoop();
}

void UFOTractorBeamScript::DisableTractorBeam() {
    if (beamEffect) Destroy(beamEffect.Get());
    // Cleared so that the next enabling creates a fresh effect.
    beamEffect = nullptr;
    isActive = false;
    if (beamSound) beamSound->StopLoop();
}

void UFOTractorBeamScript::OnDestroy() {
    if (beamEffect) Destroy(beamEffect.Get());
}

void UFOTractorBeamScript::OnTriggerStay(engine::Collider& other) {
    if (!isActive || !other.gameObject().CompareTag(OrloConst::bossTag)) return;
    // The body is told by its part's kind: no other part's name can pass for it.
    const auto* part = other.GetComponent<BodyPart>();
    if (part == nullptr || part->bodyPartType != BodyPartType::Body) return;
    if (!boss) boss = PlayScene::CurrentBoss();
    const engine::Transform* saucer = transform().parent();
    auto* body = other.GetComponent<engine::Rigidbody>();
    if (saucer == nullptr || body == nullptr) return;
    const Vector3 pull = PullFor(saucer->position(), other.transform().position(), engine::Time::deltaTime());
    // The limit is on squared speed, so stopping begins at about 1.41 units per second; old motion
    // then cannot carry the body off against the pull.
    if (body->velocity().sqrMagnitude() > kStopSpeed2) body->SetVelocity(Vector3::zero);
    body->AddForce(pull, engine::ForceMode::Acceleration);
}

}  // namespace game

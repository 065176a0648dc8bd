// The forces that keep the rag doll upright and make it jump. Every scripted force on a part is
// an acceleration (mass ignored), so the tuning does not depend on the parts' masses.

#include "engine/base/Random.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"

namespace game {

using engine::Vector3;

namespace {
constexpr float kStandUpHead = 800.0f;
constexpr float kStandUpBody = 450.0f;
constexpr float kJumpSideways = 125.0f;
}  // namespace

void BossScript::Push(BodyPart* part, const Vector3& acceleration) {
    if (part == nullptr) return;
    if (auto* rb = part->GetComponent<engine::Rigidbody>()) rb->AddForce(acceleration, engine::ForceMode::Acceleration);
}

void BossScript::PlayStandUpAction(float deltaTime) {
    if (bossState != BossState::Alive || hasSeveredLimb || !canStandUp) return;
    Push(head.Get(), {0.0f, kStandUpHead * deltaTime, 0.0f});
    Push(body.Get(), {0.0f, kStandUpBody * deltaTime, 0.0f});
}

void BossScript::PlayWakeUpJumpAction() {
    Push(head.Get(), {0.0f, 520.0f, 0.0f});
    Push(body.Get(), {0.0f, 280.0f, 0.0f});
    idleTimer = idleTime + 2.0f;
}

void BossScript::PlayJumpAction(bool toTheLeft) {
    const float up = static_cast<float>(engine::Random::Range(230, 300));
    Push(head.Get(), {0.0f, up, 0.0f});
    Push(body.Get(), {toTheLeft ? -kJumpSideways : kJumpSideways, up, 0.0f});
    idleTimer = idleTime + 2.0f;
}

}  // namespace game

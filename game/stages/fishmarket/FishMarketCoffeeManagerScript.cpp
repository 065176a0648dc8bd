/*
 * A swipe spawns and throws a cup, then moves the stand to the parking point and starts
 * respawnTimer; Update counts it down and brings the stand home. isTaken is true for that whole
 * time and blocks further swipes.
 */
#include "game/stages/fishmarket/FishMarketCoffeeManagerScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageKit.h"
#include "game/toolkit/effects/destroyThisTimed.h"

namespace game {

void FishMarketCoffeeManagerScript::Reflect(engine::TypeBuilder<FishMarketCoffeeManagerScript>& type) {
    type.Field("cupPrefab", &FishMarketCoffeeManagerScript::cupPrefab)
        .Field("respawnDelay", &FishMarketCoffeeManagerScript::respawnDelay);
}

// Read once, before any swipe can park the stand, because this is where Update puts it back.
void FishMarketCoffeeManagerScript::Start() { homePosition = transform().position(); }

void FishMarketCoffeeManagerScript::SetColliderEnabled(bool enabled) {
    for (auto* collider : GetComponents<engine::Collider>()) collider->enabled = enabled;
}

void FishMarketCoffeeManagerScript::Update() {
    StageObjectScript::Update();
    if (respawnTimer > 0.0f) respawnTimer -= engine::Time::deltaTime();
    // The timer also rests at or below zero while the stand is in place, so isTaken is needed to
    // tell a finished wait from no wait.
    if (respawnTimer <= 0.0f && isTaken) {
        transform().SetPosition(homePosition);
        isTaken = false;
        SetColliderEnabled(true);
    }
}

void FishMarketCoffeeManagerScript::SwipeAction(const engine::Vector2& direction, float) {
    if (isTaken || !cupPrefab) return;
    // The colliders go off before the cup is made at the same x and y, so the two do not collide;
    // Update turns them on again.
    SetColliderEnabled(false);
    const engine::Vector3 at = transform().position();
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Transform* body = play != nullptr ? play->GetBossBodyTransform() : nullptr;
    // The cup flies at the depth of the boss's body so that it can meet him, or at the stand's own
    // depth when there is no body.
    const float z = body != nullptr ? body->position().z : at.z;
    if (engine::GameObject* cup = Instantiate(cupPrefab.Get(), {at.x, at.y, z}, engine::Quaternion::identity)) {
        if (auto* rigid = cup->GetComponent<engine::Rigidbody>()) {
            // The swipe's strength is ignored: a direction of (0.6, 0.8) gives a velocity change
            // of (3, 4), which is a speed of 5.
            rigid->AddForce({direction.x * kThrowSpeed, direction.y * kThrowSpeed, 0.0f}, engine::ForceMode::VelocityChange);
        }
        cup->AddComponent<destroyThisTimed>()->destroyTime = kCupLife;
    }
    transform().SetPosition(stages::kParkingPoint);
    isTaken = true;
    respawnTimer = respawnDelay;
}

}  // namespace game

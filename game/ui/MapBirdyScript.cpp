/*
 * Moves each bird of a flock by its own velocity and bends that velocity with three steering
 * forces. A bird adds itself to a shared list in Start and leaves it in OnDestroy; the list
 * supplies both the neighbours and the length of a round. Update steers only when the shared group
 * number equals the bird's own, then limits the speed, moves, turns the drawing and counts itself
 * toward the round.
 */
#include "game/ui/MapBirdyScript.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ui/BirdyManager.h"

namespace game {

using engine::Vector3;

namespace {
Vector3 Normalized(const Vector3& v) {
    const float length = v.magnitude();
    return length > 0.0f ? v / length : Vector3::zero;
}
Vector3 Jittered(const Vector3& target, float jitter) {
    return target + Vector3(engine::Random::Range(-jitter, jitter), engine::Random::Range(-jitter, jitter), 0.0f);
}
}  // namespace

void MapBirdyScript::Reflect(engine::TypeBuilder<MapBirdyScript>& type) {
    type.Field("cohesionWeight", &MapBirdyScript::cohesionWeight)
        .Field("seekWeight", &MapBirdyScript::seekWeight)
        .Field("separationWeight", &MapBirdyScript::separationWeight)
        .Field("neighbourDistance", &MapBirdyScript::neighbourDistance)
        .Field("separationDistance", &MapBirdyScript::separationDistance)
        .Field("steerStrength", &MapBirdyScript::steerStrength)
        .Field("speedDamping", &MapBirdyScript::speedDamping)
        .Field("isFlocking", &MapBirdyScript::isFlocking)
        .Field("targetJitter", &MapBirdyScript::targetJitter)
        .Field("brakeSpeed", &MapBirdyScript::brakeSpeed)
        .Field("brakeFactor", &MapBirdyScript::brakeFactor);
}

void MapBirdyScript::Start() {
    // Groups are dealt out in turn as 0, 1, 2, 0, which keeps them about equal in size.
    updateGroup = nextUpdateGroup;
    nextUpdateGroup = (nextUpdateGroup + 1) % updateGroupCount;
    allBirds.emplace_back(this);
    flockTarget = BirdyManager::nextLocation;
    transform().SetLocalPosition(Jittered(flockTarget, targetJitter));
}

void MapBirdyScript::OnDestroy() {
    std::erase_if(allBirds, [this](const engine::Ref<MapBirdyScript>& bird) { return !bird || bird.Get() == this; });
}

// Static members outlive a scene, so the list and its counters have to be cleared together.
void MapBirdyScript::ResetFlock() {
    allBirds.clear();
    nextUpdateGroup = 0;
    currentUpdateGroup = 0;
    updatesThisRound = 0;
}

void MapBirdyScript::Update() {
    if (!isFlocking) return;
    if (currentUpdateGroup == updateGroup) CalculateSwarmBehaviour();
    // One value is both threshold and factor: at 0.99 a speed of 2 becomes 1.98 in this frame, so
    // a fast bird slows gradually instead of being clamped.
    if (velocity.magnitude() > speedDamping) velocity = velocity * speedDamping;
    transform().SetLocalPosition(transform().localPosition() + velocity * engine::Time::deltaTime());
    FaceFlight();
    IncrementCurrentUpdateID();
}

// The drawing faces left: flip it when it flies the other way.
void MapBirdyScript::FaceFlight() {
    Vector3 scale = transform().localScale();
    if ((velocity.x > 0.0f && scale.x > 0.0f) || (velocity.x < 0.0f && scale.x < 0.0f)) {
        scale.x = -scale.x;
        transform().SetLocalScale(scale);
    }
}

void MapBirdyScript::IncrementCurrentUpdateID() {
    ++updatesThisRound;
    // With six birds flocking, the sixth Update ends the round and the next group steers in the
    // following frame.
    if (updatesThisRound >= static_cast<int>(allBirds.size())) {
        updatesThisRound = 0;
        currentUpdateGroup = (currentUpdateGroup + 1) % updateGroupCount;
    }
}

// Neighbours and this bird are measured in the flock's own space (the birds are its children),
// so the rules hold wherever the flock sits on the map.
void MapBirdyScript::CalculateSwarmBehaviour() {
    steerForce = Vector3::zero;
    const Vector3 p = transform().localPosition();
    Vector3 cohesion, separation;
    for (const auto& other : allBirds) {
        if (!other || other.Get() == this || !other->isFlocking) continue;
        const Vector3 q = other->transform().localPosition();
        const float d = (q - p).magnitude();
        // A bird on exactly the same spot gives no direction, and the sums below would divide by
        // zero.
        if (d <= 0.0f) continue;
        if (d > separationDistance && d < neighbourDistance) cohesion = cohesion + Normalized(q - p) / d;
        if (d < separationDistance) separation = separation + Normalized(p - q) / d;
    }
    if (allBirds.size() > 1) {
        // Normalizing drops the length of each sum, so the division by distance above only lets
        // nearer birds count more in the direction. With the defaults the forces are 6 for
        // cohesion, 7 for separation and 2 for seeking.
        steerForce = steerForce + Normalized(cohesion) * steerStrength * cohesionWeight;
        steerForce = steerForce + Normalized(separation) * steerStrength * separationWeight;
    }
    flockTarget = BirdyManager::nextLocation;
    const Vector3 seek = Jittered(flockTarget, targetJitter) - p;
    // A change of sign on either axis since the last steering is taken as overshooting: when x
    // goes from 0.05 to -0.03, a speed of 0.8 is halved to 0.4.
    const bool flipped = lastSeek.x * seek.x < 0.0f || lastSeek.y * seek.y < 0.0f;
    if (lastSeek != Vector3::zero && flipped && velocity.magnitude() > brakeSpeed) velocity = velocity * brakeFactor;
    lastSeek = seek;
    steerForce = steerForce + Normalized(seek) * steerStrength * seekWeight;
    // One unit of mass: the force changes the velocity over the steering bird's frame.
    velocity = velocity + steerForce * engine::Time::deltaTime();
}

}  // namespace game

/*
 * Lets a pellet ricochet off the stage by mirroring a velocity remembered from before the contact.
 * Update and FixedUpdate keep lastVelocity fresh, and OnCollisionEnter reads it, because by then
 * the physics step may already have changed the body's own velocity. Contacts beyond maxBounces,
 * and contacts with the boss, go on to GunWeaponScript.
 */
#include "game/weapons/guns/FlakCannonWeaponScript.h"

#include <string_view>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/toolkit/OrloConst.h"

namespace game {

namespace {
constexpr std::string_view kSideWalls[] = {"LeftWall", "RightWall"};
constexpr std::string_view kFloorAndRoof[] = {"Floor", "Roof"};

// Compares whole names exactly, including case, so a renamed wall object would no longer be
// recognised.
template <std::size_t N>
bool IsOneOf(const std::string& name, const std::string_view (&names)[N]) {
    for (const auto candidate : names) {
        if (name == candidate) return true;
    }
    return false;
}
}  // namespace

void FlakCannonWeaponScript::Start() {
    GunWeaponScript::Start();
    pelletBody = GetComponent<engine::Rigidbody>();
}

void FlakCannonWeaponScript::Update() {
    if (pelletBody) lastVelocity = pelletBody->velocity();
}

void FlakCannonWeaponScript::FixedUpdate() {
    // The velocity from before the coming step's contacts: several steps may run in one frame.
    if (pelletBody) lastVelocity = pelletBody->velocity();
}

void FlakCannonWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr) return;
    if (other->CompareTag(OrloConst::wallTag)) {
        bounceCount += 1;
        engine::Vector3 v = lastVelocity;
        // The random number is drawn only if randomBounceFlip is set. A pellet at (6, -2) leaves a
        // side wall at (-6, -2), or at (-6, 2) when flipped.
        const bool flip = randomBounceFlip && engine::Random::value() > 0.5f;
        if (IsOneOf(other->name(), kSideWalls)) {
            v.x = -v.x;
            if (flip) v.y = -v.y;
        } else if (IsOneOf(other->name(), kFloorAndRoof)) {
            if (flip) v.x = -v.x;
            v.y = -v.y;
        }
        // A wall-tagged object with a name from neither list still counts as a bounce, and the
        // pellet gets its earlier velocity back unmirrored.
        if (pelletBody) pelletBody->SetVelocity(v);
    }
    // The counter was raised above, so with maxBounces = 2 the first two wall contacts only bounce
    // and the third also acts as a bullet hit.
    if (bounceCount > maxBounces || other->CompareTag(OrloConst::bossTag)) GunWeaponScript::OnCollisionEnter(contact);
}

}  // namespace game

/*
 * Drags and knocks feed one flag, isShaken, and the bottle's reactions hang on it. WeaponAction
 * adds up jerks of the drag and OnCollisionEnter looks at walls and like bottles; both switch the
 * flag on through SetShaken, which starts the spray and gives a first hop. FlyToRotation then
 * launches the bottle on release or after a neighbour's knock. Start has to run first, since it
 * caches the mass used to scale the pushes and creates the emitter.
 */
#include "game/weapons/thrown/PopBottlesWeaponScript.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

void PopBottlesWeaponScript::Reflect(engine::TypeBuilder<PopBottlesWeaponScript>& type) {
    type.Field("popSound", &PopBottlesWeaponScript::popSound)
        .Field("sprayPrefab", &PopBottlesWeaponScript::sprayPrefab)
        .Field("shakeStep", &PopBottlesWeaponScript::shakeStep)
        .Field("shakesToFizz", &PopBottlesWeaponScript::shakesToFizz)
        .Field("flyForce", &PopBottlesWeaponScript::flyForce)
        .Field("popUpForce", &PopBottlesWeaponScript::popUpForce)
        .Field("spinTorque", &PopBottlesWeaponScript::spinTorque)
        .Field("wallShakeSpeedSq", &PopBottlesWeaponScript::wallShakeSpeedSq);
}

void PopBottlesWeaponScript::Start() {
    ShardMakerWeaponScript::Start();
    auto* body = GetComponent<engine::Rigidbody>();
    // Forces and torques below are multiplied by this, so heavy and light bottles accelerate
    // alike.
    if (body != nullptr) mass = body->mass;
    // Stood upright first, so that the world-space offset on the next line really lands on the
    // bottle's top when the spray is attached.
    transform().SetRotation(engine::Quaternion::identity);
    const Vector3 top = transform().position() + Vector3{0.0f, kSprayHeight, 0.0f};
    // A spray refused by the effect limit leaves the bottle without one.
    if (engine::GameObject* made = PlayScene::InstantiateManaged(sprayPrefab.Get(), top, transform().rotation())) {
        made->transform().SetParent(&transform(), true);
        spray = made;
        sprayEmitter = made->GetComponent<engine::ParticleEmitter>();
        if (sprayEmitter) sprayEmitter->emit = false;
    }
}

void PopBottlesWeaponScript::WeaponAction(engine::GameObject* /*touched*/, const Vector3& /*start*/,
                                          const Vector3& /*current*/, TouchType type) {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    const Vector3 at = body->position();
    if (type == TouchType::Began) {
        // Recorded at the grab so that the first move is measured from here and not from where an
        // earlier drag ended. shakeTotal is kept, so shaking adds up over several drags.
        lastX = at.x;
        lastY = at.y;
        return;
    }
    if (type == TouchType::Ended) {
        if (isShaken) FlyToRotation();
        return;
    }
    currentX = at.x;
    currentY = at.y;
    // One call adds at most 1, even when both axes pass the step: with shakeStep 0.1, a move of
    // (0.3, 0.2) counts once.
    if (std::fabs(currentX - lastX) > shakeStep || std::fabs(currentY - lastY) > shakeStep) shakeTotal += 1.0f;
    // The comparison is strict, so with shakesToFizz at 5 the sixth jerk starts the fizz. Testing
    // isShaken keeps the hop in SetShaken from repeating on later calls.
    if (shakeTotal > shakesToFizz && !isShaken) SetShaken(true);
    const float spin = body->angularVelocity().z;
    if (isShaken && std::fabs(spin) < kMaxSpin) {
        // It goes on turning the way it already turns.
        body->AddTorque({0.0f, 0.0f, spin >= 0.0f ? spinTorque * mass : -spinTorque * mass});
    }
    lastX = currentX;
    lastY = currentY;
}

void PopBottlesWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    ShardMakerWeaponScript::OnCollisionEnter(contact);
    engine::GameObject* other = contact.gameObject.Get();
    // This comes before the tag test, so a wall-tagged object with a name of eight characters or
    // fewer is passed over too.
    if (other == nullptr || other->name().size() < kMinOtherNameLength) return;
    if (other->CompareTag(OrloConst::wallTag)) {
        // Compared squared: the default 20 is a speed of about 4.5. A bottle that already fizzes
        // hops at any wall contact, however soft.
        if (contact.relativeVelocity.sqrMagnitude() > wallShakeSpeedSq) SetShaken(true);
        if (isShaken) PopUpBottle();
        return;
    }
    const auto* neighbour = other->GetComponent<WeaponScript>();
    if (neighbour == nullptr || neighbour->weaponID != weaponID) return;
    PlayClipSet(wallHitSound, other->transform().position(), soundVolume);
    // True for draws above 0.6, about four in ten.
    if (engine::Random::value() > 1.0f - kNeighbourChance) {
        if (!isShaken) SetShaken(true);
        FlyToRotation();
    }
}

void PopBottlesWeaponScript::SetShaken(bool shaken) {
    isShaken = shaken;
    if (sprayEmitter) sprayEmitter->emit = shaken;
    if (shaken) PopUpBottle();
}

void PopBottlesWeaponScript::PopUpBottle() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr) return;
    body->AddForce({0.0f, popUpForce * mass, 0.0f});
    const float spin = body->angularVelocity().z;
    // The sign of the roll about z picks the direction of this tumble about x; a bottle without
    // roll takes the negative one.
    body->AddTorque({spin <= 0.0f ? -spinTorque * mass : spinTorque * mass, 0.0f, 0.0f});
}

Vector3 PopBottlesWeaponScript::BottomDirection(float theta) {
    // Upright, 0 degrees gives (0, -1), straight down; at 90 degrees the top points left and the
    // result is (1, 0), to the right.
    const float radians = theta * engine::Mathf::Deg2Rad;
    return {std::sin(radians), -std::cos(radians), 0.0f};
}

void PopBottlesWeaponScript::FlyToRotation() {
    const Vector3 direction = BottomDirection(transform().eulerAngles().z);
    if (popSound) OrloTool::PlaySound(popSound.shared(), transform().position());
    if (auto* body = GetComponent<engine::Rigidbody>()) body->AddForce(direction * (flyForce * mass));
}

}  // namespace game

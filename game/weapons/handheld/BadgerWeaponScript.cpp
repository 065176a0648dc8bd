/*
 * Swings the front and back legs every frame, pushes the body one step when the back pair
 * reverses, and turns the figure round near the edges of the stage. Update runs the base class and
 * then Walk, which moves both pairs, checks the sides and, when nobody holds the badger, rights
 * it. isDragging links the parts: it speeds up the swing, suspends the righting and lets a side
 * change arm claws. walkDirection is shared by the push and the turn at the sides.
 */
#include "game/weapons/handheld/BadgerWeaponScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/BadgerLegWeaponScript.h"

namespace game {

namespace {
constexpr float kStandUpTime = 0.5f;
// Compared with the z component of a rotation quaternion, not with degrees: for a pure turn about
// z, 0.02 is about 2.3 degrees.
constexpr float kLyingTurn = 0.02f;

// An unset claw gives a null script, which ArmClaw accepts.
engine::Ref<BadgerLegWeaponScript> ClawScript(const engine::Ref<engine::GameObject>& claw) {
    return claw ? claw->GetComponent<BadgerLegWeaponScript>() : nullptr;
}
}  // namespace

void BadgerWeaponScript::Reflect(engine::TypeBuilder<BadgerWeaponScript>& type) {
    type.Field("leftFrontLeg", &BadgerWeaponScript::leftFrontLeg)
        .Field("rightFrontLeg", &BadgerWeaponScript::rightFrontLeg)
        .Field("leftFrontClaw", &BadgerWeaponScript::leftFrontClaw)
        .Field("rightFrontClaw", &BadgerWeaponScript::rightFrontClaw)
        .Field("leftBackLeg", &BadgerWeaponScript::leftBackLeg)
        .Field("rightBackLeg", &BadgerWeaponScript::rightBackLeg)
        .Field("leftBackClaw", &BadgerWeaponScript::leftBackClaw)
        .Field("rightBackClaw", &BadgerWeaponScript::rightBackClaw)
        .Field("body", &BadgerWeaponScript::body)
        .Field("frontLegMinAngle", &BadgerWeaponScript::frontLegMinAngle)
        .Field("frontLegMaxAngle", &BadgerWeaponScript::frontLegMaxAngle)
        .Field("backLegMinAngle", &BadgerWeaponScript::backLegMinAngle)
        .Field("backLegMaxAngle", &BadgerWeaponScript::backLegMaxAngle)
        .Field("frontLegSwingSpeed", &BadgerWeaponScript::frontLegSwingSpeed)
        .Field("backLegSwingSpeed", &BadgerWeaponScript::backLegSwingSpeed)
        .Field("draggedSwingFactor", &BadgerWeaponScript::draggedSwingFactor)
        .Field("walkForce", &BadgerWeaponScript::walkForce)
        .Field("walkDirection", &BadgerWeaponScript::walkDirection);
}

void BadgerWeaponScript::Start() {
    PointTowardsBossActionMeleeWeapon::Start();
    frontLegAngle = 0.0f;
    backLegAngle = 0.0f;
    frontLegDirection = engine::Vector3::up;
    backLegDirection = engine::Vector3::up;
    if (body) {
        if (leftFrontLeg) leftFrontLeg->transform().SetParent(&body->transform(), true);
        if (leftBackLeg) leftBackLeg->transform().SetParent(&body->transform(), true);
        bodySprite = body->GetComponent<engine::SpriteRenderer>();
    }
    // Looked up once here, so that arming the claws at each pick-up needs no search for the
    // scripts.
    leftFrontClawScript = ClawScript(leftFrontClaw);
    leftBackClawScript = ClawScript(leftBackClaw);
    rightFrontClawScript = ClawScript(rightFrontClaw);
    rightBackClawScript = ClawScript(rightBackClaw);
}

void BadgerWeaponScript::ArmClaw(const engine::Ref<engine::GameObject>& claw,
                                 const engine::Ref<BadgerLegWeaponScript>& script, bool on) {
    // Arming forgets a scratch from an earlier hold, so the claw can scratch at its first touch.
    if (on && script) script->ResetCollision();
    if (auto* collider = claw ? claw->GetComponent<engine::Collider>() : nullptr) collider->enabled = on;
}

void BadgerWeaponScript::SetClaws(bool on) {
    ArmClaw(leftFrontClaw, leftFrontClawScript, on);
    ArmClaw(leftBackClaw, leftBackClawScript, on);
    ArmClaw(rightFrontClaw, rightFrontClawScript, on);
    ArmClaw(rightBackClaw, rightBackClawScript, on);
}

void BadgerWeaponScript::OnDragBegin() {
    PointTowardsBossActionMeleeWeapon::OnDragBegin();
    SetClaws(true);
}

void BadgerWeaponScript::OnDragEnd() {
    SwordActionMeleeWeaponScript::OnDragEnd();
    // The claws scratch only while the badger is held.
    SetClaws(false);
    // The angles go back to zero but the speeds keep their sign, so each pair goes on in the
    // direction it was last swinging.
    frontLegAngle = 0.0f;
    backLegAngle = 0.0f;
}

void BadgerWeaponScript::Update() {
    PointTowardsBossActionMeleeWeapon::Update();
    Walk();
}

// The speed is in degrees per call. At the defaults the back legs start at 0 with -2, reach -40
// after 20 calls, flip to +2 and need 40 more calls to reach 40; while held the step is 4 and the
// calls halve.
bool BadgerWeaponScript::SwingLegs(float& angle, float& speed, engine::Vector3& direction, float min, float max,
                                   engine::GameObject* left, engine::GameObject* right) {
    angle += speed * (isDragging ? draggedSwingFactor : 1.0f);
    direction = engine::Quaternion::AngleAxis(angle, engine::Vector3::forward) * engine::Vector3::up;
    engine::Quaternion turn = engine::Quaternion::LookRotation(direction, {0.0f, 0.0f, -1.0f});
    // With x and y dropped and the length restored by normalizing, a plain turn by the angle about
    // the z axis is left, so the legs stay in the picture plane.
    turn.x = 0.0f;
    turn.y = 0.0f;
    for (engine::GameObject* leg : {left, right}) {
        if (leg != nullptr) leg->transform().SetLocalRotation(turn.normalized());
    }
    // The sign of the speed is part of the test, so a leg beyond its limit but already on its way
    // back is not reversed again.
    if ((angle >= max && speed > 0.0f) || (angle <= min && speed < 0.0f)) {
        speed = -speed;
        return true;
    }
    return false;
}

// The left leg of each pair decides whether the pair swings at all; a missing right leg is merely
// skipped.
void BadgerWeaponScript::Walk() {
    if (leftFrontLeg) {
        SwingLegs(frontLegAngle, frontLegSwingSpeed, frontLegDirection, frontLegMinAngle, frontLegMaxAngle,
                  leftFrontLeg.Get(), rightFrontLeg.Get());
    }
    if (leftBackLeg && SwingLegs(backLegAngle, backLegSwingSpeed, backLegDirection, backLegMinAngle, backLegMaxAngle,
                                 leftBackLeg.Get(), rightBackLeg.Get())) {
        // A step at every turn of the back legs.
        auto* walker = body ? body->GetComponent<engine::Rigidbody>() : nullptr;
        // The push goes to the rigidbody of the body object, along x alone: 100 * -1 gives -100, a
        // step toward negative x. Without that rigidbody the legs swing on the spot.
        if (walker != nullptr) walker->AddForce({static_cast<float>(walkForce * walkDirection), 0.0f, 0.0f});
    }
    TurnAtTheSides();
    if (isDragging) return;
    // A lying badger stands itself up.
    const auto* own = GetComponent<engine::Rigidbody>();
    const bool lying = own != nullptr && std::fabs(own->rotation().z) >= kLyingTurn;
    OrloTool::RotateTo(gameObject(), {0.0f, 1.0f, 0.0f}, lying ? kStandUpTime : 0.0f);
}

// Testing the direction as well as the position makes each turn happen once. At x = -1.15 walking
// with -1 it flips to 1; on the next frame x may still be -1.15, but the direction no longer
// matches.
void BadgerWeaponScript::TurnAtTheSides() {
    const float x = transform().position().x;
    if (x < -kTurnX && walkDirection == -1) {
        walkDirection = 1;
        ShowSide(true);
    } else if (x > kTurnX && walkDirection == 1) {
        walkDirection = -1;
        ShowSide(false);
    }
}

void BadgerWeaponScript::ShowSide(bool right) {
    if (bodySprite) {
        engine::Vector3 scale = bodySprite->scale;
        // The body sprite is mirrored for the right side, while the legs are separate objects
        // swapped below.
        scale.x = right ? -1.0f : 1.0f;
        bodySprite->scale = scale;
    }
    for (const auto* leg : {&leftFrontLeg, &leftBackLeg}) {
        if (*leg) (*leg)->SetActive(!right);
    }
    for (const auto* leg : {&rightFrontLeg, &rightBackLeg}) {
        if (*leg) (*leg)->SetActive(right);
    }
    // Turning round while not held must leave the claws unarmed, since they are armed from
    // OnDragBegin on.
    if (!isDragging) return;
    if (right) {
        ArmClaw(rightFrontClaw, rightFrontClawScript, true);
        ArmClaw(rightBackClaw, rightBackClawScript, true);
    } else {
        ArmClaw(leftFrontClaw, leftFrontClawScript, true);
        ArmClaw(leftBackClaw, leftBackClawScript, true);
    }
}

}  // namespace game

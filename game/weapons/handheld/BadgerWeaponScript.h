#pragma once
// The badger: left alone it walks back and forth across the stage swinging its legs and turns
// back at the sides; held, it swings its legs twice as fast and scratches the boss with four
// claws.
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BadgerLegWeaponScript;

class BadgerWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(BadgerWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    /// Where the walking badger turns back.
    static constexpr float kTurnX = 1.1f;

    engine::Ref<engine::GameObject> leftFrontLeg, rightFrontLeg, leftFrontClaw, rightFrontClaw;
    engine::Ref<engine::GameObject> leftBackLeg, rightBackLeg, leftBackClaw, rightBackClaw;
    engine::Ref<BadgerLegWeaponScript> leftFrontClawScript, leftBackClawScript, rightFrontClawScript,
        rightBackClawScript;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::SpriteRenderer> bodySprite;
    float frontLegMinAngle = -10.0f;
    float frontLegMaxAngle = 30.0f;
    float backLegMinAngle = -40.0f;
    float backLegMaxAngle = 40.0f;
    float frontLegSwingSpeed = 1.0f;
    float backLegSwingSpeed = -2.0f;
    float frontLegAngle = 0.0f;
    float backLegAngle = 0.0f;
    engine::Vector3 frontLegDirection = engine::Vector3::up;
    engine::Vector3 backLegDirection = engine::Vector3::up;
    float draggedSwingFactor = 2.0f;
    int walkForce = 100;
    int walkDirection = -1;

    static void Reflect(engine::TypeBuilder<BadgerWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnDragBegin() override;
    void OnDragEnd() override;

protected:
    engine::Vector3 AimUp() const override { return {0.0f, 0.0f, 1.0f}; }

private:
    /// One frame of a pair of legs; true when they turned back at a limit.
    bool SwingLegs(float& angle, float& speed, engine::Vector3& direction, float min, float max,
                   engine::GameObject* left, engine::GameObject* right);
    void Walk();
    void TurnAtTheSides();
    /// Shows the legs of one side, and when held arms their claws.
    void ShowSide(bool right);
    void SetClaws(bool on);
    static void ArmClaw(const engine::Ref<engine::GameObject>& claw, const engine::Ref<BadgerLegWeaponScript>& script,
                        bool on);
};

}  // namespace game

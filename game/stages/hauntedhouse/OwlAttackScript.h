#pragma once
// The owl on its perch: every two seconds it throws a pellet at the boss's head, and a foam finger
// waved at it makes it laugh and throw at once (on top of its rhythm).
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace engine {
class Collider;
}

namespace game {

class OwlAttackScript : public StageObjectScript {
    BRAKKEL_COMPONENT(OwlAttackScript, StageObjectScript)
public:
    static constexpr float kThrowDepth = -0.6f;
    static constexpr float kPush = 300.0f;
    static constexpr float kPoseTime = 1.3f;

    std::vector<engine::Ref<engine::GameObject>> owlParts;
    engine::Ref<engine::GameObject> projectilePrefab;
    engine::Ref<engine::GameObject> throwPoint;
    stages::Clip attackSound, laughSound;
    std::string restingSprite, throwingSprite;
    double attackInterval = 2.0;
    double lastAttackTime = 0.0;
    bool isLaughing = false;

    static void Reflect(engine::TypeBuilder<OwlAttackScript>& type);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void LaughAttackBoss();
    engine::Coroutine AttackBoss();
    /// The push on a projectile at PROJECTILE thrown with AIM (head minus throw point): the aim
    /// less the projectile's own position, normalised.
    static engine::Vector3 PushDirection(const engine::Vector3& aim, const engine::Vector3& projectile);

private:
    void ShowParts(const std::string& spriteName) const;
    void Throw();
};

}  // namespace game

#pragma once
// A wooden stake that works through trigger contacts: it sticks where it lands or, when it does
// not stick, passes through the boss, counting the parts it is inside; leaving him in the rated
// edition it may throw out a piece of brain.
#include <string>
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace engine {
class Collider;
}

namespace game {

class VampireStakeWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(VampireStakeWeaponScript, ArrowWeaponScript)
public:
    /// The object name of the stage's floor (a stake there is attached a moment later).
    static constexpr std::string_view kFloorName = "Floor";
    /// The brain piece's second picture, shown half the time.
    static constexpr std::string_view kBrainSecondSprite = "Brain1";

    engine::Ref<engine::GameObject> pictureObject;
    std::string bloodyImageName;
    std::string goryImageName;
    engine::Ref<engine::GameObject> brainPrefab;
    float stickChance = 0.5f;
    bool hitBoss = false;
    int insideCount = 0;
    bool spurtOnExit = false;

    static void Reflect(engine::TypeBuilder<VampireStakeWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    using ArrowWeaponScript::DoExplosion;
    /// The blast push of the stake, which leaves its own collider out.
    void AddForceAndTorque(float force, float torque, float radius, float upwardsModifier, const engine::Vector3& point);

    engine::Coroutine attachStake(engine::Ref<engine::Collider> other, float delay);
    engine::Coroutine spurtBrain(engine::Vector3 position, engine::Vector3 velocity, float delay);

private:
    bool counted_ = false;
    void ShowPicture(const std::string& name);
};

}  // namespace game

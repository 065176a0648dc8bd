#pragma once
// The machete: stabs into the boss part it hits and sticks there for a few seconds, bloodies its
// blade as hits add up, and rarely severs a limb.
#include <string>
#include <string_view>
#include "game/weapons/handheld/MeleeWeaponScript.h"

namespace engine {
class FixedJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class MacheteWeaponScript : public MeleeWeaponScript {
    BRAKKEL_COMPONENT(MacheteWeaponScript, MeleeWeaponScript)
public:
    /// A contact on a collider of this name (the handle) does no damage.
    static constexpr std::string_view kNonHittingPartName = "Handle";
    /// Name of the blood overlay child.
    static constexpr std::string_view kBloodObjectName = "Blood";
    static constexpr float kStickBreakForce = 100.0f;
    static constexpr float kStickTime = 5.0f;
    static constexpr float kStabAgainTime = 1.0f;

    engine::Ref<engine::GameObject> bloodPrefab;
    std::string bloodSpriteName = "MacheteBlood";
    bool canStab = true;
    int hitCount = 0;
    int bloodStage = 0;

    static void Reflect(engine::TypeBuilder<MacheteWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    virtual void AddBlood();
    /// Sticks WEAPON into PART with a weak fixed joint for kStickTime; CANSTAB (the weapon's
    /// own flag) stays clear for kStabAgainTime.
    static void Stick(MeleeWeaponScript& weapon, engine::Rigidbody& part, bool& canStab);
    static engine::Coroutine RemoveJointSoon(engine::Ref<engine::FixedJoint> joint);
    static engine::Coroutine CanStabAgainSoon(bool& canStab);

    /// The sprite suffix of a blood stage: A for 0 and 1, B for 2, C from 3.
    static std::string_view BloodSuffix(int stage);
    /// Whether some point of the contact lies on this weapon's collider of the given name.
    static bool HitWithPart(const engine::Collision& contact, std::string_view partName);
};

}  // namespace game

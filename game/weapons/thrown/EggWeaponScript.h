#pragma once
// The egg splats like any food; a sick-making egg may make the boss throw up. An egg the boss keeps
// under his body and both feet hatches: after enough checks (0.3 s apart) that found all three
// touching it, something comes out, the boss is thrown up and the hatching objective completes.
#include <array>
#include <string>
#include <vector>
#include "engine/core/TypeRegistry.h"
#include "game/weapons/thrown/FoodWeaponScript.h"

namespace game {

class EggWeaponScript : public FoodWeaponScript {
    BRAKKEL_COMPONENT(EggWeaponScript, FoodWeaponScript)
public:
    static constexpr int kRecentContacts = 5;
    static constexpr float kCheckSeconds = 0.3f;
    static constexpr int kObjectiveHatch = 46;
    static constexpr float kHatchDepth = -0.48f;

    std::vector<engine::Ref<engine::GameObject>> hatchPrefabs;
    std::array<std::string, kRecentContacts> recentContactNames{};
    int hatchTicks = 10;
    float hatchLiftForce = 1000.0f;
    int contactCursor = 0;
    int heldTicks = 0;
    bool touchedRightFoot = false;
    bool touchedLeftFoot = false;
    bool touchedBody = false;
    bool makesBossPuke = false;
    float pukeChance = 0.25f;

    static void Reflect(engine::TypeBuilder<EggWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
    engine::Coroutine CompContacts();
    /// One check: counts it when the body and both feet touched the egg since the last one;
    /// hatches at hatchTicks. True when it hatched.
    bool CheckContacts();

private:
    void Hatch();
};

}  // namespace game

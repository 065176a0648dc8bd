#pragma once
// The combo glove's manager: every launch makes a glove beside the boss's head on the side of
// the touch. It remembers from which side the recent punches landed; when the newest four (or,
// upgraded, eight) form one of its patterns, the next punch is a power punch.
#include <array>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponManager.h"

namespace game {

class NemeanCestusWeaponManager : public WeaponManager {
    BRAKKEL_COMPONENT(NemeanCestusWeaponManager, WeaponManager)
public:
    /// Side of each landed normal punch, newest first: true = from the right of the head.
    std::vector<bool> hitHistory;
    std::array<bool, 4> comboPattern1{true, false, true, false};
    std::array<bool, 4> comboPattern2{false, true, false, true};
    std::array<bool, 4> comboPattern3{true, true, false, false};
    std::array<bool, 4> comboPattern4{false, false, true, true};
    std::array<bool, 8> upgradedComboPattern1{true, true, false, true, false, false, true, false};
    std::array<bool, 8> upgradedComboPattern2{};
    float comboWindow = 1.5f;
    float comboTimer = 0.0f;

    static void Reflect(engine::TypeBuilder<NemeanCestusWeaponManager>& type);

    void Start() override;
    void Update() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& start,
                               const engine::Vector3& current, float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* object, const engine::Vector3& drag, float force, bool fixedForce) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void ReportHit(bool fromRight);
    bool checkForCombo();

private:
    /// A power punch was thrown during this touch: its cool-down, set after the launch, doubles.
    bool powerPunchThrown_ = false;
    template <std::size_t N>
    bool Matches(const std::array<bool, N>& pattern) const;
};

}  // namespace game

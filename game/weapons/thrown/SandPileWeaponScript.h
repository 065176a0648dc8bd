#pragma once
// A handful of thrown sand: no damage of its own; the first time the boss's head passes into it
// he gets sand in his eyes. Sand thrown after a swipe also counts for its objective.
#include "game/play/WeaponScript.h"

namespace game {

class SandPileWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(SandPileWeaponScript, WeaponScript)
public:
    /// Object name of the boss's head.
    static constexpr std::string_view kHeadName = "Head";

    bool countsForObjective = false;

    static void Reflect(engine::TypeBuilder<SandPileWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision&) override {}
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game

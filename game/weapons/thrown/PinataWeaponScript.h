#pragma once
// The pinata hangs from the stage roof on a hinge and is beaten until it bursts: every contact
// wears its health down by its squared speed; at zero it showers candy, shows its broken picture
// and goes 3 s later.
#include <array>
#include <string_view>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

/// Hung on their hinge, knocks that wore one down, bursts, and candy hits on the boss.
struct PinataTally {
    int hung = 0;
    int knocks = 0;
    int bursts = 0;
    int candyHits = 0;
};

class PinataWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(PinataWeaponScript, WeaponScript)
public:
    /// The broken picture is the sprite's name followed by this.
    static constexpr std::string_view kBrokenSuffix = "_broken";
    /// The hook hangs this far above the roof height.
    static constexpr float kHangAboveRoof = 0.2f;
    static constexpr float kGoneAfterBurst = 3.0f;
    /// What the pinatas of this run did, for the run report.
    static inline PinataTally tally;

    engine::Ref<engine::GameObject> candyPrefab;
    std::array<int, 2> candyCounts{30, 50};
    engine::Ref<engine::GameObject> hook;
    float health = 300.0f;
    float hangHeight = 1.0f;
    bool isHung = false;

    static void Reflect(engine::TypeBuilder<PinataWeaponScript>& type);

    void DoExplosion(engine::GameObject* effect, float force, float torque, float radius, float upwardsModifier,
                     const engine::Vector3& point) override;
    using WeaponScript::DoExplosion;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void Update() override;
    void Start() override;
    /// The end of the broken pinata, a while after its burst.
    void BurstOver();
};

}  // namespace game

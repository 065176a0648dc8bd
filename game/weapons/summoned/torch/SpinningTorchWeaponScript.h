#pragma once
// The spinning torch: a placed object whose free-spinning wheel carries flames. A boss part a
// flame touches is burnt at most once per cool-down, with a blast and a kick that spins the wheel
// faster; the faster it spins, the more often the burning sound plays. Ten seconds of summed
// contact, with the boss neither dragged nor lying low meanwhile, complete the burning objective.
#include <array>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class SpinningTorchWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(SpinningTorchWeaponScript, WeaponScript)
public:
    static constexpr int kBurnObjective = 58;
    static constexpr float kObjectiveBurnTime = 10.0f;
    /// A boss body lower than this lies on the floor: the burning count starts over.
    static constexpr float kLyingLowY = -0.7f;
    /// On a 4:3 screen the stages stand this much lower (the taller view keeps its floor at the
    /// bottom), and so does the line under which he lies low.
    static constexpr float kFourByThreeDrop = 0.333f;
    /// The height under which the boss's body lies low on the current screen's layout.
    static float LyingLowY();
    static constexpr float kStartSpin = 10.0f;

    engine::Ref<engine::GameObject> spinner;
    std::string spinnerName = "Spinner";
    std::array<float, 2> damageCooldown{1.0f, 1.0f};
    float maxSpin = 18.0f;
    float burnTime = 0.0f;
    float lastBurnTime = 0.0f;
    float damageTimer = 0.0f;
    float soundTimer = 0.0f;
    float soundCooldownScale = 1.0f;
    float burnSpinImpulse = 200.0f;

    static void Reflect(engine::TypeBuilder<SpinningTorchWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void DestroyWeapon() override;
    void OnDestroy() override;

    virtual void FlameTriggerHelper(engine::Collider& other);

private:
    float SpinnerSpin() const;
};

}  // namespace game

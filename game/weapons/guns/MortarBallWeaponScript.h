#pragma once
// The mortar's shell: it strikes as a sticking projectile does and bursts into a fan of junior
// balls, once, however many contacts its step brings.
#include <array>
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

class MortarBallWeaponScript : public ArrowWeaponScript {
    BRAKKEL_COMPONENT(MortarBallWeaponScript, ArrowWeaponScript)
public:
    static constexpr float kJuniorPush = 200.0f;

    engine::Ref<engine::GameObject> juniorPrefab;
    std::array<int, 2> juniorCount{3, 5};
    float juniorSpread = 30.0f;
    bool hasBurst = false;

    static void Reflect(engine::TypeBuilder<MortarBallWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;

    /// The angles, in degrees, of a fan of COUNT juniors SPREAD apart (not centred on the vertical).
    static float FanAngle(int index, int count, float spread) {
        return -spread * static_cast<float>(count) / 2.0f + spread * static_cast<float>(index);
    }
};

}  // namespace game

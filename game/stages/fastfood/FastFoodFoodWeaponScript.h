#pragma once
// A dish the menu board serves: harmless for half a second, then eaten by the first boss part it
// touches (he grows fatter and chews, never hurt); anything else it only lands on.
#include "engine/core/Coroutine.h"
#include "game/play/WeaponScript.h"

namespace game {

class FastFoodFoodWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(FastFoodFoodWeaponScript, WeaponScript)
public:
    static constexpr float kEdibleDelay = 0.5f;
    static constexpr int kFat = 25;
    static constexpr int kChews = 3;
    static inline const engine::Vector3 kBiteOffset{0.0f, -0.1f, -0.2f};

    bool isEdible = false;
    bool isEaten = false;

    static void Reflect(engine::TypeBuilder<FastFoodFoodWeaponScript>& type);

    void Start() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine waitAndEnable(float seconds);
};

}  // namespace game

#pragma once
// The chain gun: while the finger is held its fire interval falls step by step from a slow start
// to a fast end; the ammunition belt flickers with every shot and is hidden during a reload.
#include <array>
#include <string>
#include "engine/core/Ref.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ChainGunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(ChainGunWeaponManager, GunWeaponManager)
public:
    /// The belt shows again this long before the reload ends.
    static constexpr float kBeltBackEarly = 1.3f;

    std::array<float, 2> minHoldCooldown{0.0f, 0.0f};
    std::array<float, 2> startHoldCooldown{0.0f, 0.0f};
    engine::Ref<engine::SpriteRenderer> ammoBeltSprite;
    /// The belt's two frames, by sprite name.
    std::array<std::string, 2> beltFrameNames{};
    float rampTime = 6.0f;
    float lastHoldTimer = 0.0f;
    float rampStartTime = -1.0f;
    int beltFrame = 0;

    static void Reflect(engine::TypeBuilder<ChainGunWeaponManager>& type);

    void Awake() override;
    void Update() override;
    void DoPump(float delay) override;
    void ReloadGun() override;
    engine::Coroutine showBulletsAgain(float delay);
};

}  // namespace game

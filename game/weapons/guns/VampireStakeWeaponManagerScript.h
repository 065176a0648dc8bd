#pragma once
// The stake gun: no clip and no reload; it keeps only its last stakes alive (a newer stake takes
// the oldest one's place in the ring) and shows its loaded stake again half a shot interval after
// each shot.
#include <vector>
#include "engine/base/Color.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class VampireStakeWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(VampireStakeWeaponManagerScript, GunWeaponManager)
public:
    engine::Ref<engine::GameObject> stakePicture;
    engine::Ref<engine::SpriteRenderer> stakeSprite;
    std::vector<engine::Ref<engine::GameObject>> stakeRing;
    engine::Color emptyColor;
    engine::Color loadedColor;
    int stakeRingSize = 15;
    int stakeRingIndex = 0;

    static void Reflect(engine::TypeBuilder<VampireStakeWeaponManagerScript>& type);

    void Start() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    engine::Coroutine loadStake(float seconds);

    /// The stakes of the ring still in the scene.
    int LiveStakes() const;

private:
    void KeepInRing(engine::GameObject& stake);
};

}  // namespace game

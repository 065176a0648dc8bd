#pragma once
// The bunch of flowers: waved fast, it lets a few blossoms fly (at most maxReleased per wave, then
// a cool-down of about releaseCooldown); a gentle touch sometimes charms the boss.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SwordActionMeleeWeaponScript.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class FlowersWeaponScript : public SwordActionMeleeWeaponScript {
    BRAKKEL_COMPONENT(FlowersWeaponScript, SwordActionMeleeWeaponScript)
public:
    /// Sprites of the released blossoms: this prefix and 1 to 7.
    static constexpr std::string_view kBlossomSprite = "FlowerBlossom";
    static constexpr int kBlossomKinds = 7;
    /// Own squared speed above which a wave releases blossoms, and below which a touch is gentle.
    static constexpr float kWaveSqrSpeed = 1.0f;
    static constexpr float kGentleSqrSpeed = 5.0f;

    engine::Ref<engine::GameObject> releasedObjectPrefab;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    std::array<int, 2> maxReleased{1, 3};
    float releaseCooldown = 1.0f;
    bool canRelease = true;
    float normalEmissionFactor = 0.2f;

    static void Reflect(engine::TypeBuilder<FlowersWeaponScript>& type);

    void Start() override;
    void OnDragMoved() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    engine::Coroutine runCooldown();

private:
    void Release();
};

}  // namespace game

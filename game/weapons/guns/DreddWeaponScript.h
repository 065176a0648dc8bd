#pragma once
// The law pistol's glowing bullet: it carries a trail and a glow by level, flies against gravity,
// splits after a per-level delay into a fan of further bullets, pushes the part it hits, and fades
// out instead of vanishing at once. It handles its own contacts (no bullet holes or severing).
#include <array>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/GunWeaponScript.h"

namespace game {

class DreddWeaponScript : public GunWeaponScript {
    BRAKKEL_COMPONENT(DreddWeaponScript, GunWeaponScript)
public:
    using Prefabs = std::array<engine::Ref<engine::GameObject>, 2>;

    engine::Ref<engine::GameObject> splitBulletPrefab;
    engine::ResourceRef<engine::AudioClip> splitSound;
    engine::ResourceRef<engine::AudioClip> shotSound;
    Prefabs trailPrefabs{};
    Prefabs glowPrefabs{};
    Prefabs splitEffectPrefabs{};
    std::array<float, 2> splitSpread{0.0f, 0.0f};
    std::array<int, 2> splitCount{0, 0};
    std::array<float, 2> splitDelay{0.0f, 0.0f};
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::GameObject> glow;
    float fadeTime = 1.0f;
    float fadeStartTime = -1.0f;
    bool canSplit = true;
    float trailSize = 0.0f;

    static void Reflect(engine::TypeBuilder<DreddWeaponScript>& type);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& contact) override;

    void SplitBullet();
    engine::Coroutine WaitAndSplitBullet(float delay);
    void doTimedDeath();
    void doFadeDeath();
    void HandleFade();
    /// The fan angles of a split: -S/2 + S*i/n for i < n, without the straight-ahead 0.
    static std::vector<float> SplitAngles(float spread, int count);

private:
    engine::GameObject* Carry(const Prefabs& prefabs, float depth);
};

}  // namespace game

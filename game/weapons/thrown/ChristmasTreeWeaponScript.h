#pragma once
// The Christmas tree: a sprout, a sapling, then the full tree rises through whatever stands over
// it with a little overshoot and settles on the bottom edge, hurting the boss at most once per
// hit cool-down. Shortly before its time is up it catches fire and hurts with burn values, five
// times as often.
#include <array>
#include <string>
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/play/WeaponScript.h"

namespace game {

class ChristmasTreeWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(ChristmasTreeWeaponScript, WeaponScript)
public:
    std::string saplingSpriteName;
    std::string treeSpriteName;
    engine::Ref<engine::GameObject> upgradeExtra;
    std::array<float, 2> burnDamage{1.0f, 1.0f};
    std::array<float, 2> burnCoins{1.0f, 1.5f};
    Clips burnExplosionSounds;
    engine::Ref<engine::GameObject> firePrefab;
    engine::ResourceRef<engine::AudioClip> burnSound;
    Clips riseSounds;
    float hitCoolDown = 1.0f;
    float burningHitCoolDown = 0.2f;
    float burnLeadTime = 0.4f;
    float sproutHeight = 0.37f;
    float saplingHeight = 0.54f;
    float treeHeight = 1.35f;
    float shakeAmount = 0.001f;
    float shakeDecrease = 0.001f;
    float riseTime = 1.0f;
    float growStepTime = 0.05f;
    float floorY = -1.0f;
    float overshoot = 0.1f;
    float settleTime = 0.05f;
    bool burning = false;
    /// Trees that caught fire this run (the run report reads it).
    inline static int burnCount = 0;

    static void Reflect(engine::TypeBuilder<ChristmasTreeWeaponScript>& type);

    void OnCollisionEnter(const engine::Collision& contact) override;
    void Start() override;

    engine::Coroutine TreeHitCoolDown();
    engine::Coroutine SwitchImage1(float delay);
    engine::Coroutine MoveTree(float delay);
    engine::Coroutine BurnTree(float delay);

private:
    void ShowSprite(const std::string& name);
    void SetY(float y);
};

}  // namespace game

#pragma once
// The blunderbuss: while held it fires a ball from its muzzle once a second (three in a fan when
// upgraded), kicks back and works its trigger and hammer. Lying on the stage it swallows a weapon
// of an accepted kind thrown at it and from then on fires that weapon instead.
#include <vector>

#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace game {

class BlunderbussWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(BlunderbussWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    /// Where loaded weapons' prefabs are looked up by name.
    static constexpr std::string_view kWeaponPrefabFolder = "prefabs/weapons/thrown/";
    static constexpr int kBallLayer = 19;
    static constexpr float kBallDepth = -0.54f;
    static constexpr float kFanUp = 0.35f;
    static constexpr float kFanDown = 0.37f;
    static constexpr float kCentreBallLife = 2.0f;
    static constexpr float kSideBallLife = 10.0f;

    engine::Ref<engine::GameObject> dragHandle;
    engine::Ref<engine::GameObject> ballPrefab;
    std::vector<WeaponID> loadableWeaponIDs;
    engine::Ref<engine::GameObject> smokePrefab;
    engine::Ref<engine::GameObject> loadEffectPrefab;
    engine::Ref<engine::GameObject> muzzle;
    engine::Ref<engine::GameObject> trigger;
    engine::Ref<engine::GameObject> hammer;
    engine::ResourceRef<engine::AudioClip> fireSound;
    engine::ResourceRef<engine::AudioClip> loadSound;
    double fireInterval = 1.0;
    double lastShotTime = 0.0;
    float ballForce = 700.0f;
    int bossSide = 1;

    static void Reflect(engine::TypeBuilder<BlunderbussWeaponScript>& type);

    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    static void SetLayers(engine::GameObject* object, int layer);
    void AnimateFiring();
    engine::Coroutine AnimateMagnumTrigger();
    engine::Coroutine AnimateMagnumHammer();
    /// The weapon prefab an object was made from, found by its name; null when there is none.
    static engine::GameObject* GetWeaponPrefab(const engine::GameObject& object);

    /// The directions of a shot along the muzzle's up: the centre one, then the fan's two.
    static std::vector<engine::Vector3> ShotDirections(const engine::Vector3& up, bool upgraded);

private:
    bool IsHeld() const;
    void Fire();
    void FireBall(const engine::Vector3& direction, float life);
};

}  // namespace game

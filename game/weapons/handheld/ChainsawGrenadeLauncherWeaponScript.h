#pragma once
// The chainsaw with a grenade launcher on top: it cuts like the chainsaw (started by a button,
// no cord), and while it is held far enough from the boss's head it tilts its muzzle up and
// fires a grenade at every reload.
#include <array>

#include "game/weapons/handheld/ChainsawWeaponScript.h"

namespace game {

class ChainsawGrenadeLauncherWeaponScript : public ChainsawWeaponScript {
    BRAKKEL_COMPONENT(ChainsawGrenadeLauncherWeaponScript, ChainsawWeaponScript)
public:
    /// Sprites of the launcher while it reloads and once it is loaded.
    static constexpr std::string_view kReloadingSprite = "LauncherReloading";
    static constexpr std::string_view kLoadedSprite = "LauncherLoaded";

    std::array<float, 2> reloadTime{0.5f, 0.4f};
    engine::Ref<engine::GameObject> grenadePrefab;
    engine::Ref<engine::Transform> muzzle;
    engine::Ref<engine::GameObject> muzzleFlashPrefab;
    engine::Ref<engine::GameObject> launcherSprite;
    engine::ResourceRef<engine::AudioClip> reloadSound;
    float minShotDistanceSqr = 0.5f;
    float reloadTimer = 0.0f;
    float grenadeSpeed = 250.0f;

    static void Reflect(engine::TypeBuilder<ChainsawGrenadeLauncherWeaponScript>& type);

    void Update() override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;
    void AddBlood() override;

    void doShot();
    engine::Coroutine doReload();

    /// The tool's z turn (degrees) raised toward its muzzle's up for a head SQRDISTANCE away.
    static float TiltedTurn(float turn, float sqrDistance, bool flipped);

protected:
    engine::GameObject* CutEffect() const override;
    bool EffectAtSawOnEnter() const override { return true; }
    void SetBladesRunning(bool running) override;

private:
    /// Squared distance from the tool to the boss's head; negative without a head.
    float SqrDistanceToHead() const;
};

}  // namespace game

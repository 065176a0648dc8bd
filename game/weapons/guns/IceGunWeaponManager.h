#pragma once
// The freeze ray: no bullets. While the finger is down a beam runs from the muzzle toward the
// aim point, and each shot of the gun's fire cycle strikes what the beam touched last: it hurts
// the boss part there and pushes him away from the gun, throws the bodies near the impact aside
// and, on a stage wall, may grow an ice spike.
#include <array>
#include <vector>
#include "engine/base/Color.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class AudioSource;
class Collider;
class LineRenderer;
}  // namespace engine

namespace game {

class IceGunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(IceGunWeaponManager, GunWeaponManager)
public:
    static constexpr float kBeamLength = 10.0f;
    static constexpr float kPushRadius = 0.3f;
    static constexpr float kBossPush = 200.0f;
    /// The child of the impact effect whose emission the retracting reload switches off.
    static constexpr std::string_view kImpactChildName = "Sparks";

    std::array<engine::Ref<engine::GameObject>, 2> impactEffectPrefabs{};
    std::array<engine::Ref<engine::GameObject>, 2> muzzleEffectPrefabs{};
    std::vector<engine::Ref<engine::LineRenderer>> beamRenderers;
    engine::Ref<engine::Transform> aimPoint;
    engine::Ref<engine::Transform> muzzleEffectAnchor;
    engine::Ref<engine::AudioSource> beamAudio;
    ClipRef beamOffSound;
    engine::Ref<engine::GameObject> tintedSprite;
    std::array<engine::Color, 2> tintByLevel{engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, engine::Color{0.0f, 0.0f, 1.0f, 1.0f}};
    engine::Ref<engine::GameObject> spikePrefab;
    std::array<float, 2> beamDamage{1.0f, 1.0f};
    std::array<float, 2> beamCoins{1.0f, 1.5f};
    WoundID beamWound = static_cast<WoundID>(0);
    int beamLayerMask = 0;
    float impactForce = 1000.0f;
    float spikeChance = 0.5f;
    bool beamReady = true;
    bool animatedReload = false;
    engine::Ref<engine::GameObject> impactEffect;
    engine::Ref<engine::GameObject> muzzleEffect;
    engine::Ref<engine::LineRenderer> beam;
    engine::Ref<engine::Collider> lastHitCollider;
    engine::Vector3 lastHitPoint;

    static void Reflect(engine::TypeBuilder<IceGunWeaponManager>& type);

    void Start() override;
    void Update() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void UpdatePSEffects(WeaponLevel level);
    engine::Coroutine reloadAnimation();

    /// What a shot does to what the beam touched last (nothing before the first hit).
    void BeamStrike();

private:
    WeaponLevel shownLevel_ = WeaponLevel::Locked;
    void HideBeam();
    void TraceBeam();
};

}  // namespace game

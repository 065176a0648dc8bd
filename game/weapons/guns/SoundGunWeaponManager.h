#pragma once
// The sonic gun: no projectile. While the finger is down a straight beam, drawn as a ten-point
// line with eight wave segments and an impact at its end, runs from the muzzle; each shot hurts
// the boss part it touched last (makes him cover his ears) and blasts nearby bodies apart. An
// upgraded gun whose shot would knock him out blows his head first (rated edition).
#include <array>
#include <vector>
#include "engine/base/Color.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class AudioSource;
class Collider;
class LineRenderer;
class ParticleEmitter;
}  // namespace engine

namespace game {

class SoundGunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(SoundGunWeaponManager, GunWeaponManager)
public:
    static constexpr int kBeamPoints = 10;
    static constexpr float kBeamLength = 10.0f;
    static constexpr float kPushRadius = 0.3f;
    static constexpr std::string_view kImpactChildName = "Sparks";

    std::vector<engine::Ref<engine::LineRenderer>> levelBeams;
    engine::Ref<engine::Transform> aimPoint;
    engine::Ref<engine::AudioSource> beamLoopSource;
    ClipRef beamStopSound;
    engine::Ref<engine::GameObject> levelTintObject;
    std::array<engine::Color, 2> levelTints{engine::Color{0.0f, 0.0f, 1.0f, 1.0f}, engine::Color{0.0f, 0.0f, 1.0f, 1.0f}};
    std::array<float, 2> levelDamage{1.0f, 1.0f};
    std::array<float, 2> levelCoins{1.0f, 1.5f};
    engine::Ref<engine::Collider> hitCollider;
    engine::Ref<engine::LineRenderer> beam;
    std::array<engine::Vector3, kBeamPoints> beamPoints{};
    std::array<engine::Ref<engine::GameObject>, 2> segmentPrefabs{};
    std::array<engine::Ref<engine::GameObject>, kBeamPoints> segments{};
    std::array<engine::Ref<engine::GameObject>, 2> levelImpactPrefabs{};
    engine::Ref<engine::GameObject> impactEffect;
    engine::Ref<engine::ParticleEmitter> emitter;
    int rayLayerMask = 0;
    WoundID woundKind = static_cast<WoundID>(0);
    float blastForce = 1000.0f;
    bool ready = true;
    bool animateRetract = false;
    engine::Vector3 hitPoint;
    int emitterMaxEmission = 50;
    int emitterMinEmission = 50;

    static void Reflect(engine::TypeBuilder<SoundGunWeaponManager>& type);

    void OnDestroy() override;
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
    void SetEmission(float minimum, float maximum);
    void DestroySegments();
    /// Points 0 and 9 at FROM and TO, the eight between spaced evenly.
    void LayBeam(const engine::Vector3& from, const engine::Vector3& to);
    void TraceBeam();
};

}  // namespace game

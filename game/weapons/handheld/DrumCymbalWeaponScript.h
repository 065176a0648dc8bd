#pragma once
// A pair of cymbals that appear at the touch and clap together once: while they crash, the
// first thing they touch takes the blast (and a boss part the damage); then they open, linger
// and go.
#include <array>

#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class ParticleEmitter;
}

namespace game {

class DrumCymbalWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(DrumCymbalWeaponScript, WeaponScript)
public:
    /// Where each cymbal meets the other, beside the object's centre.
    static constexpr float kClosedOffset = 0.17f;
    static constexpr int kCrashParticles = 15;

    std::array<float, 2> closeTime{0.15f, 0.12f};
    std::array<float, 2> crashTime{0.15f, 0.2f};
    std::array<float, 2> openTime{0.2f, 0.2f};
    std::array<float, 2> lingerTime{0.3f, 0.3f};
    engine::Ref<engine::GameObject> leftCymbal;
    engine::Ref<engine::GameObject> rightCymbal;
    engine::Ref<engine::ParticleEmitter> crashParticles;
    Clips crashSound;
    engine::Vector3 leftCymbalRest;
    engine::Vector3 rightCymbalRest;
    bool isCrashing = false;

    static void Reflect(engine::TypeBuilder<DrumCymbalWeaponScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override { OnTriggerEnter(other); }
    engine::Coroutine HitCycle();
};

}  // namespace game

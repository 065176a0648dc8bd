#pragma once
// The flying saucer: it comes down from above the view, hovers over the boss following him
// sideways, and every ten seconds or at a touch does one thing drawn at random: a tractor beam
// that pulls him up and abducts him for five seconds while shocking him, a beam bomb, or
// (upgraded) a black hole. After its lifetime it finishes what it does and rises away. It rides
// on the main camera.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace engine {
class FixedJoint;
}

namespace game {

class BossScript;
class UFOTractorBeamScript;

class UFOWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(UFOWeaponScript, WeaponScript)
public:
    enum class Action { None, Beam, BlackHole, BeamBomb };
    static constexpr float kBeamTime = 10.0f;
    static constexpr float kBlackHoleTime = 15.0f;
    static constexpr float kBombTime = 1.0f;
    static constexpr float kAbductionTime = 5.0f;
    static constexpr float kCatchRadius = 0.3f;
    static constexpr float kZapInterval = 0.5f;

    engine::Ref<UFOTractorBeamScript> tractorBeam;
    engine::Ref<engine::GameObject> beamBombPrefab;
    engine::Ref<engine::GameObject> blackHolePrefab;
    engine::Ref<engine::GameObject> lights;
    engine::ResourceRef<engine::AudioClip> zapSound;
    engine::Ref<BossScript> boss;
    engine::Ref<engine::FixedJoint> abductionJoint;
    float lifetimeInScene = 30.0f;
    float actionTimer = 0.0f;
    bool isBusy = false;
    bool isBeamCatching = false;
    float autoActionInterval = 10.0f;
    float autoActionTimer = 0.0f;
    float hoverHeight = 0.7f;
    float hoverAmplitude = 0.1f;
    float hoverSpeed = 2.0f;
    float hoverStartTime = 0.0f;
    bool isInPosition = false;

    static void Reflect(engine::TypeBuilder<UFOWeaponScript>& type);

    /// The action a draw R in 0..100 picks at LEVEL.
    static Action ActionFor(float r, int level);
    Action LastAction() const { return lastAction_; }

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void WeaponAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                      TouchType type) override;

    engine::Coroutine AttachToUFO();
    engine::Coroutine runLights();
    engine::Coroutine MoveUFOtoScreen();
    engine::Coroutine DestroyUFOSoon();

private:
    void Drop(engine::GameObject* prefab);

    Action lastAction_ = Action::None;
};

}  // namespace game

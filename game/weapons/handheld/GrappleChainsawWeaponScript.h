#pragma once
// The grapple chainsaw: its round saw blade (a separate trigger) does the cutting while the blades
// run, and held a second at a middle distance from the boss's head it shoots its hook on a rope
// at the head; the hook grabs the part it meets and pulls it along when it springs back.
#include "game/weapons/handheld/ChainsawWeaponScript.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class GrappleChainsawHookScript;

class GrappleChainsawWeaponScript : public ChainsawWeaponScript {
    BRAKKEL_COMPONENT(GrappleChainsawWeaponScript, ChainsawWeaponScript)
public:
    static constexpr std::string_view kCleanBladeSprite = "GrappleSawBlade";
    static constexpr std::string_view kHookSprite = "GrappleHook";
    /// Seconds a blood stage stays on the blade after the last one.
    static constexpr int kBloodClearTime = 15;

    engine::Ref<engine::GameObject> hookHome;
    engine::Ref<engine::GameObject> hook;
    engine::Ref<engine::GameObject> saw;
    engine::Ref<engine::GameObject> rope;
    engine::ResourceRef<engine::AudioClip> grappleSound;
    engine::Ref<engine::GameObject> bladeSpriteObject;
    float grappleArmDelay = 1.0f;
    bool grappleArmed = false;
    bool isGrappling = false;
    float hookStayTime = 1.0f;
    float minGrappleDistance = 0.8f;
    float maxGrappleDistance = 2.5f;
    double grappleCheckInterval = 0.2;
    double lastGrappleCheckTime = 0.0;
    int bloodClearCount = 0;

    static void Reflect(engine::TypeBuilder<GrappleChainsawWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnDragBegin() override;
    void OnDragEnd() override;
    /// The body hits like any held weapon; the cutting is the saw's.
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnCollisionStay(const engine::Collision& contact) override;
    void AddBlood() override;
    void publicRunHitCoolDownTimer();

    engine::Coroutine revUpGrappleEnum();
    engine::Coroutine grappleRevDownEnum(float time);
    engine::Coroutine grappleLaunch(engine::Vector3 target);
    engine::Coroutine undoBlood();

protected:
    void SetBladesRunning(bool running) override;

private:
    GrappleChainsawHookScript* Hook() const;
    /// The hook back on the saw, the rope in, and the next shot allowed.
    void BringHookHome();
    void ShowHookSprite() const;
    /// Cancels every pending timer of the saw and starts the ones it must keep again.
    void RestartTimers();
};

}  // namespace game

#pragma once
// Santa's sleigh in flight: it crashes with a blast and a shake on the first boss part it meets,
// or on a wall once armed (wallArmDelay after its first wall contact, the wall it came in through).
// A waving Santa rocks his arm to and fro for as long as the sleigh flies.
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class SantaSleighWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(SantaSleighWeaponScript, WeaponScript)
public:
    engine::Ref<engine::GameObject> santaFigure;
    engine::Ref<engine::GameObject> wavingSantaFigure;
    engine::Ref<engine::GameObject> wavingArm;
    engine::ResourceRef<engine::AudioClip> waveSound;
    float waveStepTime = 0.2f;
    float waveAngle = 15.0f;
    float wallArmDelay = 0.4f;
    bool hasHitBoss = false;
    bool hasHitWall = false;
    bool isWallArmed = false;
    bool isWallTimerStarted = false;

    static void Reflect(engine::TypeBuilder<SantaSleighWeaponScript>& type);

    bool HasWavingSanta() const { return waving_; }

    void OnTriggerEnter(engine::Collider& other) override;
    virtual void enableWavingSanta();
    engine::Coroutine WaveRight(float wait);
    engine::Coroutine WaveLeft(float wait);
    engine::Coroutine StartWallCollideTimer();

private:
    void Crash(engine::GameObject* effect, engine::Collider& touched);
    engine::Coroutine Wave(float wait, float angle, const char* next);

    bool waving_ = false;
};

}  // namespace game

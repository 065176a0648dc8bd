#pragma once
// A particle system: emits at a rate while playing and emission is on, from a cone around the
// object's forward axis, each particle starting with the start speed, size, colour and lifetime.

#include "engine/render/ParticleRendererBase.h"

namespace engine {

class ParticleSystem : public ParticleRendererBase {
    BRAKKEL_COMPONENT(ParticleSystem, ParticleRendererBase)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<ParticleSystem>& type);

    ParticleSystem();

    /// Length of one emission cycle, seconds; the system stops emitting after it unless looping.
    float duration = 5.0f;
    bool loop = true;
    /// Seconds each particle lives.
    float startLifetime = 5.0f;
    /// Initial speed along the emission direction, world units per second.
    float startSpeed = 5.0f;
    /// Initial edge length, world units.
    float startSize = 1.0f;
    Color startColor = Color::white;
    /// Initial roll, degrees.
    float startRotation = 0.0f;
    /// Particles per second while emitting.
    float emissionRate = 10.0f;
    /// Emission switch; particles alive keep living when it is off.
    bool enableEmission = true;
    /// Multiplies the world's gravity (-9.81 along y) acting on particles.
    float gravityModifier = 0.0f;
    /// Half-angle of the emission cone around the forward axis, degrees (0: a straight jet).
    float coneAngle = 25.0f;
    /// Radius of the disc particles start from, world units.
    float coneRadius = 0.0f;
    /// Starts playing as soon as the system is created.
    bool playOnAwake = true;

    void Play();
    /// Stops emitting; live particles run out their lives.
    void Stop();
    /// Stops and removes every particle.
    void Clear();
    /// Emits COUNT particles at once, playing or not.
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    /// True while playing and emitting.
    bool isEmitting() const { return playing_ && enableEmission; }
    /// True while playing or while any particle is alive.
    bool IsAlive() const { return playing_ || particleCount() > 0; }
    /// Seconds into the current cycle.
    float time() const { return time_; }

    void Advance(float dt) override;
    /// Starts playing when playOnAwake is set.
    void Awake() override;

private:
    void EmitOne();

    bool playing_ = false;
    float time_ = 0.0f;
    float pending_ = 0.0f;

};

}  // namespace engine

#pragma once
// The older particle emitter: emits while its emit flag is on, a random count per second between
// the minimum and maximum emission, with random sizes and lifetimes between bounds, and
// velocities made of world, local and random parts. Its colour animation (five colours over
// each particle's life) is switched with doesAnimateColor.

#include <array>

#include "engine/render/ParticleRendererBase.h"

namespace engine {

class ParticleEmitter : public ParticleRendererBase {
    BRAKKEL_COMPONENT(ParticleEmitter, ParticleRendererBase)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<ParticleEmitter>& type);

    /// Emission switch.
    bool emit = true;
    /// Particles per second, drawn between the two each second.
    float minEmission = 50.0f;
    float maxEmission = 50.0f;
    /// Edge length bounds, world units.
    float minSize = 0.1f;
    float maxSize = 0.1f;
    /// Lifetime bounds, seconds.
    float minEnergy = 3.0f;
    float maxEnergy = 3.0f;
    /// Starting velocity in world axes, in the object's axes, and a random part (per axis,
    /// -value..value), world units per second.
    Vector3 worldVelocity;
    Vector3 localVelocity;
    Vector3 rndVelocity;
    /// Roll speed and its random part, degrees per second.
    float angularVelocity = 0.0f;
    float rndAngularVelocity = 0.0f;
    /// Random starting roll.
    bool rndRotation = false;
    /// Size of the box particles start in, world units, around the object.
    Vector3 ellipsoid;
    /// Colour animation over each particle's life.
    bool doesAnimateColor = false;
    std::array<Color, 5> colorAnimation{Color::white, Color::white, Color::white, Color::white, Color::white};
    /// Added to particle velocities every second, world units per s².
    Vector3 force;

    /// Emits a number between the minimum and maximum emission at once.
    void Emit();
    /// Emits COUNT particles at once.
    void Emit(int count);

    void Advance(float dt) override;

protected:
    Color ColorOverLife(const Particle& particle) const override;

private:
    void EmitOne();

    float pending_ = 0.0f;

};

}  // namespace engine

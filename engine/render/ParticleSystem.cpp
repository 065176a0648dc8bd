/*
 * Emits particles from a cone at a steady rate while playing, using the base class to store, move
 * and draw them. Play, Stop and Clear switch the playing state, and Advance moves live particles
 * whether or not it is on. While playing, Advance also runs the cycle clock, emits whole particles
 * from the fraction in pending_, and ends or wraps the cycle.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"

namespace engine {

ParticleSystem::ParticleSystem() { playing_ = playOnAwake; }

// Has no effect while already playing, so repeated calls don't restart the cycle. After a stop,
// the clock and the pending fraction start from zero.
void ParticleSystem::Play() {
    if (!playing_) {
        playing_ = true;
        time_ = 0.0f;
        pending_ = 0.0f;
    }
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() {
    playing_ = false;
    ClearParticles();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    ParticleRandom& rng = random();
    // A direction inside the cone around local +z.
    const float maxAngle = std::clamp(coneAngle, 0.0f, 90.0f) * Mathf::Deg2Rad;
    // Drawing the cosine evenly spreads directions evenly over the cone's cap rather than crowding
    // them at the axis. With a 90 degree cone, a draw of 0.5 gives acos(0.5), a tilt of 60
    // degrees.
    const float tilt = std::acos(1.0f - rng.value() * (1.0f - std::cos(maxAngle)));
    const float spin = rng.value() * 2.0f * Mathf::PI;
    const Vector3 localDirection{std::sin(tilt) * std::cos(spin), std::sin(tilt) * std::sin(spin), std::cos(tilt)};
    // The square root spreads starting points evenly over the disc: a draw of 0.25 gives half the
    // radius. The spin is shared with the direction, so particles lean outward from where they
    // start.
    const float radius = coneRadius * std::sqrt(rng.value());
    const Vector3 localStart{radius * std::cos(spin), radius * std::sin(spin), 0.0f};
    Particle p;
    if (worldSpace) {
        p.position = localToWorld.MultiplyPoint3x4(localStart);
        // Normalising after the transform keeps the object's scale from changing the start speed.
        p.velocity = localToWorld.MultiplyVector(localDirection).normalized() * startSpeed;
    } else {
        p.position = localStart;
        p.velocity = localDirection * startSpeed;
    }
    p.size = startSize;
    p.startLifetime = p.remainingLifetime = startLifetime;
    p.rotation = startRotation;
    p.color = p.startColor = startColor;
    Spawn(p);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    // Runs before emission, so new particles aren't aged in the step that creates them.
    Simulate(dt, Vector3{0.0f, -9.81f, 0.0f} * gravityModifier);
    if (!playing_) {
        return;
    }
    time_ += dt;
    if (enableEmission && emissionRate > 0.0f) {
        pending_ += emissionRate * dt;
        while (pending_ >= 1.0f) {
            pending_ -= 1.0f;
            EmitOne();
        }
    }
    // Checked after emission, so the step that ends the cycle still emits. When looping, the
    // overshoot is kept: 5.2 s into a 5 s cycle becomes 0.2. A zero duration wraps by 1 instead,
    // as fmod by zero gives NaN.
    if (time_ >= duration) {
        if (loop) {
            time_ = std::fmod(time_, duration > 0.0f ? duration : 1.0f);
        } else {
            playing_ = false;
        }
    }
}

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& type) {
    type.Field("duration", &ParticleSystem::duration)
        .Field("loop", &ParticleSystem::loop)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("startRotation", &ParticleSystem::startRotation)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("enableEmission", &ParticleSystem::enableEmission)
        .Field("gravityModifier", &ParticleSystem::gravityModifier)
        .Field("coneAngle", &ParticleSystem::coneAngle)
        .Field("coneRadius", &ParticleSystem::coneRadius)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("texture", &ParticleSystem::textureAsset);
}

void ParticleSystem::Awake() {
    ParticleRendererBase::Awake();
    // Read again here because fields may have changed since the constructor used the default.
    playing_ = playOnAwake;
    time_ = 0.0f;
}

}  // namespace engine

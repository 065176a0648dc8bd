/*
 * Creates particles with randomised position, velocity, size, lifetime and roll, and leaves their
 * storage, motion and removal to the base class. Advance moves the existing particles first, then
 * adds this step's share of new ones, carrying fractions over in pending_. The Emit overloads
 * create particles at once, regardless of the emit flag and without touching that fraction. The
 * base class calls back into ColorOverLife while simulating, so the colour follows each particle's
 * age.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

void ParticleEmitter::Emit() {
    Emit(static_cast<int>(std::lround(random().Range(minEmission, maxEmission))));
}

void ParticleEmitter::Emit(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleEmitter::EmitOne() {
    ParticleRandom& rng = random();
    // Each axis spans half the ellipsoid size either way, so a size of 2 gives offsets from -1 to
    // 1.
    const Vector3 offset{rng.Range(-0.5f, 0.5f) * ellipsoid.x, rng.Range(-0.5f, 0.5f) * ellipsoid.y,
                         rng.Range(-0.5f, 0.5f) * ellipsoid.z};
    const Vector3 randomPart{rng.Range(-1.0f, 1.0f) * rndVelocity.x, rng.Range(-1.0f, 1.0f) * rndVelocity.y,
                             rng.Range(-1.0f, 1.0f) * rndVelocity.z};
    Particle p;
    if (worldSpace) {
        p.position = localToWorld.MultiplyPoint3x4(offset);
        p.velocity = worldVelocity + localToWorld.MultiplyVector(localVelocity) + randomPart;
    } else {
        p.position = offset;
        p.velocity = worldVelocity + localVelocity + randomPart;
    }
    p.size = rng.Range(minSize, maxSize);
    // The floor keeps a new particle alive even when both bounds are zero, and keeps the age
    // division in ColorOverLife away from zero.
    p.startLifetime = p.remainingLifetime = std::max(0.001f, rng.Range(minEnergy, maxEnergy));
    p.rotation = rndRotation ? rng.Range(0.0f, 360.0f) : 0.0f;
    p.angularVelocity = angularVelocity + rng.Range(-1.0f, 1.0f) * rndAngularVelocity;
    p.startColor = Color::white;
    // Needs the lifetimes and the start colour, so it comes after both are set.
    p.color = ColorOverLife(p);
    Spawn(p);
}

Color ParticleEmitter::ColorOverLife(const Particle& particle) const {
    if (!doesAnimateColor) {
        return particle.startColor;
    }
    const float age = particle.startLifetime > 0.0f ? 1.0f - particle.remainingLifetime / particle.startLifetime : 1.0f;
    // Five colours make four equal spans. At age 0.6 the position is 2.4, which blends entries 2
    // and 3 by 0.4. At age 1 the position is 4, and capping the index at 3 gives entry 4 in full
    // without reading past the array.
    const float position = std::clamp(age, 0.0f, 1.0f) * 4.0f;
    const int index = std::min(3, static_cast<int>(position));
    return Color::Lerp(colorAnimation[static_cast<std::size_t>(index)],
                       colorAnimation[static_cast<std::size_t>(index + 1)], position - static_cast<float>(index));
}

void ParticleEmitter::Advance(float dt) {
    if (dt <= 0.0f) {
        return;
    }
    Simulate(dt, force);
    if (!emit) {
        // Dropping the fraction means that switching emission back on starts from zero.
        pending_ = 0.0f;
        return;
    }
    // The rate is drawn anew on every call. At 50 per second and a step of 0.03 s, 1.5 is added:
    // one particle is emitted and 0.5 waits for the next step.
    pending_ += random().Range(minEmission, maxEmission) * dt;
    while (pending_ >= 1.0f) {
        pending_ -= 1.0f;
        EmitOne();
    }
}

void ParticleEmitter::Reflect(TypeBuilder<ParticleEmitter>& type) {
    type.Field("emit", &ParticleEmitter::emit)
        .Field("minEmission", &ParticleEmitter::minEmission)
        .Field("maxEmission", &ParticleEmitter::maxEmission)
        .Field("minSize", &ParticleEmitter::minSize)
        .Field("maxSize", &ParticleEmitter::maxSize)
        .Field("minEnergy", &ParticleEmitter::minEnergy)
        .Field("maxEnergy", &ParticleEmitter::maxEnergy)
        .Field("worldVelocity", &ParticleEmitter::worldVelocity)
        .Field("localVelocity", &ParticleEmitter::localVelocity)
        .Field("rndVelocity", &ParticleEmitter::rndVelocity)
        .Field("angularVelocity", &ParticleEmitter::angularVelocity)
        .Field("rndAngularVelocity", &ParticleEmitter::rndAngularVelocity)
        .Field("rndRotation", &ParticleEmitter::rndRotation)
        .Field("ellipsoid", &ParticleEmitter::ellipsoid)
        .Field("doesAnimateColor", &ParticleEmitter::doesAnimateColor)
        .Field("colorAnimation", &ParticleEmitter::colorAnimation)
        .Field("force", &ParticleEmitter::force)
        .Field("maxParticles", &ParticleEmitter::maxParticles)
        .Field("worldSpace", &ParticleEmitter::worldSpace)
        .Field("texture", &ParticleEmitter::textureAsset);
}

}  // namespace engine

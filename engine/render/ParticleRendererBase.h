#pragma once
// Shared part of particle systems and the older emitter: the live particles, their motion and
// ageing, and drawing them as camera-facing textured squares.

#include <memory>
#include <vector>

#include "engine/render/Particle.h"
#include "engine/render/ParticleRandom.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class Texture;

class ParticleRendererBase : public Renderer {
    BRAKKEL_COMPONENT(ParticleRendererBase, Renderer)

public:
    ParticleRendererBase();

    /// Particle picture (white, tinted by each particle's colour); a soft dot when null.
    std::shared_ptr<Texture> texture;
    /// True: particles move in world space and stay behind when the object moves.
    bool worldSpace = true;
    /// Upper bound of live particles; emission beyond it is dropped.
    int maxParticles = 1000;
    /// Set by prefabs: the particle picture used from Awake.
    ResourceRef<Texture> textureAsset;

    void Awake() override;

    int particleCount() const { return static_cast<int>(particles_.size()); }
    /// Copies of the live particles (positions in the simulation space).
    std::vector<Particle> GetParticles() const { return particles_; }
    /// Replaces the live particles; those with no lifetime left are dropped.
    void SetParticles(std::vector<Particle> particles);
    /// Removes every live particle.
    void ClearParticles() { particles_.clear(); }

    void Draw(RenderContext& context) const override;

protected:
    /// Ages, moves and removes particles; GRAVITY is added to velocities, world units per s².
    void Simulate(float dt, const Vector3& gravity);
    /// Adds a particle unless the maximum is reached.
    void Spawn(const Particle& particle);
    /// Per-particle colour over its life (none by default).
    virtual Color ColorOverLife(const Particle& particle) const;
    ParticleRandom& random() { return random_; }

private:
    std::vector<Particle> particles_;
    ParticleRandom random_;
};

}  // namespace engine

/*
 * Tests particles, lines and trails by calling Advance by hand, without a scene or a picture. Time
 * moves in steps of 0.02 s, which makes counts, ages and positions predictable. Simulate accepts
 * any Renderer and so drives both the ParticleSystem and the older-style ParticleEmitter.
 */
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

void Simulate(Renderer& renderer, float seconds) {
    // The small slack keeps rounding in the summed t from adding a step: 0.4 s should give 20
    // steps, not 21.
    for (float t = 0.0f; t < seconds - 1e-6f; t += 0.02f) {
        renderer.Advance(0.02f);
    }
}

TEST(ParticleSystem, EmitsAtItsRateAndDiesOutAfterStop) {
    ParticleSystem system;
    system.emissionRate = 50.0f;
    system.startLifetime = 0.5f;
    system.Play();
    Simulate(system, 0.4f);
    // 50 a second for 0.4 s makes 20, and none has reached its 0.5 s lifetime yet.
    EXPECT_EQ(system.particleCount(), 20);
    EXPECT_TRUE(system.isEmitting());
    system.enableEmission = false;
    Simulate(system, 0.2f);
    EXPECT_LT(system.particleCount(), 20);  // the oldest died, none were added
    // Emission is enabled again so that Stop alone has to end it. Living particles stay until
    // their lifetime runs out, which the 0.6 s below cover.
    system.enableEmission = true;
    system.Stop();
    EXPECT_TRUE(system.IsAlive());
    Simulate(system, 0.6f);
    EXPECT_EQ(system.particleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
    system.Emit(30);  // works while stopped
    EXPECT_EQ(system.particleCount(), 30);
    system.Clear();
    EXPECT_FALSE(system.IsAlive());
}

// With loop off, playing ends after 0.3 s, while particles already emitted live on and can still
// be inspected.
TEST(ParticleSystem, StartValuesAndOneShotDuration) {
    ParticleSystem system;
    system.loop = false;
    system.duration = 0.3f;
    system.emissionRate = 100.0f;
    system.startSpeed = 2.0f;
    system.startSize = 0.25f;
    system.startColor = Color::red;
    system.coneAngle = 0.0f;  // straight along +z
    system.Play();
    Simulate(system, 0.5f);
    EXPECT_FALSE(system.isPlaying());
    const auto particles = system.GetParticles();
    // Also guards the front() call below, which needs at least one particle.
    ASSERT_FALSE(particles.empty());
    for (const Particle& p : particles) {
        EXPECT_FLOAT_EQ(p.size, 0.25f);
        EXPECT_EQ(p.color, Color::red);
        EXPECT_NEAR(p.velocity.z, 2.0f, 1e-4f);
    }
    // Particles handed back with no life left are dropped.
    auto edited = particles;
    edited.front().remainingLifetime = 0.0f;
    system.SetParticles(edited);
    EXPECT_EQ(system.particleCount(), static_cast<int>(particles.size()) - 1);
}

TEST(ParticleEmitter, EmitFlagBoundsAndColourAnimation) {
    ParticleEmitter emitter;
    emitter.minEmission = 10.0f;
    emitter.maxEmission = 10.0f;
    // Equal minimum and maximum take the chance out of rate and lifetime; only the size still
    // varies.
    emitter.minEnergy = emitter.maxEnergy = 1.0f;
    emitter.minSize = 0.1f;
    emitter.maxSize = 0.3f;
    emitter.emit = false;
    Simulate(emitter, 1.0f);
    EXPECT_EQ(emitter.particleCount(), 0);
    emitter.emit = true;
    Simulate(emitter, 1.0f);
    // After one second the first particles expire as new ones arrive, so the count may be off by
    // one.
    EXPECT_NEAR(emitter.particleCount(), 10, 1);
    for (const Particle& p : emitter.GetParticles()) {
        EXPECT_GE(p.size, 0.1f);
        EXPECT_LE(p.size, 0.3f);
    }
    emitter.emit = false;
    // Leaves the emitter empty and switched off, so front() below is the one particle from
    // Emit(1).
    emitter.ClearParticles();
    emitter.doesAnimateColor = true;
    emitter.colorAnimation = {Color::red, Color::red, Color::blue, Color::blue, Color::blue};
    emitter.localVelocity = {0.0f, 1.0f, 0.0f};
    emitter.Emit(1);
    EXPECT_EQ(emitter.GetParticles().front().color, Color::red);
    // Five colours span the lifetime, so half of it falls on index 0.5 * 4 = 2. At one unit a
    // second the particle has also risen by 0.5.
    emitter.Advance(0.5f);  // halfway through life: the third colour
    EXPECT_EQ(emitter.GetParticles().front().color, Color::blue);
    EXPECT_NEAR(emitter.GetParticles().front().position.y, 0.5f, 1e-4f);
}

TEST(LineAndTrail, PointsAreCheckedAndTrailPointsExpire) {
    LineRenderer line;
    line.SetVertexCount(2);
    line.SetPosition(1, {1.0f, 2.0f, 0.0f});
    line.SetPosition(2, {9.0f, 9.0f, 9.0f});  // outside: ignored
    line.SetPosition(-1, {9.0f, 9.0f, 9.0f});
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.GetPosition(1), Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(line.GetPosition(5), Vector3::zero);
    line.SetVertexCount(-3);
    EXPECT_EQ(line.positionCount(), 0);

    TrailRenderer trail;
    trail.time = 0.09f;
    for (int i = 0; i < 10; ++i) {
        trail.SetPosition({0.1f * static_cast<float>(i), 0.0f, 0.0f});
        trail.Advance(0.02f);
    }
    // The points left are 0, 0.02, 0.04, 0.06 and 0.08 s old. The limit of 0.09 lies between two
    // steps, so rounding cannot change the count.
    EXPECT_EQ(trail.pointCount(), 5);  // points older than 0.09 s are gone
    trail.Advance(0.02f);              // standing still adds nothing
    EXPECT_EQ(trail.pointCount(), 4);
}

}  // namespace
}  // namespace engine

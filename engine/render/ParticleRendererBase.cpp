/*
 * Owns the live particles and does the work its derived emitters share: storing, ageing, moving
 * and drawing. Derived classes add particles through Spawn and call Simulate from their own
 * Advance. Simulate refreshes each particle's colour through the virtual ColorOverLife, and Draw
 * uses that stored colour. Positions are in world or local space depending on worldSpace, which
 * Draw reads to choose the matching matrix.
 */
#include "engine/render/ParticleRendererBase.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

// A white dot with a soft edge, made once.
std::shared_ptr<Texture> SoftDot() {
    static const std::shared_ptr<Texture> dot = [] {
        constexpr int kSize = 32;
        Image image(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                // Pixel centres are mapped to -1..1, so the distance d is 0 in the middle and 1 at
                // the edge.
                const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
                const float d = std::sqrt(dx * dx + dy * dy);
                // Opaque up to half the radius, then fading to nothing at the rim: d = 0.75 gives
                // 0.5, stored as 127.
                const float alpha = std::clamp((1.0f - d) * 2.0f, 0.0f, 1.0f);
                image.SetPixel(x, y, Rgba8{255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)});
            }
        }
        auto texture = Texture::FromImage(image);
        texture->name = "particle dot";
        return texture;
    }();
    return dot;
}

}  // namespace

ParticleRendererBase::ParticleRendererBase() : random_(ParticleRandom::Next()) {}

void ParticleRendererBase::SetParticles(std::vector<Particle> particles) {
    // Expired particles go first so they don't take up places under the limit. If too many remain,
    // the earliest in the list are kept.
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                    particles.end());
    if (static_cast<int>(particles.size()) > maxParticles) {
        particles.resize(static_cast<std::size_t>(std::max(0, maxParticles)));
    }
    particles_ = std::move(particles);
}

void ParticleRendererBase::Spawn(const Particle& particle) {
    if (static_cast<int>(particles_.size()) < maxParticles) {
        particles_.push_back(particle);
    }
}

Color ParticleRendererBase::ColorOverLife(const Particle& particle) const { return particle.startColor; }

// The lifetime drops before the colour is computed, so the colour matches the new age. Velocity
// changes before position, so gravity already affects this step's movement. Expired particles are
// removed after the loop, and the survivors keep their order.
void ParticleRendererBase::Simulate(float dt, const Vector3& gravity) {
    if (dt <= 0.0f) {
        return;
    }
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
        p.color = ColorOverLife(p);
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
}

void ParticleRendererBase::Draw(RenderContext& context) const {
    if (particles_.empty()) {
        return;
    }
    // The raw pointer to the dot stays valid because the static inside SoftDot keeps a reference.
    Texture* picture = texture != nullptr ? texture.get() : SoftDot().get();
    const Matrix4x4 toPixels = worldSpace ? context.worldToPixels() : context.LocalToPixels(localToWorld);
    const float pixelsPerUnit = context.pixelsPerUnit();
    // Kept between calls so its storage is reused; it must be cleared before each fill.
    thread_local std::vector<SDL_Vertex> vertices;
    vertices.clear();
    for (const Particle& p : particles_) {
        if (p.color.a <= 0.0f) {
            continue;
        }
        const SDL_Vertex centre = RenderContext::Vertex3(toPixels, p.position, RenderContext::ToSdl(p.color));
        // The size is scaled by the camera only, so the object's own scale doesn't change it. At
        // 60 pixels per unit, a size of 0.1 gives a half edge of 3 pixels.
        const float half = p.size * 0.5f * pixelsPerUnit;
        const float radians = p.rotation * Mathf::Deg2Rad;
        const float c = std::cos(radians) * half;
        const float s = std::sin(radians) * half;
        // Corners of a square rolled by the particle's rotation (screen y runs down).
        const float corners[4][4] = {{-c + s, c + s, 0.0f, 1.0f}, {c + s, c - s, 1.0f, 1.0f},
                                     {c - s, -c - s, 1.0f, 0.0f}, {-c - s, -c + s, 0.0f, 0.0f}};
        for (const auto& corner : corners) {
            SDL_Vertex v = centre;
            v.position.x += corner[0];
            v.position.y += corner[1];
            v.tex_coord.x = corner[2];
            v.tex_coord.y = corner[3];
            vertices.push_back(v);
        }
    }
    context.canvas().AddQuads(picture, vertices.data(), static_cast<int>(vertices.size()));
}

void ParticleRendererBase::Awake() {
    Renderer::Awake();
    // A texture already set by code is kept; the prefab's is only used when there is none.
    if (texture == nullptr && textureAsset) {
        texture = textureAsset.shared();
    }
}

}  // namespace engine

#pragma once
// Anything a camera draws: sprites, text, lines, particles, meshes. Each keeps its world
// placement (kept in step with its object's transform), a layer for camera culling and an
// enabled switch. A render world draws them back to front by their depth in front of the camera.
// On an object, a renderer joins the main render world while the object is active and takes its
// placement and layer from the object; one made on its own (tools, tests) is placed by hand.

#include <cstdint>

#include "engine/base/Matrix4x4.h"
#include "engine/base/Vector3.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class RenderContext;
class RenderWorld;

class Renderer : public Component {
    BRAKKEL_COMPONENT(Renderer, Component)

public:
    Renderer() = default;
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Drawn only when true.
    bool enabled = true;
    /// Layer 0..31, tested against each camera's culling mask.
    int layer = 0;
    /// Breaks ties between renderers at the same depth: higher draws later (on top).
    int sortingOrder = 0;
    /// Local to world placement. An attached renderer takes it from its transform (a hand-made
    /// change through SetPosition lasts until the next sync).
    Matrix4x4 localToWorld = Matrix4x4::identity;

    /// World position used to sort by depth (the placement's origin by default).
    virtual Vector3 sortPosition() const;
    /// Adds this renderer's geometry for the camera of CONTEXT.
    virtual void Draw(RenderContext& context) const = 0;
    /// Advances animation by DT seconds of game time (particles, trails, frame animations).
    virtual void Advance(float dt);

    void SetPosition(const Vector3& position);
    Vector3 position() const;

    /// True once attached to an object (its transform then places the renderer).
    bool attached() const { return attached_; }
    /// Copies the object's placement and layer (nothing when standalone).
    void SyncWithObject();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(TypeBuilder<Renderer>& type);

private:
    friend class RenderWorld;
    RenderWorld* world_ = nullptr;
    bool attached_ = false;
    // The transform's pose version localToWorld was last copied at: a sync copies the matrix
    // only when the pose moved (hundreds of renderers stand still most frames).
    std::uint64_t syncedPose_ = UINT64_MAX;
};

}  // namespace engine

/*
 * Links a renderer's placement, layer and world membership to its object. Enabling joins the main
 * world and disabling leaves whichever world holds it, while syncs copy the matrix only when the
 * transform's pose version has changed.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"

namespace engine {

Renderer::~Renderer() {
    if (world_ != nullptr) {
        world_->Remove(this);
    }
}

void Renderer::Reflect(TypeBuilder<Renderer>& type) {
    type.Field("enabled", &Renderer::enabled).Field("sortingOrder", &Renderer::sortingOrder);
}

void Renderer::Awake() {
    attached_ = true;
    SyncWithObject();
}

void Renderer::OnEnable() { RenderWorld::Main().Add(this); }

void Renderer::OnDisable() {
    if (world_ != nullptr) {
        world_->Remove(this);
    }
}

void Renderer::SyncWithObject() {
    if (!attached_) return;
    const Transform& t = transform();
    if (t.poseVersion() != syncedPose_) {
        localToWorld = t.localToWorldMatrix();
        syncedPose_ = t.poseVersion();
    }
    // Copied on every sync, because the pose version is compared for the matrix alone.
    layer = gameObject().layer();
}

Vector3 Renderer::sortPosition() const { return position(); }

void Renderer::Advance(float /*dt*/) {}

void Renderer::SetPosition(const Vector3& p) {
    // Forgets the copied pose, so the next sync of an attached renderer restores the transform's
    // matrix even if the object stood still.
    syncedPose_ = UINT64_MAX;
    localToWorld(0, 3) = p.x;
    localToWorld(1, 3) = p.y;
    localToWorld(2, 3) = p.z;
}

Vector3 Renderer::position() const { return {localToWorld(0, 3), localToWorld(1, 3), localToWorld(2, 3)}; }

}  // namespace engine

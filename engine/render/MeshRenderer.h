#pragma once
// A flat mesh drawn with a material: a unit quad in the object's x-y plane, or the built-in
// 10 x 10 plane lying in its x-z plane (a photo plane or the custom face turned to the camera).
// The material's main texture, colour and main-texture offset and scale apply.

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class Material;

class MeshRenderer : public Renderer {
    BRAKKEL_COMPONENT(MeshRenderer, Renderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<MeshRenderer>& type);

    /// The 10 x 10 plane in the x-z plane instead of the unit quad.
    bool plane = false;
    /// Materials of the mesh; the first one draws it.
    std::vector<std::shared_ptr<Material>> materials;

    /// The first material, created on first use so a runtime texture can be set on it.
    Material& material();
    void SetMaterial(std::shared_ptr<Material> material);

    /// Set by prefabs: the materials used from Awake.
    std::vector<ResourceRef<Material>> materialAssets;
    void Awake() override;

    void Draw(RenderContext& context) const override;

};

}  // namespace engine

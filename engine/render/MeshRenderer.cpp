/*
 * Draws one textured, tinted quad from the first entry of the material list. Awake fills that list
 * from the prefab's assets, and code can fill or replace it through the material accessors. Draw
 * then turns four local corners into canvas pixels and hands them to the canvas, drawing nothing
 * while the first material is missing.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

// A null first entry is treated like an empty list: the whole list is replaced by one default
// material, dropping later entries.
Material& MeshRenderer::material() {
    if (materials.empty() || materials.front() == nullptr) {
        materials.assign(1, std::make_shared<Material>());
    }
    return *materials.front();
}

void MeshRenderer::SetMaterial(std::shared_ptr<Material> m) {
    if (materials.empty()) {
        materials.push_back(std::move(m));
    } else {
        materials.front() = std::move(m);
    }
}

void MeshRenderer::Draw(RenderContext& context) const {
    if (materials.empty() || materials.front() == nullptr) {
        return;
    }
    const Material& m = *materials.front();
    const Color tint = m.color();
    if (tint.a <= 0.0f) {
        return;
    }
    const Matrix4x4 toPixels = context.LocalToPixels(localToWorld);
    const SDL_Color c = RenderContext::ToSdl(tint);
    const Vector2 offset = m.mainTextureOffset();
    const Vector2 tiling = m.mainTextureScale();
    // Corners bottom-left, bottom-right, top-right, top-left with their texture coordinates
    // (v up, turned into the texture's downward rows below).
    Vector3 corners[4];
    if (!plane) {
        corners[0] = {-0.5f, -0.5f, 0.0f};
        corners[1] = {0.5f, -0.5f, 0.0f};
        corners[2] = {0.5f, 0.5f, 0.0f};
        corners[3] = {-0.5f, 0.5f, 0.0f};
    } else {
        corners[0] = {-5.0f, 0.0f, -5.0f};
        corners[1] = {5.0f, 0.0f, -5.0f};
        corners[2] = {5.0f, 0.0f, 5.0f};
        corners[3] = {-5.0f, 0.0f, 5.0f};
    }
    const float uvs[4][2] = {{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 1.0f}};
    SDL_Vertex quad[4];
    for (int i = 0; i < 4; ++i) {
        quad[i] = RenderContext::Vertex3(toPixels, corners[i], c);
        quad[i].tex_coord.x = uvs[i][0] * tiling.x + offset.x;
        // Tiling applies before the offset, then v is flipped. With tiling 0.5 and offset 0.5, the
        // bottom corners get v = 1 - 0.5 = 0.5 and the top ones 1 - 1 = 0.
        quad[i].tex_coord.y = 1.0f - (uvs[i][1] * tiling.y + offset.y);
    }
    context.canvas().AddQuads(m.mainTexture.get(), quad, 4);
}

// The prefab field "materials" fills the asset list, not the runtime list of the same name.
void MeshRenderer::Reflect(TypeBuilder<MeshRenderer>& type) {
    type.Field("plane", &MeshRenderer::plane).Field("materials", &MeshRenderer::materialAssets);
}

void MeshRenderer::Awake() {
    Renderer::Awake();
    // Materials set before Awake win over the prefab's. A missing asset becomes a null entry, so
    // positions still match the asset list.
    if (materials.empty()) {
        for (const auto& asset : materialAssets) {
            // Each renderer gets its own copy, so setting a runtime texture changes only it.
            materials.push_back(asset ? std::make_shared<Material>(*asset.get()) : nullptr);
        }
    }
}

}  // namespace engine

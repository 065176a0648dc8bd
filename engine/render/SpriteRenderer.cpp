/*
 * Shows one sprite of a shared collection as a tinted quad. The SetSprite overloads check an id
 * before storing it, while a prefab writes the id field directly, which is why Awake looks at it
 * again. CurrentSprite resolves the id afresh on each call, and GetBounds and Draw treat its null
 * as nothing to show. Both take their corners from LocalRect, so bounds and picture agree.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteCollection.h"

namespace engine {

SpriteRenderer::SpriteRenderer(std::shared_ptr<const SpriteCollection> collection, int spriteId)
    : collection_(std::move(collection)) {
    // Needs collection_ already set; a refused id leaves spriteId_ at 0, which draws nothing.
    SetSprite(spriteId);
}

const Sprite* SpriteRenderer::CurrentSprite() const {
    return collection_ != nullptr ? collection_->Get(spriteId_) : nullptr;
}

std::string SpriteRenderer::spriteName() const {
    const Sprite* sprite = CurrentSprite();
    return sprite != nullptr ? sprite->name : std::string();
}

bool SpriteRenderer::SetSprite(int id) {
    if (collection_ == nullptr || !collection_->IsValidId(id)) {
        Log::Warning("sprite id " + std::to_string(id) + " refused" +
                         (collection_ != nullptr ? " in collection " + collection_->name : std::string(" (no collection)")),
                     "render");
        return false;
    }
    spriteId_ = id;
    return true;
}

bool SpriteRenderer::SetSprite(std::string_view name) {
    const int id = GetSpriteIdByName(name);
    if (id == 0) {
        Log::Warning("no sprite named " + std::string(name), "render");
        return false;
    }
    return SetSprite(id);
}

bool SpriteRenderer::SetSprite(std::shared_ptr<const SpriteCollection> collection, int id) {
    // The id is checked against the new collection before either member changes, so a refusal
    // leaves the old pair intact.
    if (collection == nullptr || !collection->IsValidId(id)) {
        Log::Warning("sprite id " + std::to_string(id) + " refused", "render");
        return false;
    }
    collection_ = std::move(collection);
    spriteId_ = id;
    return true;
}

int SpriteRenderer::GetSpriteIdByName(std::string_view name) const {
    return collection_ != nullptr ? collection_->GetSpriteIdByName(name) : 0;
}

void SpriteRenderer::SetFlipX(bool flip) {
    if (flip != FlipX()) {
        scale.x = -scale.x;
    }
}

void SpriteRenderer::SetFlipY(bool flip) {
    if (flip != FlipY()) {
        scale.y = -scale.y;
    }
}

// The pivot is a fraction of the size and lands on the local origin. Width 2, pivot 0.5 and scale
// 1 give x from -1 to 1; scale -1 gives x0 = 1 and x1 = -1, and these swapped corners are what
// mirrors the picture.
void SpriteRenderer::LocalRect(const Sprite& sprite, float& x0, float& y0, float& x1, float& y1) const {
    x0 = -sprite.pivot.x * sprite.size.x * scale.x;
    x1 = (1.0f - sprite.pivot.x) * sprite.size.x * scale.x;
    y0 = -sprite.pivot.y * sprite.size.y * scale.y;
    y1 = (1.0f - sprite.pivot.y) * sprite.size.y * scale.y;
}

Bounds SpriteRenderer::GetBounds() const {
    const Sprite* sprite = CurrentSprite();
    if (sprite == nullptr) {
        return {};
    }
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    LocalRect(*sprite, x0, y0, x1, y1);
    // A mirrored sprite has x1 below x0, hence the absolute values for the size.
    return Bounds({(x0 + x1) * 0.5f, (y0 + y1) * 0.5f, 0.0f}, {std::fabs(x1 - x0), std::fabs(y1 - y0), 0.0f});
}

void SpriteRenderer::Draw(RenderContext& context) const {
    const Sprite* sprite = CurrentSprite();
    if (sprite == nullptr || color.a <= 0.0f) {
        return;
    }
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;
    LocalRect(*sprite, x0, y0, x1, y1);
    // Half a texel in from the edges, so filtering never reaches the neighbour in the atlas.
    const Vector2 uvTopLeft = sprite->UvAt(0.5f, 0.5f);
    const Vector2 uvBottomRight = sprite->UvAt(sprite->pixels.width - 0.5f, sprite->pixels.height - 0.5f);
    const Matrix4x4 m = context.LocalToPixels(localToWorld);
    const SDL_Color c = RenderContext::ToSdl(color);
    // Local y goes up while texture rows go down, so the y0 corners take the bottom v and the y1
    // corners the top one.
    const SDL_Vertex quad[4] = {
        RenderContext::Vertex(m, x0, y0, c, uvTopLeft.x, uvBottomRight.y),
        RenderContext::Vertex(m, x1, y0, c, uvBottomRight.x, uvBottomRight.y),
        RenderContext::Vertex(m, x1, y1, c, uvBottomRight.x, uvTopLeft.y),
        RenderContext::Vertex(m, x0, y1, c, uvTopLeft.x, uvTopLeft.y),
    };
    context.canvas().AddQuads(sprite->texture.get(), quad, 4);
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& type) {
    type.Field("collection", &SpriteRenderer::collectionAsset)
        .Field("spriteName", &SpriteRenderer::startSpriteName)
        .Field("spriteId", &SpriteRenderer::spriteId_)
        .Field("color", &SpriteRenderer::color)
        .Field("scale", &SpriteRenderer::scale);
}

void SpriteRenderer::Awake() {
    Renderer::Awake();
    // A collection passed in code before Awake takes precedence over the prefab's.
    if (collection_ == nullptr && collectionAsset) {
        collection_ = collectionAsset.shared();
    }
    if (!startSpriteName.empty()) {
        SetSprite(std::string_view(startSpriteName));
    } else if (spriteId_ != 0 && (collection_ == nullptr || !collection_->IsValidId(spriteId_))) {
        Log::Warning("sprite id " + std::to_string(spriteId_) + " not in its collection", "render");
        // Back to 0, the "no sprite" id; an id that was 0 from the start skips this branch without
        // a warning.
        spriteId_ = 0;
    }
}

}  // namespace engine

#pragma once
// A sprite from a collection drawn as a textured quad under its full 3-D placement, tinted by
// colour and alpha, with its own scale (apart from the transform) and flips.

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "engine/render/ColorTarget.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceRef.h"

namespace engine {

class Sprite;
class SpriteCollection;

class SpriteRenderer : public Renderer, public ColorTarget {
    BRAKKEL_COMPONENT(SpriteRenderer, Renderer)

public:
    /// Fields a prefab may set.
    static void Reflect(TypeBuilder<SpriteRenderer>& type);

    SpriteRenderer() = default;
    SpriteRenderer(std::shared_ptr<const SpriteCollection> collection, int spriteId);

    /// Tint multiplied into the texture; alpha fades.
    Color color = Color::white;
    /// Sprite scale, applied before the transform (negative mirrors).
    Vector3 scale{1.0f, 1.0f, 1.0f};
    /// Set by prefabs: the collection and the sprite shown from Awake (a name wins over an id).
    ResourceRef<SpriteCollection> collectionAsset;
    std::string startSpriteName;

    void Awake() override;

    const std::shared_ptr<const SpriteCollection>& collection() const { return collection_; }
    int spriteId() const { return spriteId_; }
    /// The shown sprite; null when none is set.
    const Sprite* CurrentSprite() const;
    /// Name of the shown sprite, empty when none.
    std::string spriteName() const;

    /// Shows sprite ID of the current collection. Refused (false, nothing changes) for id 0 and
    /// ids the collection does not hold; true and no change when it is already shown.
    bool SetSprite(int id);
    /// Shows the sprite called NAME; refused like an unknown id.
    bool SetSprite(std::string_view name);
    /// Switches to COLLECTION and shows ID in it; refused when ID is not drawable there.
    bool SetSprite(std::shared_ptr<const SpriteCollection> collection, int id);
    /// Id of NAME in the current collection, 0 when unknown.
    int GetSpriteIdByName(std::string_view name) const;

    /// Mirror flags; they flip the sign of the sprite scale.
    bool FlipX() const { return scale.x < 0.0f; }
    bool FlipY() const { return scale.y < 0.0f; }
    void SetFlipX(bool flip);
    void SetFlipY(bool flip);

    /// Local bounds of the drawn quad (sprite scale applied, transform not).
    Bounds GetBounds() const;

    Color GetColor() const override { return color; }
    void SetColor(const Color& c) override { color = c; }

    void Draw(RenderContext& context) const override;

protected:
    /// Quad corners in local units, before the transform.
    void LocalRect(const Sprite& sprite, float& x0, float& y0, float& x1, float& y1) const;

private:
    std::shared_ptr<const SpriteCollection> collection_;
    int spriteId_ = 0;

};

}  // namespace engine

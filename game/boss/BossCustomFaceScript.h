#pragma once
// The player's photo face on a boss's head: a round picture over the head's plain face, with the
// boss's own expression face hidden while it shows.

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/image/Image.h"

namespace engine {
class GameObject;
class SpriteCollection;
}

namespace game {

class BossScript;

class BossCustomFaceScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(BossCustomFaceScript, engine::Behaviour)

public:
    static constexpr std::string_view kObjectName = "CustomFace";
    /// The photo covers this share of the head's width, just in front of it.
    static constexpr float kHeadShare = 0.9f;
    static constexpr float kDepth = -0.006f;

    static void Reflect(engine::TypeBuilder<BossCustomFaceScript>&) {}

    /// Shows face on the boss's head (replacing a face shown before); null without a head.
    static BossCustomFaceScript* Apply(BossScript& boss, const engine::Image& face);
    /// The face object on the boss's head, when one shows.
    static BossCustomFaceScript* Find(const BossScript& boss);

    /// Shows face on object's sprite (a menu's picture), width wide; null without a sprite.
    static BossCustomFaceScript* ShowOn(engine::GameObject& object, const engine::Image& face, float width);

    /// Puts face on this object's sprite.
    void RefreshFaceTexture(const engine::Image& face, float width);

private:
    std::shared_ptr<engine::SpriteCollection> collection_;
};

}  // namespace game

#pragma once
// Builds interface objects on the interface layer, either live in the scene or dormant inside a
// prefab: plain objects, sprites from a collection, texts in the interface font and buttons hit
// through the interface camera.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/render/TextLayout.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class SpriteRenderer;
class SpriteText;
class UIButton;
}  // namespace engine

namespace game {

class UIMaker {
public:
    static constexpr const char* font = "fonts/Myriad";

    UIMaker(engine::Scene& scene, bool prefab, engine::Camera* camera, const char* collection)
        : scene_(scene), prefab_(prefab), camera_(camera), collection_(collection) {}

    engine::GameObject& Object(engine::GameObject* parent, const std::string& name, const engine::Vector3& at);
    engine::SpriteRenderer* Sprite(engine::GameObject& on, const std::string& sprite, const char* collection = nullptr);
    engine::SpriteRenderer* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                   const engine::Vector3& at, const char* collection = nullptr);
    engine::SpriteText* Text(engine::GameObject* parent, const std::string& name, const engine::Vector3& at, float size,
                             engine::TextAnchor anchor, const engine::Color& color = engine::Color::white);
    /// A button with SPRITE (none when empty) and a hit rectangle of HIT.
    engine::UIButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             const engine::Vector3& at, const engine::Vector2& hit, const char* collection = nullptr);
    /// A touch blocker of SIZE that swallows taps on what lies behind it.
    void Blocker(engine::GameObject& on, const engine::Vector2& size);

    engine::Camera* camera() const { return camera_; }
    /// A maker of the other kind (dormant or live) over the same scene and camera.
    UIMaker Prefabs() const { return UIMaker(scene_, true, camera_, collection_); }

private:
    engine::Scene& scene_;
    bool prefab_;
    engine::Camera* camera_;
    const char* collection_;
};

}  // namespace game

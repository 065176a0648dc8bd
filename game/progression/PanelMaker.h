#pragma once
// Makes interface objects of the progression screens, live in the scene or dormant inside a
// prefab: plain objects, sprites from a named collection, texts in the interface font, buttons
// hit through the interface camera. Everything goes on the interface layer.

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/ui/SpriteText.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
class ScrollList;
class SpriteRenderer;
class UIButton;
}  // namespace engine

namespace game {

class PanelMaker {
public:
    static constexpr const char* progressionSprites = "sprites/Progression";
    static constexpr const char* partSprites = "sprites/PartIcons";
    static constexpr const char* hudSprites = "sprites/HUD";
    static constexpr const char* weaponSprites = "sprites/WeaponIcons";

    PanelMaker(engine::Scene& scene, bool prefab, engine::Camera* camera)
        : scene_(scene), prefab_(prefab), camera_(camera) {}

    engine::GameObject& Object(engine::GameObject* parent, const std::string& name, const engine::Vector3& at);
    engine::SpriteRenderer* Sprite(engine::GameObject& on, const char* collection, const std::string& sprite);
    engine::SpriteRenderer* Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                   const engine::Vector3& at, const char* collection = progressionSprites);
    engine::SpriteText* Text(engine::GameObject* parent, const std::string& name, const engine::Vector3& at, float size,
                             engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter,
                             const engine::Color& color = engine::Color::white);
    /// A button of HIT size; with a sprite name it shows that sprite of COLLECTION.
    engine::UIButton* Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                             const engine::Vector3& at, const engine::Vector2& hit,
                             const char* collection = progressionSprites);
    /// A scroll list whose window runs LENGTH down from its origin, WIDTH wide.
    engine::ScrollList* List(engine::GameObject* parent, const engine::Vector3& at, float width, float length);
    /// A full-screen blocker that swallows touches behind a panel.
    void Blocker(engine::GameObject& parent, float z);
    engine::Camera* camera() const { return camera_; }

private:
    engine::Scene& scene_;
    bool prefab_;
    engine::Camera* camera_;
};

}  // namespace game

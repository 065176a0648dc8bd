/*
 * Assembles interface objects from small steps that build on one another. Object makes the game
 * object, puts it on the HUD layer and places it; Sprite, Text and Button add their component to
 * such an object and return it for further setup. The scene, the prefab flag, the camera and the
 * default collection come from the constructor and are shared by these steps.
 */
#include "game/ui/UIMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/TouchBlocker.h"
#include "engine/ui/UIButton.h"
#include "game/play/PlayScene.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

GameObject& UIMaker::Object(GameObject* parent, const std::string& name, const Vector3& at) {
    GameObject& made = prefab_ ? scene_.CreatePrefab(name) : scene_.CreateGameObject(name);
    made.SetLayer(PlayScene::kHudLayer);
    // Parented before it is placed, so AT is read in the parent's space. Without a parent the
    // object is placed at the root.
    if (parent != nullptr) made.transform().SetParent(&parent->transform(), false);
    made.transform().SetLocalPosition(at);
    return made;
}

engine::SpriteRenderer* UIMaker::Sprite(GameObject& on, const std::string& sprite, const char* collection) {
    // A null collection means the maker's own one.
    const char* name = collection != nullptr ? collection : collection_;
    auto* renderer = on.AddComponent<engine::SpriteRenderer>();
    renderer->collectionAsset =
        engine::ResourceRef<engine::SpriteCollection>(name, engine::Resources::Load<engine::SpriteCollection>(name));
    renderer->startSpriteName = sprite;
    return renderer;
}

engine::SpriteRenderer* UIMaker::Sprite(GameObject* parent, const std::string& name, const std::string& sprite,
                                        const Vector3& at, const char* collection) {
    return Sprite(Object(parent, name, at), sprite, collection);
}

engine::SpriteText* UIMaker::Text(GameObject* parent, const std::string& name, const Vector3& at, float size,
                                  engine::TextAnchor anchor, const engine::Color& color) {
    auto* text = Object(parent, name, at).AddComponent<engine::SpriteText>();
    // Font and material are loaded under the same name, so both assets must exist at that path.
    text->fontAsset = engine::ResourceRef<engine::Font>(font, engine::Resources::Load<engine::Font>(font));
    text->materialAsset = engine::ResourceRef<engine::Material>(font, engine::Resources::Load<engine::Material>(font));
    text->startCharacterSize = size;
    text->startAnchor = static_cast<int>(anchor);
    // The alignment follows the side named by the anchor: UpperRight gives Right, and an anchor on
    // neither side gives Center.
    const bool left = anchor == engine::TextAnchor::MiddleLeft || anchor == engine::TextAnchor::UpperLeft ||
                      anchor == engine::TextAnchor::LowerLeft;
    const bool right = anchor == engine::TextAnchor::MiddleRight || anchor == engine::TextAnchor::UpperRight ||
                       anchor == engine::TextAnchor::LowerRight;
    text->startAlignment = static_cast<int>(left ? engine::TextAlignment::Left
                                                 : (right ? engine::TextAlignment::Right : engine::TextAlignment::Center));
    text->color = color;
    return text;
}

engine::UIButton* UIMaker::Button(GameObject* parent, const std::string& name, const std::string& sprite, const Vector3& at,
                                  const engine::Vector2& hit, const char* collection) {
    GameObject& object = Object(parent, name, at);
    // An empty sprite name gives a button with no picture of its own; the touch area comes from
    // HIT, not from the picture.
    if (!sprite.empty()) Sprite(object, sprite, collection);
    auto* button = object.AddComponent<engine::UIButton>();
    button->hitSize = hit;
    button->viewCamera = camera_;
    return button;
}

// Takes the same camera as Button, so blocker and buttons are set up for the same view.
void UIMaker::Blocker(GameObject& on, const engine::Vector2& size) {
    auto* blocker = on.AddComponent<engine::TouchBlocker>();
    blocker->hitSize = size;
    blocker->viewCamera = camera_;
}

}  // namespace game

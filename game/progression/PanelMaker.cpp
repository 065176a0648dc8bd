/*
 * Assembles interface objects from small pieces: Object makes and places a game object, and the
 * other methods add one kind of component to an object made that way. The prefab flag and camera
 * given at construction apply to everything one maker produces, so live objects and prefab objects
 * need separate makers. Parts that take touches also receive that camera as their view camera.
 * Returned pointers let the caller go on setting fields.
 */
#include "game/progression/PanelMaker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TouchBlocker.h"
#include "engine/ui/UIButton.h"
#include "game/play/PlayScene.h"

namespace game {

namespace {
constexpr const char* kFont = "fonts/Myriad";
}

// The parent is set before the position, so the position counts as an offset within the parent. A
// null parent leaves the object at the root.
engine::GameObject& PanelMaker::Object(engine::GameObject* parent, const std::string& name, const engine::Vector3& at) {
    engine::GameObject& made = prefab_ ? scene_.CreatePrefab(name) : scene_.CreateGameObject(name);
    made.SetLayer(PlayScene::kHudLayer);
    if (parent != nullptr) made.transform().SetParent(&parent->transform(), false);
    made.transform().SetLocalPosition(at);
    return made;
}

engine::SpriteRenderer* PanelMaker::Sprite(engine::GameObject& on, const char* collection, const std::string& sprite) {
    auto* renderer = on.AddComponent<engine::SpriteRenderer>();
    renderer->collectionAsset = engine::ResourceRef<engine::SpriteCollection>(
        collection, engine::Resources::Load<engine::SpriteCollection>(collection));
    renderer->startSpriteName = sprite;
    return renderer;
}

engine::SpriteRenderer* PanelMaker::Sprite(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                           const engine::Vector3& at, const char* collection) {
    return Sprite(Object(parent, name, at), collection, sprite);
}

engine::SpriteText* PanelMaker::Text(engine::GameObject* parent, const std::string& name, const engine::Vector3& at,
                                     float size, engine::TextAnchor anchor, const engine::Color& color) {
    auto* text = Object(parent, name, at).AddComponent<engine::SpriteText>();
    // Font and material share one path and differ only in the type loaded. No wording is set here;
    // the caller or the owning script supplies it.
    text->fontAsset = engine::ResourceRef<engine::Font>(kFont, engine::Resources::Load<engine::Font>(kFont));
    text->materialAsset = engine::ResourceRef<engine::Material>(kFont, engine::Resources::Load<engine::Material>(kFont));
    text->startCharacterSize = size;
    text->startAnchor = static_cast<int>(anchor);
    // Only the two left anchors named here give left-aligned lines; every other anchor gets
    // centred ones.
    const bool left = anchor == engine::TextAnchor::MiddleLeft || anchor == engine::TextAnchor::UpperLeft;
    text->startAlignment = static_cast<int>(left ? engine::TextAlignment::Left : engine::TextAlignment::Center);
    text->color = color;
    return text;
}

engine::UIButton* PanelMaker::Button(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                     const engine::Vector3& at, const engine::Vector2& hit, const char* collection) {
    engine::GameObject& object = Object(parent, name, at);
    // An empty name gives a hit area without a picture, as the chests use over their own sprites.
    // The caller may still add a sprite to the button's object afterwards.
    if (!sprite.empty()) Sprite(object, collection, sprite);
    auto* button = object.AddComponent<engine::UIButton>();
    button->hitSize = hit;
    button->viewCamera = camera_;
    return button;
}

engine::ScrollList* PanelMaker::List(engine::GameObject* parent, const engine::Vector3& at, float width, float length) {
    auto* list = Object(parent, "List", at).AddComponent<engine::ScrollList>();
    list->viewLength = length;
    list->itemSpacing = 0.02f;
    list->hitSize = {width, length};
    // The hit area is centred half a length below the origin: with length 2 the centre is at -1
    // and the area runs from 0 down to -2.
    list->hitCenter = {0.0f, -length * 0.5f};
    list->viewCamera = camera_;
    return list;
}

void PanelMaker::Blocker(engine::GameObject& parent, float z) {
    engine::GameObject& blocker = Object(&parent, "TouchBlocker", {0.0f, 0.0f, z});
    auto* block = blocker.AddComponent<engine::TouchBlocker>();
    block->hitSize = {20.0f, 20.0f};
    block->viewCamera = camera_;
}

}  // namespace game

/*
 * Assembles a dialog as a tree of child objects under one root and wires the parts into a
 * PanelScript. Build creates the root in the active scene, then a Builder adds sprites, labels and
 * buttons that share one sprite collection, loaded once in its constructor. If that load fails,
 * coloured boxes with the same sprite names take its place, so the assembly steps stay the same.
 * Parts hold start values, such as sprite names and texts, and the references stored in
 * PanelScript are what its Start hooks up later. Smaller local z values lie in front: shade 0.04,
 * board 0.02, buttons 0.01, texts 0.
 */
#include "game/toolkit/PanelFallback.h"

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/TouchBlocker.h"
#include "engine/ui/UIButton.h"
#include "game/toolkit/PanelScript.h"

namespace game {

namespace {

constexpr std::string_view collectionName = "sprites/Panels";

// One replacement sprite. The name must equal the one Build passes to Box or Button, since a
// sprite is chosen by name in either collection.
struct BoxArt {
    const char* name;
    engine::Vector2 size;
    engine::Rgba8 fill;
};

// Sizes match the drawings of the panel collection; fills are the palette's flat colours.
constexpr BoxArt boxArt[] = {
    {"PanelBoard", {1.6f, 1.1f}, {0xef, 0xe3, 0xc8, 0xff}},
    {"PanelButtonYes", {0.6f, 0.22f}, {0x3e, 0x7c, 0x59, 0xff}},
    {"PanelButtonNo", {0.6f, 0.22f}, {0xd7, 0x26, 0x3d, 0xff}},
    {"PanelButtonClose", {0.2f, 0.2f}, {0xd7, 0x26, 0x3d, 0xff}},
    {"PanelCheckBox", {0.18f, 0.18f}, {0xff, 0xff, 0xff, 0xff}},
    {"PanelCheckMark", {0.12f, 0.12f}, {0x3e, 0x7c, 0x59, 0xff}},
    {"PanelShade", {0.04f, 0.04f}, {0x2b, 0x2d, 0x42, 0xff}},
};

// Makes a 4 by 4 texture of one colour per entry and lets the sprite size stretch it, so
// PanelBoard still measures 1.6 by 1.1 and the layout numbers hold without the real drawings.
std::shared_ptr<engine::SpriteCollection> PlainBoxes() {
    auto collection = std::make_shared<engine::SpriteCollection>("PanelsFallback");
    for (const BoxArt& art : boxArt) {
        engine::Sprite sprite;
        sprite.name = art.name;
        sprite.texture = engine::Texture::FromImage(engine::Image(4, 4, art.fill));
        sprite.pixels = engine::Rect(0, 0, 4, 4);
        sprite.size = art.size;
        collection->Add(sprite);
    }
    return collection;
}

// Sets plain on both paths, so the caller can tell which collection it got. The returned reference
// pairs the collection with a name, and a failed load is logged as an error.
engine::ResourceRef<engine::SpriteCollection> PanelSprites(bool& plain) {
    plain = false;
    if (auto loaded = engine::Resources::Load<engine::SpriteCollection>(collectionName)) {
        return {std::string(collectionName), std::move(loaded)};
    }
    engine::Log::Error("panel sprites missing; the built-in panel uses plain boxes", collectionName);
    plain = true;
    return {"PanelsFallback", PlainBoxes()};
}

class Builder {
public:
    Builder(engine::Scene& scene, engine::GameObject& root)
        : scene_(scene), root_(root), sprites_(PanelSprites(plain_)) {}

    /// Plain boxes have no title band: the title is then drawn in ink.
    bool plain() const { return plain_; }

    // Passing false to SetParent means the world pose is not preserved, and the local position is
    // set after it, so local is measured from the parent. Without a parent the part hangs under
    // the root.
    engine::GameObject& Part(const char* name, const engine::Vector3& local, engine::GameObject* parent = nullptr) {
        engine::GameObject& part = scene_.CreatePrefab(name);
        part.transform().SetParent(&(parent ? *parent : root_).transform(), false);
        part.transform().SetLocalPosition(local);
        return part;
    }

    // The renderer is returned so that callers can tint it, as Build does for the shade and the
    // check mark.
    engine::SpriteRenderer* Box(engine::GameObject& object, const char* sprite) {
        auto* box = object.AddComponent<engine::SpriteRenderer>();
        box->collectionAsset = sprites_;
        box->startSpriteName = sprite;
        return box;
    }

    static engine::SpriteText* Label(engine::GameObject& object, std::string_view text, float size,
                                     const engine::Color& color, float maxWidth = 0.0f,
                                     engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter,
                                     engine::TextAlignment alignment = engine::TextAlignment::Center) {
        auto* label = object.AddComponent<engine::SpriteText>();
        label->startText = std::string(text);
        label->startCharacterSize = size;
        label->startMaxWidth = maxWidth;
        label->startAnchor = static_cast<int>(anchor);
        label->startAlignment = static_cast<int>(alignment);
        label->color = color;
        return label;
    }

    // The hit area is given apart from the sprite and may be larger: the check box is drawn 0.18
    // wide but takes taps over 0.2.
    engine::UIButton* Button(const char* name, const engine::Vector3& local, const char* sprite,
                             const engine::Vector2& size) {
        engine::GameObject& object = Part(name, local);
        Box(object, sprite);
        auto* button = object.AddComponent<engine::UIButton>();
        button->hitSize = size;
        return button;
    }

    // The label is a child of the button, so it moves along with it; z -0.002 puts it just in
    // front of the button's face.
    engine::SpriteText* ButtonLabel(engine::UIButton& button, std::string_view text) {
        return Label(Part("label", {0.0f, 0.012f, -0.002f}, &button.gameObject()), text, 0.085f, engine::Color::white);
    }

private:
    engine::Scene& scene_;
    engine::GameObject& root_;
    // Must stay declared before sprites_. Members are initialised in declaration order, and
    // PanelSprites writes this flag while sprites_ is being built; the other way round, the
    // default false would overwrite its answer and the title would be white on a plain board.
    bool plain_ = false;
    engine::ResourceRef<engine::SpriteCollection> sprites_;
};

const engine::Color ink(0x2b / 255.0f, 0x2d / 255.0f, 0x42 / 255.0f, 1.0f);

}  // namespace

engine::GameObject* PanelFallback::Build(std::string_view name, const Layout& layout) {
    engine::Scene* scene = engine::Scene::Active();
    if (scene == nullptr) {
        engine::Log::Error("no active scene to build a panel in", name);
        return nullptr;
    }
    engine::GameObject& root = scene->CreatePrefab(std::string(name));
    auto* panel = root.AddComponent<PanelScript>();
    Builder build(*scene, root);

    engine::GameObject& shade = build.Part("shade", {0.0f, 0.0f, 0.04f});
    build.Box(shade, "PanelShade")->color = engine::Color(1.0f, 1.0f, 1.0f, 0.6f);
    // The shade sprite is 0.04 wide, so a scale of 125 makes it 5 units across, well beyond the
    // 1.6 wide board.
    shade.transform().SetLocalScale({125.0f, 125.0f, 1.0f});
    if (layout.backgroundCloses) {
        panel->backgroundCloseButton = shade.AddComponent<engine::UIButton>();
        panel->backgroundCloseButton->hitSize = {0.04f, 0.04f};
    } else {
        shade.AddComponent<engine::TouchBlocker>()->hitSize = {0.04f, 0.04f};
    }
    engine::GameObject& board = build.Part("board", {0.0f, 0.0f, 0.02f});
    build.Box(board, "PanelBoard");
    // Covers the board's full size in front of the shade, so a tap on the board itself does not
    // count as a background tap.
    board.AddComponent<engine::TouchBlocker>()->hitSize = {1.6f, 1.1f};

    panel->titleText = Builder::Label(build.Part("title", {0.0f, 0.37f, 0.0f}), "", 0.1f,
                                      build.plain() ? ink : engine::Color::white, 1.3f);
    // With a check box the description sits 0.08 higher, leaving room for the row at y -0.11.
    const float descriptionY = layout.checkBox ? 0.13f : 0.05f;
    panel->descriptionText =
        Builder::Label(build.Part("description", {0.0f, descriptionY, 0.0f}), "", 0.075f, ink, 1.4f);
    const float buttonY = layout.checkBox ? -0.37f : -0.34f;
    // A lone yes button is centred. Beside a no button it spans -0.68 to -0.08 and the other 0.08
    // to 0.68, which leaves a gap of 0.16.
    const float yesX = layout.noButton ? -0.38f : 0.0f;
    panel->yesButton = build.Button("yes", {yesX, buttonY, 0.01f}, "PanelButtonYes", {0.6f, 0.22f});
    panel->yesButtonText = build.ButtonLabel(*panel->yesButton, layout.yesLabel);
    // Without this part the two references stay null, which PanelScript accepts: Hook and the text
    // setters skip missing elements.
    if (layout.noButton) {
        panel->noButton = build.Button("no", {0.38f, buttonY, 0.01f}, "PanelButtonNo", {0.6f, 0.22f});
        panel->noButtonText = build.ButtonLabel(*panel->noButton, "No");
    }
    panel->closeButton = build.Button("close", {0.74f, 0.49f, -0.005f}, "PanelButtonClose", {0.2f, 0.2f});
    if (layout.checkBox) {
        panel->checkBoxButton = build.Button("checkBox", {-0.6f, -0.11f, 0.01f}, "PanelCheckBox", {0.2f, 0.2f});
        engine::GameObject& mark = build.Part("mark", {0.01f, 0.02f, -0.002f}, &panel->checkBoxButton->gameObject());
        panel->checkMark = build.Box(mark, "PanelCheckMark");
        // Starts fully transparent to agree with isChecked being false; PanelScript changes the
        // colour when the box is tapped.
        panel->checkMark->color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
        // Anchored at its left edge, the text begins at -0.46, just right of the box that ends at
        // -0.51, and its 1.15 width ends at 0.69, inside the board's edge at 0.8.
        panel->checkBoxDescriptionText =
            Builder::Label(build.Part("checkBoxText", {-0.46f, -0.11f, 0.0f}), "", 0.065f, ink, 1.15f,
                           engine::TextAnchor::MiddleLeft, engine::TextAlignment::Left);
    }
    return &root;
}

}  // namespace game

/*
 * Builds the HUD's object tree in code and wires it to the HUD and Narrator components. Build
 * creates the root in front of the HUD camera, then helper functions each hang one subtree on it
 * and store pointers to its parts in the HUD's fields. A Maker creates the objects, and its flag
 * decides whether they are live or templates for later copies. The order of the calls matters: the
 * boss tab and the map button need the panel and container that BuildMenu stores in the HUD.
 * Positions are local to the parent, and a larger z lies farther from the camera.
 */
#include "game/ui/HUDBuilder.h"

#include <string>

#include "engine/base/EnumInfo.h"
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
#include "engine/ui/SpriteText.h"
#include "engine/ui/TouchBlocker.h"
#include "engine/ui/UIButton.h"
#include "game/play/PlayScene.h"
#include "game/state/WeaponCategory.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "game/ui/EnumHUDTab.h"
#include "game/ui/EnumWeaponCategory.h"
#include "game/ui/HUD.h"
#include "game/ui/BossMenuBuilder.h"
#include "game/ui/MapBuilder.h"
#include "game/ui/MultiplierBarScript.h"
#include "game/ui/Narrator.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "game/toolkit/TextBoxFit.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kHudSprites = "sprites/HUD";
constexpr const char* kIconSprites = "sprites/WeaponIcons";
// One path serves for two assets, the font and its material, so both must exist under this name.
// The same goes for the rimmed font.
constexpr const char* kFont = "fonts/Myriad";
constexpr const char* kRimmedFont = "fonts/MyriadBrownOutline";
// The list's window is the board's well: from just below the categories to above the buttons.
constexpr float kListTop = 0.555f;
// Rows lie behind the board's top and bottom pieces, which hide the parts scrolled past the well.
constexpr float kListDepth = 0.1f;

// Makes objects either live (in the scene) or dormant (inside a prefab).
class Maker {
public:
    // The flag holds for the Maker's whole life, so code that needs both live objects and prefabs
    // uses two Makers.
    Maker(engine::Scene& scene, bool prefab) : scene_(scene), prefab_(prefab) {}

    // A null parent makes a root object, which is how the separate prefabs are made. The position
    // is set after parenting so that it counts from the parent's origin.
    GameObject& Object(GameObject* parent, const std::string& name, const Vector3& at) {
        GameObject& made = prefab_ ? scene_.CreatePrefab(name) : scene_.CreateGameObject(name);
        made.SetLayer(PlayScene::kHudLayer);
        if (parent != nullptr) made.transform().SetParent(&parent->transform(), false);
        made.transform().SetLocalPosition(at);
        return made;
    }

    // Adds the renderer to an existing object. Only the sprite's name is stored here, so a
    // misspelt name isn't caught by the compiler.
    engine::SpriteRenderer* Sprite(GameObject& on, const char* collection, const std::string& sprite) {
        auto* renderer = on.AddComponent<engine::SpriteRenderer>();
        renderer->collectionAsset =
            engine::ResourceRef<engine::SpriteCollection>(collection, engine::Resources::Load<engine::SpriteCollection>(collection));
        renderer->startSpriteName = sprite;
        return renderer;
    }
    // Makes a child object for the sprite, then leaves the rest to the overload above. Use that
    // one when the sprite belongs on an object that already exists.
    engine::SpriteRenderer* Sprite(GameObject* parent, const std::string& name, const std::string& sprite,
                                   const Vector3& at, const char* collection = kHudSprites) {
        return Sprite(Object(parent, name, at), collection, sprite);
    }

    // Alignment follows the anchor only for the two left anchors; anything else becomes centred.
    // Callers that pass MiddleRight therefore set startAlignment to Right themselves afterwards,
    // as MakeCounter and BuildMultiplierBar do.
    engine::SpriteText* Text(GameObject* parent, const std::string& name, const Vector3& at, float size,
                             engine::TextAnchor anchor, const engine::Color& color = engine::Color::white) {
        auto* text = Object(parent, name, at).AddComponent<engine::SpriteText>();
        text->fontAsset = engine::ResourceRef<engine::Font>(kFont, engine::Resources::Load<engine::Font>(kFont));
        text->materialAsset = engine::ResourceRef<engine::Material>(kFont, engine::Resources::Load<engine::Material>(kFont));
        text->startCharacterSize = size;
        text->startAnchor = static_cast<int>(anchor);
        text->startAlignment = static_cast<int>(anchor == engine::TextAnchor::MiddleLeft || anchor == engine::TextAnchor::UpperLeft
                                                    ? engine::TextAlignment::Left
                                                    : engine::TextAlignment::Center);
        text->color = color;
        return text;
    }

    engine::UIButton* Button(GameObject* parent, const std::string& name, const std::string& sprite, const Vector3& at,
                             const Vector2& hit, engine::Camera* camera) {
        GameObject& object = Object(parent, name, at);
        // An empty sprite name gives a button with no picture, just a touch area. The weapon row,
        // the close button and the map button use this.
        if (!sprite.empty()) Sprite(object, kHudSprites, sprite);
        auto* button = object.AddComponent<engine::UIButton>();
        button->hitSize = hit;
        button->viewCamera = camera;
        return button;
    }

private:
    engine::Scene& scene_;
    bool prefab_;
};

// Builds the template for one weapon row and points the row script's fields at its parts. The
// "new" badge and the locked label are prefabs of their own, kept as pointers on the row and not
// as children of it.
GameObject& MakeRowPrefab(engine::Scene& scene, engine::Camera* camera) {
    Maker make(scene, true);
    GameObject& root = make.Object(nullptr, "WeaponMenuItem", Vector3::zero);
    auto* row = root.AddComponent<WeaponMenuItemScript>();
    // The touch area covers the whole row, 0.58 by 0.32, and the visible back is a separate sprite
    // behind it.
    row->button = make.Button(&root, "Button", "", {0, 0, -0.005f}, {0.58f, 0.32f}, camera);
    make.Sprite(&root, "Back", "RowBack", {0, 0, 0.02f});
    row->iconSprite = make.Sprite(&root, "Icon", "WeaponIcon_Machete", {-0.165f, 0.0f, -0.01f}, kIconSprites);
    row->nameText = make.Text(&root, "Name", {-0.04f, 0.075f, -0.02f}, 0.055f, engine::TextAnchor::MiddleLeft,
                              engine::Color(0.17f, 0.18f, 0.26f, 1.0f));
    // The text starts at x = -0.04 and may run to -0.04 + 0.31 = 0.27, while the row's touch area
    // ends at 0.29.
    row->nameText->startMaxWidth = 0.31f;  // a margin inside the row's right edge
    row->nameText->startShrinkLongWords = true;  // "Kerzenleuchter" stays one word
    row->priceIconSprite = make.Sprite(&root, "PriceIcon", "IconCoin", {0.0f, -0.07f, -0.02f});
    row->priceText = make.Text(&root, "Price", {0.06f, -0.07f, -0.02f}, 0.065f, engine::TextAnchor::MiddleLeft,
                               engine::Color(0.17f, 0.18f, 0.26f, 1.0f));
    row->maxedSprite = make.Sprite(&root, "Maxed", "Badge_Maxed", {0.2f, -0.07f, -0.03f});
    // The effect and the "maxed" badge are one object, so moving or hiding it through one field
    // also shows through the other.
    row->upgradeEffect = &row->maxedSprite->gameObject();
    row->upgradeIconSprite = make.Sprite(&root, "UpgradeIcon", "Badge_Upgrade", {-0.24f, 0.1f, -0.04f});
    row->readyIconSprite = make.Sprite(&root, "ReadyIcon", "Badge_Ready", {0.24f, -0.1f, -0.04f});
    // No parent is given: as a child it would come along with each copy of the row.
    GameObject& badge = make.Object(nullptr, "NewBadge", Vector3::zero);
    make.Sprite(badge, kHudSprites, "Badge_New")->scale = {0.65f, 0.65f, 1.0f};  // fits beside the name
    row->newBadgePrefab = &badge;
    GameObject& label = make.Object(nullptr, "LockedLabel", Vector3::zero);
    auto* labelText = label.AddComponent<engine::SpriteText>();
    labelText->fontAsset = engine::ResourceRef<engine::Font>(kFont, engine::Resources::Load<engine::Font>(kFont));
    labelText->materialAsset = engine::ResourceRef<engine::Material>(kFont, engine::Resources::Load<engine::Material>(kFont));
    labelText->startCharacterSize = 0.07f;
    labelText->startAnchor = static_cast<int>(engine::TextAnchor::MiddleCenter);
    labelText->startAlignment = static_cast<int>(engine::TextAlignment::Center);
    // Long words ("Мастерская") are drawn smaller rather than past the row's edge.
    auto* labelFit = label.AddComponent<TextBoxFit>();
    // The box that TextBoxFit works with. Its width is less than half of the row's 0.58.
    labelFit->boxWidth = 0.26f;
    labelFit->boxHeight = 0.085f;
    row->lockedLabelPrefab = &label;
    return root;
}

// Builds one currency counter: pill, icon and number. The icon becomes a button only when the
// caller passes iconButton, which then receives it; the diamond counter passes none, so its icon
// is just a picture.
CoinDiamondDisplayScript* MakeCounter(Maker& make, GameObject& root, const char* name, const char* icon,
                                      engine::UIButton** iconButton = nullptr, engine::Camera* camera = nullptr) {
    GameObject& counter = make.Object(&root, name, Vector3::zero);
    make.Sprite(counter, kHudSprites, "CounterPill");
    engine::SpriteRenderer* iconSprite = make.Sprite(&counter, "Icon", icon, {-0.2f, 0.0f, -0.01f});
    if (iconButton != nullptr) {
        *iconButton = iconSprite->gameObject().AddComponent<engine::UIButton>();
        (*iconButton)->hitSize = {0.14f, 0.14f};
        (*iconButton)->viewCamera = camera;
    }
    auto* display = counter.AddComponent<CoinDiamondDisplayScript>();
    // Anchored by its right end at x = 0.21, so a longer number grows leftward, towards the icon
    // at -0.2.
    engine::SpriteText* text = make.Text(&counter, "Value", {0.21f, 0.0f, -0.01f}, 0.09f, engine::TextAnchor::MiddleRight);
    text->startAlignment = static_cast<int>(engine::TextAlignment::Right);
    // The object's name decides which field gets the text. Anything but "CoinCounter" is wired as
    // diamonds, so renaming the coin counter means changing this test too.
    if (std::string(name) == "CoinCounter") {
        display->coinText = text;
    } else {
        display->diamondText = text;
    }
    return display;
}

// Builds the sliding panel: board, tabs, category buttons with their lists, and the bottom
// buttons. The panel starts at its hidden position. Depth does much of the work here: the board
// lies at 0.2, the lists at 0.1 and the top and bottom pieces at 0, so rows pass in front of the
// board and behind its edges.
void BuildMenu(Maker& make, HUD& hud, GameObject& root, engine::Camera* camera) {
    GameObject& panel = make.Object(&root, "MenuPanel", hud.positions.menuHiddenPosition);
    hud.menuPanel = &panel;
    make.Sprite(&panel, "Board", "MenuPanel", {0, 0, 0.2f});
    // From the board's top edge (1.0) down to the list's window.
    make.Sprite(&panel, "BoardTop", "MenuPanelTop", {0, (1.0f + kListTop) * 0.5f, 0.0f});
    make.Sprite(&panel, "CloseTab", "MenuCloseTab", {-0.74f, 0.55f, 0.19f});
    // Lies just behind the board, at 0.21 against 0.2, and reaches 0.68 to either side of the
    // panel's centre.
    GameObject& hitBox = make.Object(&panel, "HitBox", {0, 0, 0.21f});
    hitBox.AddComponent<engine::TouchBlocker>()->hitSize = {1.36f, 2.0f};
    hitBox.GetComponent<engine::TouchBlocker>()->viewCamera = camera;
    hud.touchHitBox = &hitBox;

    // Returns the button and hands the label back through the reference, so one call fills two HUD
    // fields.
    const auto tabButton = [&](const char* name, HUDTab tab, float x, engine::Ref<engine::SpriteText>& label) {
        engine::UIButton* button = make.Button(&panel, name, "Tab", {x, 0.84f, -0.02f}, {0.6f, 0.2f}, camera);
        button->gameObject().AddComponent<EnumHUDTab>()->value = tab;
        // The label's z counts from the button: -0.02 - 0.08 = -0.10 in the panel. That puts it in
        // front of the tab marker at -0.07, which in turn covers the tab's own sprite at -0.02.
        label = make.Text(&button->gameObject(), "Label", {0, 0, -0.08f}, 0.09f, engine::TextAnchor::MiddleCenter);
        return button;
    };
    hud.weaponTabButton = tabButton("WeaponTab", HUDTab::Weapons, -0.3f, hud.weaponTabLabel);
    hud.bossTabButton = tabButton("BossTab", HUDTab::Bosses, 0.3f, hud.bossTabLabel);
    // Starts at x = -0.3, over the weapon tab, to agree with the weapon container being in place
    // and the boss container being parked.
    GameObject& marker = make.Object(&panel, "TabMarker", {-0.3f, 0.84f, -0.07f});
    make.Sprite(marker, kHudSprites, "TabMarker");
    hud.tabMarker = &marker;

    GameObject& weapons = make.Object(&panel, "WeaponTab", Vector3::zero);
    hud.weaponTabContainer = &weapons;
    // Created empty; BossMenuBuilder receives this container later, from Build.
    hud.bossTabContainer = &make.Object(&panel, "BossTab", HUDPositions::parked);
    // The offset cancels the shown position's own y, so that a list moved there has its top at
    // kListTop. With a shown y of 0.5, say, this object would sit at 0.055, and 0.5 + 0.055 =
    // 0.555. It is taken from a default HUDPositions, not from hud.positions.
    GameObject& lists = make.Object(&weapons, "Lists", {0.0f, kListTop - HUDPositions().categoryListShownPosition.y, kListDepth});
    const int categories = engine::EnumCount<WeaponCategory>();
    // Each pass adds one button and one list, so the same index in weaponCategoryButtons and
    // weaponCategoryLists means the same category. Keep the two additions together.
    for (int k = 0; k < categories; ++k) {
        const auto category = static_cast<WeaponCategory>(k);
        const std::string name(engine::EnumName(category));
        // Buttons stand 0.2 apart from -0.5: index 0 at -0.5, index 1 at -0.3, index 5 at 0.5.
        // With touch areas 0.18 wide, 0.02 stays free between neighbours.
        const float x = -0.5f + 0.2f * static_cast<float>(k);
        // The sprite's name is built from the enum's name, so a new category needs a sprite named
        // to match.
        engine::UIButton* button = make.Button(&weapons, "Category" + name, HUD::categoryPrefix + name,
                                               {x, 0.62f, -0.02f}, {0.18f, 0.18f}, camera);
        // Relies on Button having added a renderer, which it does only for a sprite name that
        // isn't empty.
        button->gameObject().GetComponent<engine::SpriteRenderer>()->scale = {0.88f, 0.88f, 1.0f};
        auto* tag = button->gameObject().AddComponent<EnumWeaponCategory>();
        tag->value = category;
        // Lit while a weapon of the category can be assembled.
        engine::SpriteRenderer* badge = make.Sprite(&button->gameObject(), "Badge", "Badge_Ready", {0.06f, 0.06f, -0.01f});
        badge->scale = {0.7f, 0.7f, 1.0f};
        // Starts out in the HUD's clear colour; the tag keeps the pointer through which the badge
        // can be lit later.
        badge->color = hud.clearColor;
        tag->badgeSprite = badge;
        hud.weaponCategoryButtons.emplace_back(button);
        GameObject& listObject = make.Object(&lists, "List" + name, HUDPositions::parked);
        auto* list = listObject.AddComponent<engine::ScrollList>();
        list->viewLength = HUD::listViewLength;
        list->hitSize = {1.3f, HUD::listViewLength};
        // The list hangs down from its origin, so the touch area's centre is moved down by half
        // its height. It then covers y from 0 to -listViewLength.
        list->hitCenter = {0.0f, -HUD::listViewLength * 0.5f};
        list->viewCamera = camera;
        hud.weaponCategoryLists.emplace_back(list);
    }

    // The lower group (the board's bottom and the heart purchase) moves down on the tablet, where
    // the board's middle slice fills the gap; the reset and upgrade buttons have places of their own.
    GameObject& lower = make.Object(&panel, "LowerGroup", Vector3::zero);
    hud.lowerGroup = &lower;
    make.Sprite(&lower, "BoardBottom", "MenuPanelBottom", {0, -0.845f, 0.0f});
    // At 0.15 the fill lies behind the lists (0.1) and in front of the board (0.2), so rows stay
    // visible over it.
    make.Sprite(&lower, "BoardFill", "MenuPanelFill", {0, -0.475f, 0.15f});
    hud.resetButton = make.Button(&panel, "ResetButton", "ResetButton", {-0.57f, -0.91f, -0.02f}, {0.2f, 0.14f}, camera);
    hud.upgradeButton = make.Button(&panel, "UpgradeButton", "UpgradeButton", {0.578f, -0.91f, -0.02f}, {0.2f, 0.14f}, camera);
    engine::UIButton* buy = make.Button(&lower, "HeartBuyingButton", "BuyButton", {0.0f, -0.91f, -0.02f}, {0.36f, 0.14f}, camera);
    hud.heartBuyingButton = buy;
    GameObject& buyObject = buy->gameObject();
    make.Sprite(&buyObject, "Heart", "IconHeart", {-0.14f, 0.0f, -0.01f});
    hud.heartAmountLabel = make.Text(&buyObject, "Hearts", {-0.065f, 0.0f, -0.01f}, 0.065f, engine::TextAnchor::MiddleCenter);
    make.Sprite(&buyObject, "Diamond", "IconDiamond", {0.05f, 0.0f, -0.01f});
    hud.heartPriceLabel = make.Text(&buyObject, "Price", {0.125f, 0.0f, -0.01f}, 0.065f, engine::TextAnchor::MiddleCenter);
}

// The coin multiplier's bar: the band-tinted back and fill grow rightward from the bar's left end,
// with the caption and the number written on the bar itself.
void BuildMultiplierBar(Maker& make, HUD& hud, GameObject& root) {
    // Starts at its hidden position, like the menu panel.
    GameObject& object = make.Object(&root, "MultiplierBar", hud.positions.multiplierBarHiddenPosition);
    hud.multiplierBar = &object;
    auto* bar = object.AddComponent<MultiplierBarScript>();
    // Every part is placed from this left end. The frame's centre is 0.3 along, and the caption
    // and number stand 0.03 and 0.57 along, each 0.27 from that centre.
    constexpr float left = -0.14f;
    constexpr float y = -0.05f;
    // The layers stack by depth: back 0.02, fill 0.01, full 0.005, frame 0, text -0.01. Equal
    // depths would leave it unclear which one covers the other.
    bar->backBarSprite = make.Sprite(&object, "Back", "BarBack", {left, y, 0.02f});
    bar->fillBarSprite = make.Sprite(&object, "Fill", "BarFill", {left, y, 0.01f});
    bar->fillFullSprite = make.Sprite(&object, "Full", "BarFull", {left, y, 0.005f});
    make.Sprite(&object, "Frame", "BarFrame", {left + 0.3f, y, 0.0f});
    bar->descriptionText = make.Text(&object, "Caption", {left + 0.03f, y, -0.01f}, 0.055f, engine::TextAnchor::MiddleLeft);
    bar->valueText = make.Text(&object, "Value", {left + 0.57f, y, -0.01f}, 0.06f, engine::TextAnchor::MiddleRight);
    bar->valueText->startAlignment = static_cast<int>(engine::TextAlignment::Right);
    bar->barLength = 1.0f;
    // Four band colours in rising order: dark slate, green, amber, red.
    bar->bandColor0 = engine::Color(0.17f, 0.18f, 0.26f, 1.0f);
    bar->bandColor1 = engine::Color(0.24f, 0.70f, 0.35f, 1.0f);
    bar->bandColor2 = engine::Color(0.96f, 0.72f, 0.20f, 1.0f);
    bar->bandColor3 = engine::Color(0.84f, 0.15f, 0.24f, 1.0f);
    bar->increaseEffectPrefab = engine::Resources::LoadPrefab("prefabs/hud/Sparkle");
}

// The bonus round's eight knock-out lights in a row; placed beside the objective button by the layout.
void BuildKillCounter(Maker& make, HUD& hud, GameObject& root) {
    // The row's origin is the first light, not the middle; the eighth stands at 7 * 0.075 = 0.525.
    GameObject& row = make.Object(&root, "KillCounter", Vector3::zero);
    hud.killCounterRow = &row;
    for (int i = 0; i < 8; ++i) {
        engine::SpriteRenderer* light = make.Sprite(&row, "Light" + std::to_string(i), "KillLight", {0.075f * static_cast<float>(i), 0.0f, 0.0f});
        light->scale = {0.55f, 0.55f, 1.0f};
        // White with zero alpha: the lights exist from the start but can't be seen until their
        // alpha is raised.
        light->color = {1.0f, 1.0f, 1.0f, 0.0f};
        hud.killCounterLights.emplace_back(light);
    }
}

// The free reward offered after a knock-out: a gift, the caption and the coin amount.
void BuildFreeRewardButton(Maker& make, HUD& hud, GameObject& root, engine::Camera* camera) {
    // Created at its hidden position; the caption and the amount are separate texts, so either can
    // change alone.
    hud.freeRewardButton = make.Button(&root, "FreeRewardButton", "FreeRewardButton", hud.freeRewardButtonHiddenPosition,
                                       {0.5f, 0.2f}, camera);
    GameObject& button = hud.freeRewardButton->gameObject();
    hud.freeRewardButtonLabel = make.Text(&button, "Label", {-0.06f, 0.035f, -0.01f}, 0.065f, engine::TextAnchor::MiddleCenter);
    make.Sprite(&button, "Coin", "IconCoin", {-0.1f, -0.04f, -0.01f})->scale = {0.7f, 0.7f, 1.0f};
    hud.freeRewardAmountText = make.Text(&button, "Amount", {-0.0f, -0.04f, -0.01f}, 0.06f, engine::TextAnchor::MiddleCenter);
}

// Builds the speech bubble and the portrait, each with a touch area of its own, and the two
// prefabs the narrator points things out with. It needs the scene as well as the Maker, because
// the one passed in makes live objects only.
Narrator* BuildNarrator(Maker& make, GameObject& root, engine::Camera* camera, engine::Scene& scene) {
    // At z = -8 the narrator is nearer to the camera than the full-screen TouchBlocker that Build
    // puts at -5.
    GameObject& object = make.Object(&root, "Narrator", {-0.35f, 0.32f, -8.0f});
    auto* narrator = object.AddComponent<Narrator>();
    GameObject& bubble = make.Object(&object, "Bubble", Vector3::zero);
    make.Sprite(bubble, kHudSprites, "NarratorBubble");
    auto* bubbleButton = bubble.AddComponent<engine::UIButton>();
    bubbleButton->hitSize = {1.5f, 0.44f};
    bubbleButton->viewCamera = camera;
    narrator->bubbleObject = &bubble;
    narrator->bubbleButton = bubbleButton;
    // The text starts at x = -0.64, just clear of the portrait, whose touch area ends at -0.82 +
    // 0.16 = -0.66.
    narrator->bubbleText = make.Text(&bubble, "Text", {-0.64f, 0.15f, -0.01f}, 0.08f, engine::TextAnchor::UpperLeft,
                                     engine::Color::white);
    GameObject& icon = make.Object(&object, "Icon", {-0.82f, 0.02f, -0.02f});
    narrator->iconSprite = make.Sprite(icon, kHudSprites, "NarratorPortrait");
    auto* iconButton = icon.AddComponent<engine::UIButton>();
    iconButton->hitSize = {0.32f, 0.32f};
    iconButton->viewCamera = camera;
    narrator->iconObject = &icon;
    narrator->iconButton = iconButton;
    // The greeting comes with the boss's own first line in his bubble above his head: it is said
    // at the screen's bottom so both can be read.
    narrator->bottomMessageIDs = {NarratorMessageID::IntroDragBoss};

    // A second Maker, in prefab mode, so that the highlight and the arrow don't appear in the
    // scene by themselves.
    Maker prefabs(scene, true);
    GameObject& dim = prefabs.Object(nullptr, "NarratorHighlight", Vector3::zero);
    // Stretched 300 times each way, so a small sprite is enough to cover the view.
    prefabs.Sprite(dim, kHudSprites, "Dim")->scale = {300.0f, 300.0f, 1.0f};
    narrator->highlightPrefab = &dim;
    GameObject& arrow = prefabs.Object(nullptr, "NarratorArrow", Vector3::zero);
    prefabs.Sprite(arrow, kHudSprites, "NarratorArrow");
    narrator->arrowPrefab = &arrow;
    return narrator;
}

}  // namespace

// Assembles the HUD and returns it together with the narrator. The camera is handed on to the
// buttons, lists and blockers, which keep a pointer to it, so it has to outlive them.
HUDBuilder::Built HUDBuilder::Build(engine::Scene& scene, engine::Camera& hudCamera) {
    Maker make(scene, false);
    engine::Camera* camera = &hudCamera;
    GameObject& root = make.Object(nullptr, std::string(PlayScene::kHudObjectName), Vector3::zero);
    // A world position, set from the camera's. With the root straight ahead of the camera, local x
    // and y of 0 are the middle of its view.
    root.transform().SetPosition(hudCamera.transform().position() + Vector3(0.0f, 0.0f, kDepth));
    auto* hud = root.AddComponent<HUD>();
    hud->weaponItemPrefab = &MakeRowPrefab(scene, camera);

    hud->menuButton = make.Button(&root, "MenuButton", "MenuButton", Vector3::zero, {0.26f, 0.26f}, camera);
    // No sprite, only a touch area of 2.2 by 2.0, far larger than the ordinary 0.26 buttons.
    hud->closeMenuButton = make.Button(&root, "CloseMenuButton", "", Vector3::zero, {2.2f, 2.0f}, camera);
    hud->heartButton = make.Button(&root, "HeartButton", "HeartButton", Vector3::zero, {0.26f, 0.26f}, camera);
    // The count is a badge on the button's lower right corner, inside the button's own square:
    // under the button hang the multiplier bar and the stage's wall props (the classroom's fire
    // alarm), beside it the objective and option buttons. A rim keeps it readable on the button's
    // edge and on whatever lies behind.
    engine::SpriteText* hearts = make.Text(&hud->heartButton->gameObject(), "Count", {0.065f, -0.085f, -0.01f}, 0.075f,
                                           engine::TextAnchor::MiddleCenter);
    // Font and material are replaced together, since Text has already set both to the plain font;
    // the glyphs of one font don't match the material of another.
    hearts->fontAsset = engine::ResourceRef<engine::Font>(kRimmedFont, engine::Resources::Load<engine::Font>(kRimmedFont));
    hearts->materialAsset =
        engine::ResourceRef<engine::Material>(kRimmedFont, engine::Resources::Load<engine::Material>(kRimmedFont));
    hud->swapWeaponButton = make.Button(&root, "SwapWeaponButton", "SwapButton", Vector3::zero, {0.26f, 0.26f}, camera);
    // MakeCounter writes through a raw pointer, so a local takes the result before it goes into
    // the HUD's field.
    engine::UIButton* coinIcon = nullptr;
    hud->coinCounter = MakeCounter(make, root, "CoinCounter", "IconCoin", &coinIcon, camera);
    hud->coinIconButton = coinIcon;
    // The heart count is driven through the coin counter's display, so the text on the heart
    // button has to be made before this line.
    hud->coinCounter->reviveText = hearts;
    hud->diamondCounter = MakeCounter(make, root, "DiamondCounter", "IconDiamond");
    // Must come before the next calls: it sets bossTabContainer, which is dereferenced right
    // below, and menuPanel, which becomes the map button's parent.
    BuildMenu(make, *hud, root, camera);
    BossMenuBuilder::Build(scene, *hud, *hud->bossTabContainer, camera);
    // The map button hangs beside the open menu; the map itself is a prefab made once.
    hud->mapButton = make.Button(hud->menuPanel.Get(), "MapButton", "", hud->positions.mapButtonPosition, {0.3f, 0.3f}, camera);
    // Added separately because Button takes its sprites from the HUD collection only, and this one
    // comes from the map's.
    make.Sprite(hud->mapButton->gameObject(), MapBuilder::sprites, "MapButton");
    hud->mapPrefab = &MapBuilder::BuildPrefab(scene, camera);
    BuildMultiplierBar(make, *hud, root);
    BuildKillCounter(make, *hud, root);
    BuildFreeRewardButton(make, *hud, root, camera);
    // The mark on the objective button's corner while a finished objective waits.
    hud->objectiveCountBadge = make.Sprite(&root, "ObjectiveBadge", "Badge_Exclaim", hud->positions.objectiveCountPosition);
    // Hidden by colour, not by switching the object off, like the category badges.
    hud->objectiveCountBadge->color = hud->clearColor;
    // These two panels are loaded as ready-made prefabs, unlike the weapon row and the map, which
    // are built in code.
    hud->levelUpPanelPrefab = engine::Resources::LoadPrefab("prefabs/panels/LevelUpPanel");
    hud->optionPanelPrefab = engine::Resources::LoadPrefab("prefabs/panels/OptionPanel");
    hud->optionButton = make.Button(&root, "OptionButton", "OptionButton", hud->positions.optionButtonHiddenPosition,
                                    {0.26f, 0.26f}, camera);

    GameObject& blocker = make.Object(&root, "TouchBlocker", {0.0f, 0.0f, -5.0f});
    auto* block = blocker.AddComponent<engine::TouchBlocker>();
    block->hitSize = {20.0f, 20.0f};
    block->viewCamera = camera;
    // Only the component is switched off; the object stays as it is. A 20 by 20 area left on from
    // the start would lie in front of the whole HUD except the narrator.
    block->SetEnabled(false);
    hud->touchBlocker = &blocker;

    Narrator* narrator = BuildNarrator(make, root, camera, scene);
    // The link back to the HUD is set here because BuildNarrator isn't given the HUD.
    narrator->hud = hud;
    return {hud, narrator};
}

}  // namespace game

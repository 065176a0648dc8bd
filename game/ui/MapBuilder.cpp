/*
 * Builds the world map in code: background, stage icons, ship, header and decorations, plus the
 * panels that go with it. BuildPrefab reads a table of named places and puts the stages, ship,
 * lighthouse and fish where it says, leaving out those without a row. The helpers create objects
 * through one UIMaker and store references to them in the scripts they attach, above all MapPanel.
 * The marker, burst, flock bird and three panels have no parent and are reached through such
 * references. A smaller z lies nearer the viewer.
 */
#include "game/ui/MapBuilder.h"

#include <charconv>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/state/GameModel.h"
#include "game/state/StageID.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/BirdyManager.h"
#include "game/ui/ConstructionIconScript.h"
#include "game/ui/MapBirdFlyScript.h"
#include "game/ui/MapBirdyScript.h"
#include "game/ui/MapFishCoinCollection.h"
#include "game/ui/MapSpaceBotScript.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageActions.h"
#include "game/ui/MapStageConstructionScript.h"
#include "game/ui/MapStageLockedPanelScript.h"
#include "game/ui/MapStageScript.h"
#include "game/ui/MapStageUnavailablePanelScript.h"
#include "game/ui/UIMaker.h"
#include "game/toolkit/TextBoxFit.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kHud = "sprites/HUD";
constexpr const char* kWeaponIcons = "sprites/WeaponIcons";
const Color kInk{0.17f, 0.18f, 0.26f, 1.0f};
const Color kHidden{1.0f, 1.0f, 1.0f, 0.0f};
// A full-screen rectangle for the widest and the tallest screens.
const Vector2 kScreen{6.0f, 4.0f};

// The whole field has to be a number: 0.5 passes, while 0.5x, an empty field or a leading space
// give nullopt. from_chars ignores the locale, so the decimal mark is a point everywhere.
std::optional<float> Number(const std::optional<std::string>& field) {
    if (!field) return std::nullopt;
    float value = 0.0f;
    const char* begin = field->data();
    const auto [end, error] = std::from_chars(begin, begin + field->size(), value);
    if (error != std::errc() || end != begin + field->size()) return std::nullopt;
    return value;
}

// --- the three panels --------------------------------------------------------------------------------

void BoardInto(UIMaker& make, GameObject& root, MapStagePanelScript& panel) {
    // Works on the base class of the three panel scripts, so each panel adds its script first and
    // then calls this. The stage picture takes the left half and leaves the right to the panel's
    // own content. The z values, from 0.02 for the board to -0.03 for the close button, decide
    // what covers what.
    make.Blocker(root, {1.6f, 1.1f});
    make.Sprite(&root, "Board", "PanelBoard", {0.0f, 0.0f, 0.02f});
    panel.stageNameLabel = make.Text(&root, "StageName", {0.0f, 0.43f, -0.01f}, 0.085f, TextAnchor::MiddleCenter);
    make.Sprite(&root, "Frame", "StageFrame", {-0.42f, 0.08f, 0.0f});
    panel.stageImage = make.Sprite(&root, "StageImage", "MapStage_Classroom", {-0.42f, 0.08f, -0.01f});
    panel.closeButton = make.Button(&root, "CloseButton", "ButtonClose", {0.72f, 0.47f, -0.03f}, {0.2f, 0.2f});
}

void Fit(engine::SpriteText& text, float width, float height) {
    auto* fit = text.gameObject().AddComponent<TextBoxFit>();
    fit->boxWidth = width;
    fit->boxHeight = height;
}

// A wide button with an icon, a price and a caption above it.
engine::UIButton* PriceButton(UIMaker& make, GameObject& root, const char* name, const char* sprite, const Vector3& at,
                              const char* icon, engine::Ref<engine::SpriteText>& price, engine::Ref<engine::SpriteText>* caption,
                              engine::Ref<engine::SpriteRenderer>* iconOut = nullptr) {
    // The icon, price and caption are children of the button and move with it. The references
    // passed in are filled here. A null caption means that none is created, while a null iconOut
    // only means that the caller does not keep the icon.
    engine::UIButton* button = make.Button(&root, name, sprite, at, {0.55f, 0.21f});
    GameObject& object = button->gameObject();
    engine::SpriteRenderer* iconSprite = make.Sprite(&object, "Icon", icon, {-0.12f, 0.02f, -0.01f}, kHud);
    if (iconOut != nullptr) *iconOut = iconSprite;
    price = make.Text(&object, "Price", {-0.06f, 0.02f, -0.01f}, 0.075f, TextAnchor::MiddleLeft);
    if (caption != nullptr) *caption = make.Text(&object, "Caption", {0.0f, 0.17f, -0.01f}, 0.06f, TextAnchor::MiddleCenter, kInk);
    return button;
}

GameObject& UnavailablePanel(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "MapUnavailablePanel", Vector3::zero);
    auto* panel = root.AddComponent<MapStageUnavailablePanelScript>();
    BoardInto(make, root, *panel);
    // Frame and picture take the same 0.6 scale so that they still fit each other; the lock lies
    // in front of both at z -0.02.
    make.Sprite(&root, "RequiredFrame", "StageFrame", {0.36f, 0.16f, 0.0f})->scale = {0.6f, 0.6f, 1.0f};
    panel->requiredStageImage = make.Sprite(&root, "RequiredStage", "MapStage_Classroom", {0.36f, 0.16f, -0.01f});
    panel->requiredStageImage->scale = {0.6f, 0.6f, 1.0f};
    make.Sprite(&root, "Lock", "LockIcon", {0.5f, 0.06f, -0.02f});
    GameObject& coins = make.Object(&root, "CoinPrice", {0.24f, -0.12f, -0.01f});
    panel->coinIcon = make.Sprite(&coins, "Icon", "IconCoin", {-0.12f, 0.0f, 0.0f}, kHud);
    panel->coinPriceLabel = make.Text(&coins, "Price", {-0.06f, 0.0f, 0.0f}, 0.075f, TextAnchor::MiddleLeft, kInk);
    panel->buyNowButton = PriceButton(make, root, "BuyNowButton", "ButtonBlue", {0.36f, -0.36f, -0.02f}, "IconDiamond",
                                      panel->diamondPriceLabel, nullptr);
    return root;
}

GameObject& LockedPanel(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "MapLockedPanel", Vector3::zero);
    auto* panel = root.AddComponent<MapStageLockedPanelScript>();
    BoardInto(make, root, *panel);
    panel->lockedCaption = make.Text(&root, "LockedCaption", {0.36f, 0.32f, -0.01f}, 0.07f, TextAnchor::MiddleCenter, kInk);
    panel->requirementsCaption = make.Text(&root, "RequirementsCaption", {0.36f, 0.23f, -0.01f}, 0.055f,
                                           TextAnchor::MiddleCenter, kInk);
    // An empty object halfway between the two rows, which stand at 0.12 and -0.12.
    panel->rowAnchor = &make.Object(&root, "RowAnchor", {0.36f, 0.0f, -0.01f});
    GameObject& levelRow = make.Object(&root, "LevelRow", {0.36f, 0.12f, -0.01f});
    panel->levelRow = &levelRow;
    panel->levelIcon = make.Sprite(&levelRow, "LevelIcon", "LevelStar", {-0.2f, 0.0f, 0.0f});
    panel->levelIcon->scale = {0.4f, 0.4f, 1.0f};
    panel->levelCaption = make.Text(&levelRow, "LevelCaption", {-0.12f, 0.0f, 0.0f}, 0.06f, TextAnchor::MiddleLeft, kInk);
    panel->requiredLevelLabel = make.Text(&levelRow, "RequiredLevel", {0.2f, 0.0f, 0.0f}, 0.075f, TextAnchor::MiddleRight, kInk);
    GameObject& weapons = make.Object(&root, "WeaponRow", {0.36f, -0.12f, -0.01f});
    panel->weaponRow1 = &weapons;
    // Fills two references of the panel for one weapon: the backing, and the icon just in front of
    // it.
    const auto slot = [&](const char* name, float x, engine::Ref<engine::SpriteRenderer>& icon,
                          engine::Ref<engine::SpriteRenderer>& backing) {
        backing = make.Sprite(&weapons, std::string(name) + "Back", "SlotBack", {x, 0.0f, 0.0f});
        backing->scale = {0.6f, 0.6f, 1.0f};
        icon = make.Sprite(&weapons, name, "WeaponIcon_Plank", {x, 0.0f, -0.01f}, kWeaponIcons);
        icon->scale = {0.33f, 0.33f, 1.0f};
    };
    slot("Weapon1", -0.1f, panel->reqWeapon1Sprite, panel->reqWeapon1Backing);
    slot("Weapon2", 0.1f, panel->reqWeapon2Sprite, panel->reqWeapon2Backing);
    engine::UIButton* build = PriceButton(make, root, "BuildNowButton", "ButtonGreen", {-0.36f, -0.36f, -0.02f}, "IconCoin",
                                          panel->coinPriceLabel, &panel->buildNowLabel, &panel->coinIcon);
    panel->buildNowButton = build;
    panel->buildButtonSprite = build->gameObject().GetComponent<engine::SpriteRenderer>();
    // What the build still needs, in words, where the button's caption stands.
    panel->missingLabel = make.Text(&root, "MissingLabel", {-0.36f, -0.19f, -0.03f}, 0.05f, TextAnchor::MiddleCenter,
                                    engine::Color(0.62f, 0.16f, 0.12f, 1.0f));
    // The button's caption stands at -0.36 + 0.17 = -0.19, the height this label uses too. A box
    // 0.66 wide around x -0.36 runs from -0.69 to -0.03, so a long message keeps to the left half
    // of the board.
    Fit(*panel->missingLabel, 0.66f, 0.11f);
    // The caption ends short of the required level's two digits (right-aligned at 0.2).
    Fit(*panel->levelCaption, 0.22f, 0.07f);
    panel->buyNowButton = PriceButton(make, root, "BuyNowButton", "ButtonBlue", {0.36f, -0.36f, -0.02f}, "IconDiamond",
                                      panel->diamondPriceLabel, &panel->buyNowLabel);
    return root;
}

GameObject& ConstructionPanel(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "MapConstructionPanel", Vector3::zero);
    auto* panel = root.AddComponent<MapStageConstructionScript>();
    BoardInto(make, root, *panel);
    panel->constructionCaption = make.Text(&root, "ConstructionCaption", {0.36f, 0.26f, -0.01f}, 0.065f,
                                           TextAnchor::MiddleCenter, kInk);
    make.Sprite(&root, "BarBack", "BarBack", {0.36f, 0.1f, -0.01f});
    // The fill is placed 0.29 left of the centre of its back: 0.36 - 0.29 = 0.07. The XP bar in
    // the header keeps the same distance, so moving a back means moving its fill.
    panel->progressBar = make.Sprite(&root, "BarFill", "BarFillGold", {0.07f, 0.1f, -0.02f});
    make.Sprite(&root, "Clock", "ClockIcon", {0.14f, -0.04f, -0.01f})->scale = {0.6f, 0.6f, 1.0f};
    panel->timeLeftLabel = make.Text(&root, "TimeLeft", {0.22f, -0.04f, -0.01f}, 0.07f, TextAnchor::MiddleLeft, kInk);
    panel->speedUpButton = PriceButton(make, root, "SpeedUpButton", "ButtonBlue", {0.36f, -0.36f, -0.02f}, "IconDiamond",
                                       panel->speedUpPriceLabel, &panel->speedUpCaption);
    return root;
}

// --- the map -------------------------------------------------------------------------------------

GameObject& Marker(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "ConstructionMarker", Vector3::zero);
    make.Sprite(&root, "Scaffold", "ConstructionMarker", {0.0f, 0.02f, 0.0f})->scale = {0.8f, 0.8f, 1.0f};
    make.Sprite(&root, "BarBack", "BarBack", {0.0f, -0.16f, -0.01f})->scale = {0.7f, 0.8f, 1.0f};
    auto* script = root.AddComponent<ConstructionIconScript>();
    // The back is scaled by 0.7 in width, so the usual distance of 0.29 shrinks to 0.29 * 0.7 =
    // 0.203.
    script->progressSprite = make.Sprite(&root, "BarFill", "BarFillGreen", {-0.203f, -0.16f, -0.02f});
    script->progressSprite->scale = {0.0f, 1.0f, 1.0f};
    return root;
}

GameObject& Burst(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "UnlockBurst", Vector3::zero);
    // This form of Sprite draws on the object itself; the form with a parent and a name adds a
    // child.
    make.Sprite(root, "UnlockBurst");
    return root;
}

void StageIcon(UIMaker& make, GameObject& map, MapPanel& panel, StageID stage, const Vector2& at, GameObject& marker,
               GameObject& burst) {
    // The enum name serves three times: as the table row looked up in BuildPrefab, in the object's
    // name and in the sprite's name. Renaming a StageID value therefore needs the row and the
    // picture renamed as well.
    const std::string name(engine::EnumName(stage));
    engine::UIButton* button = make.Button(&map, "Stage_" + name, "", {at.x, at.y, 0.0f}, {0.5f, 0.44f});
    GameObject& object = button->gameObject();
    auto* icon = object.AddComponent<MapStageScript>();
    icon->stageID = engine::ToInt(stage);
    make.Sprite(&object, "Icon", std::string(MapStagePanelScript::stageSpritePrefix) + name, Vector3::zero);
    // Each object is appended and then drawn through back(), so the two lines belong together. The
    // glow lies behind the picture at z 0.01 and the flag in front of it at -0.005.
    icon->stageObjects.emplace_back(&make.Object(&object, "Glow", {0.0f, -0.1f, 0.01f}));
    make.Sprite(*icon->stageObjects.back(), "StageGlow");
    icon->stageObjects.emplace_back(&make.Object(&object, "Flag", {0.2f, 0.12f, -0.005f}));
    make.Sprite(*icon->stageObjects.back(), "StageFlag");
    GameObject& sign = make.Object(&object, "BuildNowSign", {0.0f, 0.22f, -0.03f});
    // The sign and its text have colours of their own, so both start with zero alpha and both have
    // to change before the sign can be read.
    make.Sprite(sign, "BuildNowSign")->color = kHidden;
    icon->buildNowSign = &sign;
    icon->pulsatingBuildNowText = make.Text(&sign, "Text", {0.0f, 0.01f, -0.01f}, 0.06f, TextAnchor::MiddleCenter, kHidden);
    // All icons refer to the same marker and burst, which is why BuildPrefab makes those two
    // before any icon.
    icon->constructionIconPrefab = &marker;
    icon->unlockEffectPrefab = &burst;
    // A stage without a scene still gets its icon, with a ribbon across it. The label is given no
    // text here; the panel receives it in a list.
    if (!MapStageActions::HasStageScene(stage)) {
        GameObject& ribbon = make.Object(&object, "ComingSoon", {0.0f, -0.2f, -0.04f});
        make.Sprite(ribbon, "ComingSoonRibbon")->scale = {0.7f, 0.7f, 1.0f};
        panel.comingSoonLabels.emplace_back(make.Text(&ribbon, "Label", {0.0f, 0.006f, -0.01f}, 0.044f, TextAnchor::MiddleCenter));
    }
}

void Header(UIMaker& make, GameObject& map, MapPanel& panel) {
    GameObject& header = make.Object(&map, "PlayerHeader", panel.headerPosition);
    panel.playerHeader = &header;
    make.Sprite(&header, "Plate", "HeaderPlate", {0.28f, 0.0f, 0.02f});
    make.Sprite(&header, "Star", "LevelStar", {-0.3f, 0.0f, 0.0f})->scale = {0.85f, 0.85f, 1.0f};
    panel.playerLevelLabel = make.Text(&header, "Level", {-0.3f, 0.0f, -0.01f}, 0.075f, TextAnchor::MiddleCenter, kInk);
    panel.rankTitleLabel = make.Text(&header, "Rank", {-0.16f, 0.055f, -0.01f}, 0.065f, TextAnchor::MiddleLeft);
    make.Sprite(&header, "XPBack", "BarBack", {0.14f, -0.06f, -0.01f});
    panel.xpBar = make.Sprite(&header, "XPFill", "BarFillGreen", {-0.15f, -0.06f, -0.02f});
    const auto counter = [&](const char* name, const char* icon, const Vector3& at) {
        // The text is right-aligned with the icon 0.07 to its right, so a longer number grows to
        // the left, away from the icon.
        engine::SpriteText* label = make.Text(&map, name, at, 0.085f, TextAnchor::MiddleRight);
        make.Sprite(&label->gameObject(), "Icon", icon, {0.07f, 0.0f, 0.0f}, kHud);
        return label;
    };
    panel.coinLabel = counter("CoinLabel", "IconCoin", panel.coinLabelPosition);
    panel.diamondLabel = counter("DiamondLabel", "IconDiamond", panel.diamondLabelPosition);
}

void Ship(UIMaker& make, GameObject& map, MapPanel& panel, const Vector2& at) {
    engine::UIButton* ship = make.Button(&map, "PirateShip", "PirateShip", {at.x, at.y, -0.1f}, {0.7f, 0.56f});
    ship->gameObject().AddComponent<MapStageScript>();  // stage -1: told apart from the stage icons
    panel.pirateShip = &ship->gameObject();
    // The ship ends at its place from the table and starts 1.4 to the right at the same height: a
    // place at x 0.5 gives a start at 1.9.
    panel.pirateShipEnd = {at.x, at.y, -0.1f};
    panel.pirateShipStart = {at.x + 1.4f, at.y, -0.1f};
}

// --- decorations -------------------------------------------------------------------------------

void Decorations(UIMaker& make, GameObject& map, const std::map<std::string, Vector2>& places) {
    GameObject& flock = make.Object(&map, "Flock", {0.0f, 0.0f, -0.3f});
    auto* manager = flock.AddComponent<BirdyManager>();
    manager->locations = {{-0.8f, 0.3f, 0.0f}, {0.4f, 0.45f, 0.0f}, {0.9f, -0.2f, 0.0f}, {-0.3f, -0.25f, 0.0f}};
    GameObject& bird = make.Object(nullptr, "FlockBird", Vector3::zero);
    make.Sprite(bird, "BirdA");
    // The size goes on the transform and not on the sprite, because MapBirdyScript turns a bird by
    // flipping the transform's x scale: 0.35 becomes -0.35 when it flies right.
    bird.transform().SetLocalScale({0.35f, 0.35f, 1.0f});
    bird.AddComponent<MapBirdyScript>();
    manager->birdPrefab = &bird;

    struct Flyer {
        const char* name;
        Vector3 at;
        float moveX, moveY, time;
    };
    // Each flyer moves by twice its distance from the middle and so ends on the opposite side: 2.6
    // - 5.2 = -2.6. With the default jitter of 2, the times 11 and 14 give crossings of 9 to 13
    // and 12 to 16 seconds.
    for (const Flyer& f : {Flyer{"FlyingBirdA", {2.6f, 0.3f, -0.35f}, -5.2f, 0.25f, 11.0f},
                           Flyer{"FlyingBirdB", {-2.6f, -0.35f, -0.35f}, 5.2f, 0.4f, 14.0f}}) {
        GameObject& flyer = make.Object(&map, f.name, f.at);
        // MapBirdFlyScript does not turn its drawing, which faces left, so the bird that flies
        // right is mirrored here by a negative scale.
        make.Sprite(flyer, "BirdA")->scale = {f.moveX > 0.0f ? -0.4f : 0.4f, 0.4f, 1.0f};
        auto* script = flyer.AddComponent<MapBirdFlyScript>();
        // The script's Start copies moveX and moveY into a vector once, so they have to be set
        // before it runs.
        script->moveX = f.moveX;
        script->moveY = f.moveY;
        script->flightTime = f.time;
    }

    GameObject& robot = make.Object(&map, "SpaceBot", {0.9f, 0.6f, -0.4f});
    make.Sprite(robot, "Robot")->scale = {0.5f, 0.5f, 1.0f};
    auto* bot = robot.AddComponent<MapSpaceBotScript>();
    bot->boosterSprite = make.Sprite(&robot, "Flames", "RobotFlame", {0.0f, -0.2f, 0.01f});
    bot->boosterSprite->scale = {0.5f, 0.5f, 1.0f};
    // One time for each path, in the same order; a path added to one list needs an entry in the
    // other.
    bot->pathNames = {"MapRobotLoop", "MapRobotSweep", "MapRobotHop"};
    bot->pathTimes = {7.0f, 9.0f, 5.0f};

    if (const auto at = places.find("Fish"); at != places.end()) {
        engine::UIButton* fish = make.Button(&map, "Fish", "Fish", {at->second.x, at->second.y, -0.05f}, {0.3f, 0.18f});
        fish->gameObject().GetComponent<engine::SpriteRenderer>()->scale = {0.7f, 0.7f, 1.0f};
        fish->gameObject().AddComponent<MapFishCoinCollection>()->fishButton = fish;
    }
}

}  // namespace

std::map<std::string, Vector2> MapBuilder::ParsePlaces(const std::string& text) {
    std::map<std::string, Vector2> places;
    const std::vector<std::string> rows = OrloTool::SplitTableRows(text);
    // Row 0 is skipped as the heading. With an empty table the size is 0 and the loop ends at
    // once.
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].empty()) continue;
        const OrloTool::Row row = OrloTool::ParseRow(rows[i]);
        const auto x = Number(row[1]);
        const auto y = Number(row[2]);
        // A bad row costs only itself: it is logged and the rest are still read. The logged number
        // counts from 1 and includes the heading, so rows[3] is reported as row 4.
        if (!row[0] || row[0]->empty() || !x || !y) {
            engine::Log::Warning("map places: row " + std::to_string(i + 1) + " is not name,x,y: " + rows[i]);
            continue;
        }
        // When a name occurs twice, the later row wins.
        places[*row[0]] = {*x, *y};
    }
    return places;
}

std::map<std::string, Vector2> MapBuilder::LoadPlaces() {
    const auto bytes = engine::Services::Files().Read(GameModel::dataFolder / placesTable, 1u << 20);
    if (!bytes) {
        // An unreadable table does not stop the build: the empty result leaves out whatever needs
        // a place, while the header, birds, robot and panels are still made.
        engine::Log::Error(std::string("map places: cannot read ") + placesTable + "; the map shows no stages");
        return {};
    }
    return ParsePlaces(std::string(bytes->begin(), bytes->end()));
}

GameObject& MapBuilder::BuildPrefab(engine::Scene& scene, engine::Camera* hudCamera) {
    UIMaker make(scene, true, hudCamera, sprites);
    const auto places = LoadPlaces();
    // WorldMap holds Map, which holds MapPanel. What stands on the map hangs under the innermost
    // object, and the caller gets the outermost.
    GameObject& root = make.Object(nullptr, "WorldMap", Vector3::zero);
    GameObject& holder = make.Object(&root, "Map", Vector3::zero);
    GameObject& map = make.Object(&holder, "MapPanel", Vector3::zero);
    auto* panel = map.AddComponent<MapPanel>();

    GameObject& background = make.Object(&map, "Background", {0.0f, 0.0f, 0.5f});
    make.Sprite(background, "MapWorld", worldSprites);
    make.Blocker(background, kScreen);  // taps on the sea reach neither the HUD nor the stage
    panel->mapBackground = &background;
    // At z -1 this lies in front of the icons, the ship and the decorations, of which the robot
    // comes nearest at -0.4.
    GameObject& blocker = make.Object(&map, "TouchBlocker", {0.0f, 0.0f, -1.0f});
    make.Blocker(blocker, kScreen);
    panel->touchBlocker = &blocker;

    GameObject& marker = Marker(make);
    GameObject& burst = Burst(make);
    // Counts through the enum from 0, which needs StageID values without gaps. A stage with no row
    // gets no icon and no message.
    for (int k = 0; k < engine::EnumCount<StageID>(); ++k) {
        const auto stage = static_cast<StageID>(k);
        const auto at = places.find(std::string(engine::EnumName(stage)));
        if (at != places.end()) StageIcon(make, map, *panel, stage, at->second, marker, burst);
    }
    if (const auto at = places.find("PirateShip"); at != places.end()) Ship(make, map, *panel, at->second);
    if (const auto at = places.find("Lighthouse"); at != places.end()) {
        panel->levelGatedObject = &make.Sprite(&map, "Lighthouse", "Lighthouse", {at->second.x, at->second.y, -0.05f})->gameObject();
    }
    Header(make, map, *panel);
    Decorations(make, map, places);

    // The panels are built outside the map's tree, so MapPanel has to hold a reference to each.
    panel->unavailablePanelPrefab = &UnavailablePanel(make);
    panel->lockedPanelPrefab = &LockedPanel(make);
    panel->constructionPanelPrefab = &ConstructionPanel(make);
    return root;
}

}  // namespace game

/*
 * Builds the boss tab's widgets in code and hands them to the HUD through its fields. Build places
 * the stage icon, the stage name and an empty scroll list under the tab, then makes two parentless
 * templates, one for a boss entry and one for the photo boss banner. The helpers attach the script
 * component first and then store each created part in its fields, which those scripts rely on at
 * run time. No list entries are created here.
 */
#include "game/ui/BossMenuBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/ui/BossMenuBannerScript.h"
#include "game/ui/BossMenuItemScript.h"
#include "game/ui/HUD.h"
#include "game/ui/MapBuilder.h"
#include "game/ui/UIMaker.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;

namespace {
constexpr const char* kHud = "sprites/HUD";
constexpr const char* kIcons = "sprites/BossIcons";
const engine::Color kInk{0.17f, 0.18f, 0.26f, 1.0f};
// The list's window: from below the stage title to above the board's bottom buttons.
constexpr float kListTop = 0.52f;
constexpr float kListLength = 1.3f;
constexpr float kListDepth = 0.1f;

GameObject& ItemPrefab(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "BossMenuItem", Vector3::zero);
    auto* item = root.AddComponent<BossMenuItemScript>();
    item->button = make.Button(&root, "Button", "", {0.0f, 0.0f, -0.005f}, {0.58f, 0.45f});
    make.Sprite(&root, "Back", "BossItemBack", {0.0f, 0.0f, 0.02f});
    // The head a little smaller than the entry so the name below it stays clear of the chin.
    item->iconSprite = make.Sprite(&root, "Icon", "BossIcon_Principal", {0.0f, 0.055f, -0.01f}, kIcons);
    item->iconSprite->scale = {0.78f, 0.78f, 1.0f};
    item->nameText = make.Text(&root, "Name", {0.0f, -0.155f, -0.02f}, 0.055f, TextAnchor::MiddleCenter, kInk);
    // Leaves 0.02 on either side within the button's width of 0.58.
    item->nameText->startMaxWidth = 0.54f;
    item->priceIconSprite = make.Sprite(&root, "PriceIcon", "IconCoin", {0.13f, 0.17f, -0.03f}, kHud);
    // Alpha 0 keeps the coin invisible until its colour is changed.
    item->priceIconSprite->color = {1.0f, 1.0f, 1.0f, 0.0f};
    // Anchored on the right at x 0.09, so longer prices grow leftwards, away from the coin centred
    // at 0.13.
    item->priceText = make.Text(&root, "Price", {0.09f, 0.17f, -0.03f}, 0.06f, TextAnchor::MiddleRight, kInk);
    return root;
}

// Makes the banner template, filling the references that BossMenuBannerScript checks before use;
// one left empty would make its part silently do nothing.
GameObject& BannerPrefab(UIMaker& make) {
    GameObject& root = make.Object(nullptr, "BossMenuBanner", Vector3::zero);
    auto* banner = root.AddComponent<BossMenuBannerScript>();
    banner->bannerSprite = make.Sprite(&root, "Back", "BossBannerBack", {0.0f, 0.0f, 0.02f});
    banner->bannerSprite->scale = {1.02f, 1.0f, 1.0f};
    banner->costumeSprite = make.Sprite(&root, "Costume", "Costume0", {-0.45f, -0.06f, 0.0f});
    banner->costumeSprite->scale = {0.7f, 0.7f, 1.0f};
    // Shares the costume's x and sits 0.14 higher, so the two must be moved together. It is an
    // object of its own because the banner switches it on and off separately.
    GameObject& face = make.Object(&root, "Face", {-0.45f, 0.08f, -0.01f});
    make.Sprite(face, "CustomFace")->scale = {0.7f, 0.7f, 1.0f};
    banner->faceObject = &face;
    banner->nameText = make.Text(&root, "Name", {-0.2f, 0.14f, -0.01f}, 0.065f, TextAnchor::MiddleLeft, kInk);
    banner->firstLabel = make.Text(&root, "First", {-0.2f, 0.05f, -0.01f}, 0.055f, TextAnchor::MiddleLeft, kInk);
    banner->secondLabel = make.Text(&root, "Second", {-0.2f, -0.03f, -0.01f}, 0.045f, TextAnchor::MiddleLeft, kInk);
    banner->playButton = make.Button(&root, "PlayButton", "BannerPlay", {0.0f, -0.13f, -0.01f}, {0.3f, 0.16f});
    // Centred at 0.34 and 0.3 wide, it starts at 0.19; the play button ends at 0.15, which leaves
    // a gap of 0.04.
    banner->editButton = make.Button(&root, "EditButton", "BannerEdit", {0.34f, -0.13f, -0.01f}, {0.3f, 0.16f});
    return root;
}
}  // namespace

void BossMenuBuilder::Build(engine::Scene& scene, HUD& hud, GameObject& tab, engine::Camera* camera) {
    UIMaker make(scene, false, camera, MapBuilder::sprites);
    hud.stageIcon = make.Sprite(&tab, "StageIcon", "MapStage_Classroom", {-0.46f, 0.64f, -0.02f});
    hud.stageIcon->scale = {0.36f, 0.36f, 1.0f};
    hud.stageNameText = make.Text(&tab, "StageName", {-0.34f, 0.64f, -0.02f}, 0.07f, TextAnchor::MiddleLeft, kInk);
    GameObject& listObject = make.Object(&tab, "BossList", {0.0f, kListTop, kListDepth});
    auto* list = listObject.AddComponent<engine::ScrollList>();
    list->viewLength = kListLength;
    list->hitSize = {1.3f, kListLength};
    // The list hangs down from its origin, so the touch area is centred half a length below it, at
    // -0.65. In the tab it spans y 0.52 down to -0.78, and viewLength and hitSize share the same
    // constant to stay matched.
    list->hitCenter = {0.0f, -kListLength * 0.5f};
    list->viewCamera = camera;
    hud.bossList = list;
    // Both templates come from this derived maker instead of the one that fills the tab.
    UIMaker prefabs = make.Prefabs();
    hud.bossItemPrefab = &ItemPrefab(prefabs);
    hud.bossBannerPrefab = &BannerPrefab(prefabs);
}

}  // namespace game

// The objectives panel (live, parked until the HUD's objective button shows it) and its row prefab.

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIButton.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/progression/PanelMaker.h"
#include "game/progression/ProgressionBuilder.h"
#include "game/state/BossID.h"
#include "game/toolkit/OrloConst.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;

namespace {
// Used twice per row: as the height the list reserves, and halved to drop the body, whose middle
// then lies 0.235 under the row's origin. The row therefore hangs down from its origin, and both
// uses must change together.
constexpr float kRowHeight = 0.47f;
constexpr float kListLength = 1.45f;
// The list's top over the anchor: the anchor's default place puts it just below the title.
constexpr float kListOverAnchor = 1.58f;
// The reward group's offset in the row, so the reward places fall on the row's right end.
constexpr float kRewardShift = -0.36f;
const engine::Color kObjectivesInk{0.17f, 0.18f, 0.26f, 1.0f};
const engine::Color kGrey{0.36f, 0.37f, 0.45f, 1.0f};
}  // namespace

// Makes the row as a root without a parent and passes true to PanelMaker, where the live panel
// passes false. The row script's fields are wired here by hand, so a child added without storing
// its pointer stays unknown to the script.
GameObject& ProgressionBuilder::BuildObjectiveRowPrefab(engine::Scene& scene, engine::Camera* camera) {
    PanelMaker make(scene, true, camera);
    GameObject& root = make.Object(nullptr, "ObjectiveItem", Vector3::zero);
    root.AddComponent<engine::ListItem>()->height = kRowHeight;
    auto* row = root.AddComponent<ObjectiveMenuItemScript>();
    GameObject& body = make.Object(&root, "Body", {0.0f, -kRowHeight * 0.5f, 0.0f});
    make.Sprite(&body, "Back", "ObjectiveRow", {0, 0, 0.02f});
    row->bossFaceSprite = make.Sprite(&body, "BossFace", "BossFace_Principal", {-0.86f, 0.0f, -0.01f});
    row->titleText = make.Text(&body, "Title", {-0.68f, 0.11f, -0.01f}, 0.075f, TextAnchor::MiddleLeft, kObjectivesInk);
    // The text starts at x -0.68, so a width of 1.05 ends it at 0.37 and leaves the right end of
    // the row to the rewards. The description below uses the same limit.
    row->titleText->startMaxWidth = 1.05f;
    row->descriptionText = make.Text(&body, "Description", {-0.68f, 0.03f, -0.01f}, 0.055f, TextAnchor::UpperLeft, kGrey);
    row->descriptionText->startMaxWidth = 1.05f;
    GameObject& rewards = make.Object(&body, "Rewards", {kRewardShift, 0.0f, -0.01f});
    // Texts and icons are filled with one index, so the icon array must be at least as long as the
    // text array. Index 0 takes the first place and any later index the second.
    for (std::size_t i = 0; i < row->rewardTexts.size(); ++i) {
        const Vector3 at = i == 0 ? row->firstOfTwoRewardPosition : row->secondOfTwoRewardPosition;
        row->rewardTexts[i] = make.Text(&rewards, "RewardText" + std::to_string(i + 1), at, 0.07f, TextAnchor::MiddleLeft);
        // The icon is a child of its text, 0.07 to the left, so moving the text moves the pair.
        row->rewardIcons[i] = make.Sprite(&row->rewardTexts[i]->gameObject(), "Icon", "IconCoin", {-0.07f, 0.0f, 0.0f},
                                          PanelMaker::progressionSprites);
        row->rewardIcons[i]->scale = {0.75f, 0.75f, 1.0f};
    }
    // The button starts at its hidden place and gets no sprite name; its picture is added below on
    // the button's own object, so the script can hold that renderer directly.
    engine::UIButton* collect = make.Button(&rewards, "CollectNowButton", "", row->collectNowHiddenPosition, {0.4f, 0.14f});
    row->collectNowButton = collect;
    row->collectNowSprite = make.Sprite(collect->gameObject(), PanelMaker::progressionSprites, "CollectNowButton");
    row->collectNowSprite->scale = {0.8f, 0.8f, 1.0f};
    row->collectNowText = make.Text(&collect->gameObject(), "Label", {0, 0, -0.01f}, 0.06f);
    // Positions in this vector follow the order in which EnumMembers lists BossID, not the
    // members' numeric values. A member named Principal gives "BossFace_Principal", so each member
    // needs a sprite of that exact name.
    for (const auto& member : engine::EnumMembers<BossID>()) row->bossFaceSpriteNames.push_back("BossFace_" + std::string(member.name));
    return root;
}

// The panel is built straight under the given parent at the off-screen position, so it exists
// before it is first shown. The row prefab is made in the same call and only referenced by the
// panel.
GameObject& ProgressionBuilder::BuildObjectivePanel(engine::Scene& scene, engine::Camera* camera, GameObject& parent) {
    PanelMaker make(scene, false, camera);
    GameObject& root = make.Object(&parent, "ObjectivePanel", OrloConst::offScreenPosition);
    auto* panel = root.AddComponent<ObjectivePanelScript>();
    panel->objectiveItemPrefab = &BuildObjectiveRowPrefab(scene, camera);
    // Smaller z is nearer here: the dark screen at 0.5 lies behind the board and its controls, and
    // its 20 by 20 area catches taps beside the board.
    engine::UIButton* dark = make.Button(&root, "DarkScreen", "", {0, 0, 0.5f}, {20.0f, 20.0f});
    make.Sprite(dark->gameObject(), PanelMaker::hudSprites, "Dim")->scale = {300.0f, 300.0f, 1.0f};
    panel->darkScreenButton = dark;
    GameObject& frame = make.Object(&root, "Frame", panel->framePosition);
    make.Sprite(frame, PanelMaker::progressionSprites, "ObjectiveBoard");
    make.Button(&frame, "HitBox", "", {0, 0, -0.01f}, {3.1f, 2.0f});  // taps on the board do not close it
    panel->frameObject = &frame;
    GameObject& backgrounds = make.Object(&root, "Backgrounds", {0, 0, 0.14f});
    // The count comes from the script's array, but the backdrop strip below hangs on index 2, so
    // there must be at least three pieces.
    for (std::size_t i = 0; i < panel->backgroundPieces.size(); ++i) {
        panel->backgroundPieces[i] = &make.Object(&backgrounds, "Background" + std::to_string(i + 1), Vector3::zero);
    }
    // The list's backdrop: a 2-pixel sprite stretched under the third piece, whose x scale is 110.
    make.Sprite(panel->backgroundPieces[2].Get(), "Strip", "ListBackdrop", {0.0f, -0.105f, 0.0f})->scale = {3.9f, 290.0f, 1.0f};
    panel->titleLabel = make.Text(&root, "Title", {0.0f, 0.905f, -0.05f}, 0.11f);
    // The done count is right-aligned and the total left-aligned, each 0.03 from the slash. Going
    // from 9 to 10 lets a number grow outward without moving the slash.
    panel->completedCountText = make.Text(&root, "CompletedCount", {-1.18f, 0.8f, -0.05f}, 0.08f, TextAnchor::MiddleRight, kObjectivesInk);
    make.Text(&root, "CountSeparator", {-1.15f, 0.8f, -0.05f}, 0.08f, TextAnchor::MiddleCenter, kObjectivesInk)->startText = "/";
    panel->totalCountText = make.Text(&root, "TotalCount", {-1.12f, 0.8f, -0.05f}, 0.08f, TextAnchor::MiddleLeft, kObjectivesInk);
    panel->closeButton = make.Button(&root, "CloseButton", "CloseButton", {1.4f, 0.82f, -0.05f}, {0.26f, 0.26f});
    // The list hangs under this anchor rather than under the root, so moving the anchor shifts the
    // whole list while its offset stays the same.
    GameObject& anchor = make.Object(&root, "ListAnchor", panel->listAnchorPosition);
    panel->listAnchor = &anchor;
    engine::ScrollList* list = make.List(&anchor, {0.0f, kListOverAnchor, -0.1f}, 2.15f, kListLength);
    panel->scrollList = list;
    return root;
}

}  // namespace game

// The workshop's prefabs: the panel with its frame, list and part pop-up, and one row.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/ListItem.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SpriteText.h"
#include "engine/ui/UIButton.h"
#include "game/progression/PanelMaker.h"
#include "game/progression/ProgressionBuilder.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/progression/WorkshopWeaponPartItemScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/TextBoxFit.h"

namespace game {

using engine::GameObject;
using engine::TextAnchor;
using engine::Vector3;

namespace {
// Both the list's spacing and the body's half-height drop come from this value: 0.42 puts the
// body's middle 0.21 below the row's origin.
constexpr float kWorkshopRowHeight = 0.42f;
// The list's window lies between the board's top and bottom bands (each 0.42 tall, drawn in
// front of the rows); the workshop stretches both with the frame on the 4:3 layout.
constexpr float kListTop = WorkshopHandler::listWindowHalfHeight;
// The window is centred on y 0, from plus to minus the half height. WorkshopHandler::ApplyLayout
// sets the top and the length again at start, from the same constant times the frame's stretch.
constexpr float kWorkshopListLength = 2.0f * WorkshopHandler::listWindowHalfHeight;
constexpr float kBandMiddle = 1.0f - 0.21f;
const engine::Color kWorkshopInk{0.17f, 0.18f, 0.26f, 1.0f};

// Attaches a TextBoxFit to the label's own object with the given box. It does not set
// startMaxWidth, so callers that want a wrapping limit as well set both.
void Fit(engine::SpriteText& text, float width, float height) {
    auto* fit = text.gameObject().AddComponent<TextBoxFit>();
    fit->boxWidth = width;
    fit->boxHeight = height;
}

// Builds one part slot around x and returns its script for the caller to store. The layers step
// toward the viewer: frame -0.01, icon -0.02, count -0.03, button -0.04. The index only serves the
// object's name, so index 0 becomes "PartSlot1".
WorkshopWeaponPartItemScript* PartSlot(PanelMaker& make, GameObject& row, int index, float x) {
    GameObject& slot = make.Object(&row, "PartSlot" + std::to_string(index + 1), {x, 0.02f, -0.01f});
    auto* script = slot.AddComponent<WorkshopWeaponPartItemScript>();
    make.Sprite(slot, PanelMaker::progressionSprites, "PartSlot");
    script->rarenessFrame = make.Sprite(&slot, "Frame", "PartFrame_Common", {0, 0, -0.01f});
    script->partIcon = make.Sprite(&slot, "Icon", "PartIcon_Gear", {0, 0, -0.02f}, PanelMaker::partSprites);
    script->countLabel = make.Text(&slot, "Count", {0.075f, -0.075f, -0.03f}, 0.06f, TextAnchor::MiddleCenter, kWorkshopInk);
    // The slot's button has no picture and lies in front of the row-wide button, which covers the
    // same area; a tap on a slot is thus meant for the part, not the row.
    engine::UIButton* button = make.Button(&slot, "Button", "", {0, 0, -0.04f}, {0.22f, 0.22f});
    script->partButton = button;
    return script;
}
}  // namespace

// Makes one row with placeholder pictures and wires it to WorkshopItemScript.
// WorkshopHandler::LoadWorkshop instantiates it once for each weapon it lists and then calls
// InitScript to give the copy its weapon.
GameObject& ProgressionBuilder::BuildWorkshopRowPrefab(engine::Scene& scene, engine::Camera* camera) {
    PanelMaker make(scene, true, camera);
    GameObject& root = make.Object(nullptr, "WorkshopItem", Vector3::zero);
    root.AddComponent<engine::ListItem>()->height = kWorkshopRowHeight;
    auto* row = root.AddComponent<WorkshopItemScript>();
    GameObject& body = make.Object(&root, "Body", {0.0f, -kWorkshopRowHeight * 0.5f, 0.0f});
    // Covers the whole row at z 0.02, behind the slots and the assemble button, so those keep
    // their own taps.
    row->rowButton = make.Button(&body, "RowButton", "WorkshopRow", {0, 0, 0.02f}, {2.1f, 0.4f});
    row->weaponIcon = make.Sprite(&body, "WeaponIcon", "WeaponIcon_Chainsaw", {-0.865f, 0.0f, -0.01f}, PanelMaker::weaponSprites);
    // The name keeps left of the first part slot (its left edge at -0.23), on at most two lines
    // above the coin price.
    row->weaponNameLabel = make.Text(&body, "WeaponName", {-0.66f, 0.075f, -0.01f}, 0.075f, TextAnchor::MiddleLeft, kWorkshopInk);
    row->weaponNameLabel->startMaxWidth = 0.4f;
    // The width matches startMaxWidth: from -0.66 the name ends at -0.26, short of the slot edge.
    // A 0.15 tall box around y 0.075 reaches down to 0.0, above the price at -0.08.
    Fit(*row->weaponNameLabel, 0.4f, 0.15f);
    row->coinIcon = make.Sprite(&body, "CoinIcon", "IconCoin", {-0.62f, -0.08f, -0.01f}, PanelMaker::hudSprites);
    row->coinPriceLabel = make.Text(&body, "CoinPrice", {-0.545f, -0.08f, -0.01f}, 0.07f, TextAnchor::MiddleLeft, kWorkshopInk);
    // Slots stand 0.24 apart with 0.22 wide tap areas, which leaves a gap of 0.02. The third ends
    // at 0.47, just before the assemble button, which starts at 0.475.
    row->partSlot1 = PartSlot(make, body, 0, -0.12f);
    row->partSlot2 = PartSlot(make, body, 1, 0.12f);
    row->partSlot3 = PartSlot(make, body, 2, 0.36f);
    engine::UIButton* assemble = make.Button(&body, "AssembleButton", "", {0.75f, 0.04f, -0.02f}, {0.55f, 0.2f});
    row->assembleButton = assemble;
    row->assembleButtonSprite = make.Sprite(assemble->gameObject(), PanelMaker::progressionSprites, "AssembleMissing");
    row->assembleLabel = make.Text(&assemble->gameObject(), "Label", {0, 0, -0.01f}, 0.07f);
    row->assembleLabel->startMaxWidth = 0.5f;
    Fit(*row->assembleLabel, 0.5f, 0.16f);
    make.Sprite(&body, "ProgressBack", "ProgressBack", {0.75f, -0.12f, -0.01f});
    // The bar sits 0.181 left of the middle of its back and one step nearer, with the timer text
    // nearest of the three.
    row->progressBar = make.Sprite(&body, "ProgressBar", "ProgressBar", {0.569f, -0.12f, -0.02f});
    row->timerLabel = make.Text(&body, "Timer", {0.75f, -0.12f, -0.03f}, 0.045f);
    row->gotItLabel = make.Text(&body, "GotIt", {0.75f, 0.0f, -0.03f}, 0.08f, TextAnchor::MiddleCenter,
                                engine::Color(0.24f, 0.49f, 0.35f, 1.0f));
    Fit(*row->gotItLabel, 0.52f, 0.17f);
    return root;
}

// The prefab holds no rows, only the row prefab's pointer. Several places given here are starting
// values: ApplyLayout overwrites those of the header, footer, frame sides, backdrop and list when
// the workshop starts.
GameObject& ProgressionBuilder::BuildWorkshopPrefab(engine::Scene& scene, engine::Camera* camera) {
    PanelMaker make(scene, true, camera);
    GameObject& root = make.Object(nullptr, "Workshop", Vector3::zero);
    auto* workshop = root.AddComponent<WorkshopHandler>();
    workshop->rowPrefab = &BuildWorkshopRowPrefab(scene, camera);
    // The blocker at z 0.5 and the dimming sprite at 0.45 are the two farthest layers; everything
    // else in the panel is drawn in front of them.
    make.Blocker(root, 0.5f);
    make.Sprite(&root, "Dim", "Dim", {0, 0, 0.45f}, PanelMaker::hudSprites)->scale = {300.0f, 300.0f, 1.0f};
    // The frame's two halves stretch on the 4:3 layout; each carries its half of the board.
    GameObject& sideA = make.Object(&root, "FrameSideA", {0.0f, 0.0f, 0.4f});
    GameObject& sideB = make.Object(&root, "FrameSideB", {0.0f, 0.0f, 0.4f});
    make.Sprite(&sideA, "Board", "WorkshopBoard", Vector3::zero);
    // In front of the rows (world z 0.03), behind the title and the close button.
    make.Sprite(&sideA, "BoardTop", "WorkshopBoardTop", {0.0f, kBandMiddle, -0.37f});
    // As a child of the side, the band moves with its stretch: at 1.3 its middle goes from -0.79
    // to -1.027 and its inner edge from -0.58 to -0.754.
    make.Sprite(&sideA, "BoardBottom", "WorkshopBoardBottom", {0.0f, -kBandMiddle, -0.37f});
    workshop->frameSideA = &sideA;
    workshop->frameSideB = &sideB;
    // At z 0.304 the backdrop lies between the board at 0.4 and the rows at 0.1.
    GameObject& backdrop = make.Object(&root, "ListBackdrop", {0, -0.082f, 0.304f});
    make.Sprite(backdrop, PanelMaker::progressionSprites, "ListBackdrop");
    workshop->listBackdrop = &backdrop;

    // Title and cross share a group, so one offset moves both when the layout changes.
    GameObject& header = make.Object(&root, "Header", Vector3::zero);
    workshop->headerGroup = &header;
    workshop->titleLabel = make.Text(&header, "Title", {0.0f, 0.905f, -0.05f}, 0.11f);
    workshop->closeButton = make.Button(&header, "CloseButton", "CloseButton", {1.4f, 0.82f, -0.05f}, {0.26f, 0.26f});

    GameObject& footer = make.Object(&root, "Footer", {0.0f, -0.9588f, -0.23f});
    workshop->footerGroup = &footer;
    // The panel has one close cross, at its top right; the small close stays wired but is neither
    // drawn nor hit.
    workshop->smallCloseButton = make.Button(&footer, "SmallCloseButton", "", {1.4f, 0.3f, 0.0f}, {0.0f, 0.0f});

    // The list's z of 0.1 is behind the bands at 0.03, so a row that scrolls partly out of the
    // window slides under a band.
    engine::ScrollList* list = make.List(&root, {0.0f, kListTop, 0.1f}, 2.15f, kWorkshopListLength);
    workshop->scrollList = list;

    // A y of 100 keeps the bar far above the screen; opening and closing move it between two
    // places instead of switching it on and off.
    GameObject& popUpBar = make.Object(&root, "PopUpBar", {1.01f, 100.0f, -0.4f});
    workshop->popUpBar = &popUpBar;
    // The bar's place is a point near its top, so it stays on screen at both layouts' places.
    GameObject& popUp = make.Object(&popUpBar, "Content", {0.0f, 0.25f, 0.0f});
    make.Sprite(&popUp, "Back", "PopUpBar", {0, 0, 0.02f});
    // Gives the bar a tap area of its own, behind its buttons at -0.02 and in front of the list.
    make.Button(&popUp, "HitBox", "", {0, 0, 0.01f}, {0.75f, 1.05f});
    workshop->popUpCloseButton = make.Button(&popUp, "PopUpCloseButton", "CloseButton", {0.31f, 0.46f, -0.02f}, {0.16f, 0.16f});
    // The large cross's sprite is reused at half size for the 0.16 tap area. The lookup is not
    // checked, so it relies on make.Button having put a SpriteRenderer on the button's object.
    workshop->popUpCloseButton->gameObject().GetComponent<engine::SpriteRenderer>()->scale = {0.5f, 0.5f, 1.0f};
    workshop->rarenessBadge = make.Sprite(&popUp, "RarenessBadge", "PartFrame_Common", {0, 0.26f, -0.01f});
    workshop->rarenessBadge->scale = {1.6f, 1.6f, 1.0f};
    workshop->partIcon = make.Sprite(&popUp, "PartIcon", "PartIcon_Gear", {0, 0.26f, -0.02f}, PanelMaker::partSprites);
    workshop->partIcon->scale = {1.6f, 1.6f, 1.0f};
    workshop->partNameLabel = make.Text(&popUp, "PartName", {0, 0.04f, -0.02f}, 0.075f);
    workshop->partNameLabel->startMaxWidth = 0.68f;
    workshop->rarenessLabel = make.Text(&popUp, "Rareness", {0, -0.04f, -0.02f}, 0.06f, TextAnchor::MiddleCenter,
                                        engine::Color(0.74f, 0.91f, 0.97f, 1.0f));
    // The three buttons are 0.15 tall with middles 0.15 apart (-0.16, -0.31, -0.46), so they stack
    // edge to edge; a taller one would overlap its neighbour.
    engine::UIButton* buy = make.Button(&popUp, "BuyButton", "PopUpButton", {0, -0.16f, -0.02f}, {0.58f, 0.15f});
    workshop->buyButton = buy;
    workshop->buyLabel = make.Text(&buy->gameObject(), "Label", {-0.1f, 0.0f, -0.01f}, 0.065f);
    make.Sprite(&buy->gameObject(), "Diamond", "IconDiamond", {0.1f, 0.0f, -0.01f}, PanelMaker::hudSprites);
    workshop->priceLabel = make.Text(&buy->gameObject(), "Price", {0.16f, 0.0f, -0.01f}, 0.065f, TextAnchor::MiddleLeft);
    engine::UIButton* sell = make.Button(&popUp, "SellButton", "", {0, -0.31f, -0.02f}, {0.58f, 0.15f});
    workshop->sellButton = sell;
    // Added separately so the handler holds the renderer: UpdateSellButton fades it when no copy
    // of the part is owned.
    workshop->sellButtonSprite = make.Sprite(sell->gameObject(), PanelMaker::progressionSprites, "PopUpSellButton");
    workshop->sellLabel = make.Text(&sell->gameObject(), "Label", {-0.1f, 0.0f, -0.01f}, 0.065f);
    make.Sprite(&sell->gameObject(), "Coin", "IconCoin", {0.1f, 0.0f, -0.01f}, PanelMaker::hudSprites);
    workshop->sellPriceLabel = make.Text(&sell->gameObject(), "Price", {0.16f, 0.0f, -0.01f}, 0.065f, TextAnchor::MiddleLeft);
    engine::UIButton* chest = make.Button(&popUp, "ChestGameButton", "PopUpChestButton", {0, -0.46f, -0.02f}, {0.58f, 0.15f});
    workshop->chestGameButton = chest;
    workshop->chestGameLabel = make.Text(&chest->gameObject(), "Label", {0, 0, -0.01f}, 0.065f);

    // Parked far away until ShowBuyAllPartsPanel hangs it on the question panel;
    // MoveQuickBuyWeaponImageOut returns it here afterwards.
    workshop->quickBuyWeaponImage =
        make.Sprite(&root, "QuickBuyWeaponImage", "WeaponIcon_Chainsaw", OrloConst::farAwayPosition, PanelMaker::weaponSprites);
    return root;
}

}  // namespace game

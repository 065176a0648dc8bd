// The HUD's placement for the screen shape, run once at the start of the HUD.
#include <algorithm>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/TouchTarget.h"
#include "game/ui/HUD.h"

namespace game {

namespace {
// Puts the HUD's pieces where the screen's shape wants them and measures the area left free for
// speech. InitHUDPosition stores the chosen table in positions, which the later slides in and out
// take their targets from, so it has to run before them. SpeechRoomOnScreen reads the pieces'
// present transforms instead of the table, so its answer follows whatever has moved since. The
// small helpers here accept null, which lets the whole table be applied even if the scene lacks a
// piece.
template <class T>
engine::GameObject* LayoutObjectOf(const engine::Ref<T>& piece) {
    return piece ? &piece->gameObject() : nullptr;
}
void PlaceElement(engine::GameObject* element, const engine::Vector3& at) {
    if (element != nullptr) element->transform().SetLocalPosition(at);
}
void Resize(engine::GameObject* element, const engine::Vector3& scale) {
    if (element != nullptr) element->transform().SetLocalScale(scale);
}
}  // namespace

HUDPositions HUD::PositionsForScreen() {
    const PlayScene* play = PlayScene::instance.Get();
    // Without a play scene or its main camera the layout falls back to a 16:9 screen.
    const float aspect = play != nullptr && play->mainCamera ? play->mainCamera->aspect() : 16.0f / 9.0f;
    return HUDPositions::For(GameModel::hudScreenRatio, GameModel::buildPlatform, aspect);
}

void HUD::InitHUDPosition() {
    positions = PositionsForScreen();
    const HUDPositions& p = positions;
    menuButtonPosition = p.menuButtonShownPosition;
    PlaceElement(LayoutObjectOf(coinCounter), p.coinCounterMenuPosition);
    // Pieces that slide in later start at their hidden places, so the first slide begins from
    // outside the view.
    PlaceElement(LayoutObjectOf(diamondCounter), p.diamondCounterHiddenPosition);
    PlaceElement(menuPanel.Get(), p.menuShownPosition);
    PlaceElement(LayoutObjectOf(menuButton), p.menuButtonShownPosition);
    PlaceElement(LayoutObjectOf(closeMenuButton), p.closeButtonHiddenPosition);
    PlaceElement(LayoutObjectOf(heartButton), p.heartButtonHiddenPosition);
    PlaceElement(LayoutObjectOf(optionButton), p.optionButtonHiddenPosition);
    PlaceElement(LayoutObjectOf(randomWeaponButton), p.randomWeaponButtonHiddenPosition);
    PlaceElement(LayoutObjectOf(swapWeaponButton), p.swapWeaponButtonHiddenPosition);
    PlaceElement(LayoutObjectOf(objectiveButton), p.objectiveButtonPosition);
    PlaceElement(LayoutObjectOf(objectiveCountBadge), p.objectiveCountPosition);
    // The lights have no entry of their own in the table; they follow the objective button at a
    // fixed offset.
    PlaceElement(killCounterRow.Get(), p.objectiveButtonPosition + killCounterOffset);
    PlaceElement(objectivePanel.Get(), p.objectivePanelHiddenPosition);
    PlaceElement(LayoutObjectOf(mapButton), p.mapButtonPosition);
    Resize(LayoutObjectOf(closeMenuButton), p.closeButtonScale);
    PlaceElement(lowerGroup.Get(), p.lowerGroupPosition);
    PlaceElement(LayoutObjectOf(resetButton), p.resetButtonPosition);
    PlaceElement(LayoutObjectOf(upgradeButton), p.upgradeButtonPosition);
    PlaceElement(leftPiece.Get(), p.leftPiecePosition);
    PlaceElement(rightPiece.Get(), p.rightPiecePosition);
    PlaceElement(bottomPiece.Get(), p.bottomPiecePosition);
    PlaceElement(stripPiece.Get(), p.stripPiecePosition);
    Resize(stripPiece.Get(), p.stripPieceScale);
    Resize(leftPiece.Get(), p.leftPieceScale);
    Resize(rightPiece.Get(), p.rightPieceScale);
    PlaceElement(tabletPiece.Get(), p.tabletPiecePosition);
    PlaceElement(multiplierBar.Get(), p.multiplierBarHiddenPosition);
    for (const auto& list : weaponCategoryLists) {
        if (!list) continue;
        // A lower group placed further down gives the lists more room: a listViewLength of 5 and a
        // y of -0.5 make 5.5. The touch area is then 5.5 high and centred at -2.75, so it reaches
        // from the list's origin down to its visible end. All three values must change together.
        list->viewLength = listViewLength - p.lowerGroupPosition.y;
        list->hitSize.y = list->viewLength;
        list->hitCenter.y = -list->viewLength * 0.5f;
    }
}

// Starts from the whole screen in pixels, with y growing upward, and lowers the top edge or pulls
// in the right edge for each piece in the way. Without an interface camera the result is a default
// Rect, which callers have to expect.
engine::Rect HUD::SpeechRoomOnScreen() const {
    const PlayScene* play = PlayScene::instance.Get();
    const engine::Camera* camera = play != nullptr ? play->hudCamera.Get() : nullptr;
    if (camera == nullptr) return {};
    const auto width = static_cast<float>(camera->pixelWidth());
    const auto height = static_cast<float>(camera->pixelHeight());
    float top = height;
    // The top row: the buttons at the left, the menu button and the counters at the right.
    for (const engine::UIButton* button : {objectiveButton.Get(), optionButton.Get(), heartButton.Get(), menuButton.Get()}) {
        if (button == nullptr || !button->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = button->transform().position();
        // The lower edge of the touch area, not of the picture: at y 4, with a centre of 0, a
        // height of 1 and a scale of 0.8, it lies at 3.6.
        const float lowest = at.y + button->hitCenter.y - button->hitSize.y * 0.5f * button->transform().lossyScale().y;
        const float onScreen = camera->WorldToScreenPoint({at.x, lowest, at.z}).y;
        // On a screen 1000 pixels high an edge at 880 lowers the top to 880. A button parked above
        // the screen gives more than 1000, and the minimum leaves the top alone.
        if (onScreen > height * 0.5f) top = std::min(top, onScreen);  // a button parked below counts nothing
    }
    // The counters under the row (the diamonds' stands lower), wherever they are on screen.
    constexpr float kCounterHalfHeight = 0.075f;
    for (const CoinDiamondDisplayScript* counter : {coinCounter.Get(), diamondCounter.Get()}) {
        if (counter == nullptr || !counter->gameObject().activeInHierarchy()) continue;
        const engine::Vector3 at = counter->transform().position();
        const engine::Vector3 low = camera->WorldToScreenPoint({at.x, at.y - kCounterHalfHeight, at.z});
        // The counters may be parked off any side, so x is tested as well as y; one outside the
        // screen takes no room.
        if (low.x >= 0.0f && low.x <= width && low.y > height * 0.5f && low.y < height) top = std::min(top, low.y);
    }
    float right = width;
    // The map button hangs left of the open menu.
    if (IsMenuOpen() && mapButton && mapButton->controlIsEnabled && mapButton->gameObject().activeInHierarchy()) {
        const engine::Vector3 at = mapButton->transform().position();
        const float left = at.x + mapButton->hitCenter.x - mapButton->hitSize.x * 0.5f * mapButton->transform().lossyScale().x;
        const float onScreen = camera->WorldToScreenPoint({left, at.y, at.z}).x;
        // An edge at or beyond the screen's left side is ignored, as it would leave no width at
        // all.
        if (onScreen > 0.0f) right = std::min(right, onScreen);
    }
    if (IsMenuOpen() && touchHitBox) {
        if (const auto* box = touchHitBox->GetComponent<engine::TouchTarget>()) {
            const engine::Vector3 at = box->transform().position();
            const float left = at.x + box->hitCenter.x - box->hitSize.x * 0.5f * box->transform().lossyScale().x;
            // The clamp keeps the edge on the screen: a box wholly off to the right gives the full
            // width and changes nothing.
            right = std::min(right, std::clamp(camera->WorldToScreenPoint({left, at.y, at.z}).x, 0.0f, width));
        }
    }
    // With a top of 900 and a right of 1300, the room runs from the bottom left corner to (1300,
    // 900).
    return engine::Rect::MinMaxRect(0.0f, 0.0f, right, top);
}

}  // namespace game

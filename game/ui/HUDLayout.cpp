// The HUD's placement for the screen shape, run once at the start of the HUD.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/ui/CoinDiamondDisplayScript.h"
#include "engine/ui/ScrollList.h"
#include "game/ui/HUD.h"

namespace game {

namespace {
template <class T>
engine::GameObject* ObjectOf(const engine::Ref<T>& piece) {
    return piece ? &piece->gameObject() : nullptr;
}
void Place(engine::GameObject* element, const engine::Vector3& at) {
    if (element != nullptr) element->transform().SetLocalPosition(at);
}
void Resize(engine::GameObject* element, const engine::Vector3& scale) {
    if (element != nullptr) element->transform().SetLocalScale(scale);
}
}  // namespace

HUDPositions HUD::PositionsForScreen() {
    const PlayScene* play = PlayScene::instance.Get();
    const float aspect = play != nullptr && play->mainCamera ? play->mainCamera->aspect() : 16.0f / 9.0f;
    return HUDPositions::For(GameModel::hudScreenRatio, GameModel::buildPlatform, aspect);
}

void HUD::InitHUDPosition() {
    positions = PositionsForScreen();
    const HUDPositions& p = positions;
    menuButtonPosition = p.menuButtonShownPosition;
    Place(ObjectOf(coinCounter), p.coinCounterMenuPosition);
    Place(ObjectOf(diamondCounter), p.diamondCounterHiddenPosition);
    Place(menuPanel.Get(), p.menuShownPosition);
    Place(ObjectOf(menuButton), p.menuButtonShownPosition);
    Place(ObjectOf(closeMenuButton), p.closeButtonHiddenPosition);
    Place(ObjectOf(heartButton), p.heartButtonHiddenPosition);
    Place(ObjectOf(optionButton), p.optionButtonHiddenPosition);
    Place(ObjectOf(randomWeaponButton), p.randomWeaponButtonHiddenPosition);
    Place(ObjectOf(swapWeaponButton), p.swapWeaponButtonHiddenPosition);
    Place(ObjectOf(objectiveButton), p.objectiveButtonPosition);
    Place(ObjectOf(objectiveCountBadge), p.objectiveCountPosition);
    Place(killCounterRow.Get(), p.objectiveButtonPosition + killCounterOffset);
    Place(objectivePanel.Get(), p.objectivePanelHiddenPosition);
    Place(ObjectOf(mapButton), p.mapButtonPosition);
    Resize(ObjectOf(closeMenuButton), p.closeButtonScale);
    Place(lowerGroup.Get(), p.lowerGroupPosition);
    Place(ObjectOf(resetButton), p.resetButtonPosition);
    Place(ObjectOf(upgradeButton), p.upgradeButtonPosition);
    Place(leftPiece.Get(), p.leftPiecePosition);
    Place(rightPiece.Get(), p.rightPiecePosition);
    Place(bottomPiece.Get(), p.bottomPiecePosition);
    Place(stripPiece.Get(), p.stripPiecePosition);
    Resize(stripPiece.Get(), p.stripPieceScale);
    Resize(leftPiece.Get(), p.leftPieceScale);
    Resize(rightPiece.Get(), p.rightPieceScale);
    Place(tabletPiece.Get(), p.tabletPiecePosition);
    Place(multiplierBar.Get(), p.multiplierBarHiddenPosition);
    for (const auto& list : weaponCategoryLists) {
        if (!list) continue;
        list->viewLength = listViewLength - p.lowerGroupPosition.y;
        list->hitSize.y = list->viewLength;
        list->hitCenter.y = -list->viewLength * 0.5f;
    }
}

}  // namespace game

/*
 * Turns a row of buttons into shortcuts that change the running game or report on it. Start gives
 * slot i its caption and a handler that calls ButtonAction with i + 1, so the order of
 * testButtons, labels and the switch cases must stay in step. The currency, boss and ads actions
 * are skipped when their target is absent, while the two reporting ones show a short message
 * instead. The stats go to a text board that Start moves out of view.
 */
#include "game/ui/TestButtonsScript.h"

#include <cstddef>
#include <string>

#include "engine/base/Vector3.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/services/AdsHandler.h"
#include "game/state/GameModel.h"
#include "game/state/IncomeType.h"
#include "game/state/PlayerInfo.h"
#include "game/state/WeaponPartID.h"
#include "game/toolkit/OrloTool.h"

namespace game {

namespace {
constexpr engine::Vector3 kBoardShown{0.5767f, -0.7694f, -5.0f};
// The board is hidden by moving its objects far away; they are not switched off.
constexpr engine::Vector3 kBoardHidden{999999.0f, 9999999.0f, 9999999.0f};
// WeaponPartID values that button 6 buys, in this order. They are cast without a check, so they
// must match the enum.
constexpr int kWorkshopParts[] = {35, 33, 34, 36, 37, 38, 39};
}  // namespace

// Index 3, Knock out, belongs to case 4 of ButtonAction: a caption moved here needs its case moved
// too.
const char* const TestButtonsScript::labels[buttonCount] = {"+5000 coins", "+500 diamonds", "Spend all",  "Knock out",
                                                             "Reward moment", "Parts + 10000", "Screen", "Stats"};

void TestButtonsScript::Reflect(engine::TypeBuilder<TestButtonsScript>& type) {
    type.Field("testButtons", &TestButtonsScript::testButtons)
        .Field("textBoard", &TestButtonsScript::textBoard)
        .Field("textBoardObjects", &TestButtonsScript::textBoardObjects);
}

void TestButtonsScript::Start() {
    engine::Camera* camera = PlayScene::instance ? PlayScene::instance->hudCamera.Get() : nullptr;
    const engine::Ref<TestButtonsScript> self(this);
    // The loop ends at the shorter of the two lists. An empty slot is skipped without shifting the
    // numbers: with slot 2 empty, slot 3 still runs action 4.
    for (std::size_t i = 0; i < testButtons.size() && i < static_cast<std::size_t>(buttonCount); ++i) {
        engine::UIButton* button = testButtons[i].Get();
        if (button == nullptr) continue;
        if (camera != nullptr) button->viewCamera = camera;
        SetButtonText(*button, labels[i]);
        const int n = static_cast<int>(i) + 1;
        // The handler holds a Ref and looks the script up at press time, so a press does nothing
        // once the script can no longer be reached.
        button->onPressed = [self, n](engine::UIButton&) {
            if (TestButtonsScript* script = self.Get()) script->ButtonAction(n);
        };
    }
    ShowTextBoard(false);
}

void TestButtonsScript::SetButtonText(engine::UIButton& button, const std::string& text) {
    if (auto* label = button.gameObject().GetComponentInChildren<engine::SpriteText>()) label->Text(text);
}

void TestButtonsScript::ShowTextBoard(bool show) const {
    for (const auto& object : textBoardObjects) {
        if (object) object->transform().SetLocalPosition(show ? kBoardShown : kBoardHidden);
    }
}

void TestButtonsScript::SetDisplayText(const std::string& text) const {
    if (textBoard) textBoard->Text(text);
}

void TestButtonsScript::AppendDisplayText(const std::string& text) const {
    if (textBoard) textBoard->Text(textBoard->Text() + text);
}

std::string TestButtonsScript::StatsText() {
    GameModel* model = GameModel::instance.Get();
    if (model == nullptr) return "no game";
    // Saved first, so the numbers shown are read after the save. The casts drop fractions: 1234.9
    // coins appear as 1234.
    model->SaveGame();
    const PlayerInfo& p = model->playerInfo();
    return "level " + std::to_string(p.level) + "\nxp " + std::to_string(static_cast<int>(p.xp)) + "\ncoins " +
           std::to_string(static_cast<long long>(p.coins)) + "\ndiamonds " + std::to_string(static_cast<long long>(p.diamonds)) +
           "\nknock-outs " + std::to_string(p.totalKillCount);
}

void TestButtonsScript::ButtonAction(int n) {
    GameModel* model = GameModel::instance.Get();
    switch (n) {
        case 1:
            if (model != nullptr) model->AddCoins(5000.0f, IncomeType::Gameplay);
            break;
        case 2:
            if (model != nullptr) model->AddDiamonds(500.0f, IncomeType::Gameplay);
            break;
        case 3:
            if (model != nullptr) {
                // The current balance is passed as the amount, so both currencies are asked for in
                // full.
                model->SpendCoins(model->playerInfo().coins);
                model->SpendDiamonds(model->playerInfo().diamonds);
            }
            break;
        case 4:
            if (BossScript* boss = PlayScene::CurrentBoss()) boss->KillBoss(false);
            break;
        case 5:
            if (AdsHandler* ads = AdsHandler::instance.Get()) ads->SubmitKiipMoment();
            break;
        case 6:
            if (model != nullptr) {
                for (const int part : kWorkshopParts) model->BuyWeaponPart(static_cast<WeaponPartID>(part));
                model->AddDiamonds(10000.0f, IncomeType::Gameplay);
            }
            break;
        case 7: {
            const PlayScene* play = PlayScene::instance.Get();
            const engine::Camera* camera = play != nullptr ? play->mainCamera.Get() : nullptr;
            // to_string prints six decimals, so an aspect of 1.5 with rect.x at 0 reads 1.500000 /
            // 0.000000.
            const std::string body = camera == nullptr ? std::string("no camera")
                                                       : std::to_string(camera->aspect()) + alertSeparator + std::to_string(camera->rect.x);
            OrloTool::CreateAlertPanel(alertTitle, body);
            break;
        }
        case 8:
            ShowTextBoard(true);
            SetDisplayText(StatsText());
            break;
        default:
            break;
    }
}

}  // namespace game

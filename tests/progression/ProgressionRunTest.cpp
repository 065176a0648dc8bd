// A player's way through the progression screens in one run of the built game: a knock-out drops
// a weapon part that is picked up, the workshop opens from the weapon menu, the missing part is
// bought, the weapon assembled, sped up with diamonds, collected and taken in hand; then one
// round of the chest game from the world map's pirate ship, and an
// objective's reward collected in the objectives panel.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/boss/BossScript.h"
#include "game/play/StageDropItemWeaponPartScript.h"
#include "game/play/WeaponPartItemScript.h"
#include "game/progression/ChestGame.h"
#include "game/progression/ChestScript.h"
#include "game/progression/ObjectiveMenuItemScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/state/NarratorMessageID.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/PanelScript.h"
#include "game/ui/MapPanel.h"
#include "tests/progression/ProgressionFixture.h"

namespace game::testing {
namespace {

using ProgressionRun = ProgressionTest;

StageDropItemWeaponPartScript* DroppedPart() {
    for (const auto& item : PlayScene::dropItems) {
        auto* part = item ? dynamic_cast<StageDropItemWeaponPartScript*>(item.Get()) : nullptr;
        if (part != nullptr && !part->isCollected) return part;
    }
    return nullptr;
}

// Taps the yes button of the newest open panel (its buttons are wired on its first frame).
void AnswerYes(engine::Scene& scene) {
    PanelScript* newest = nullptr;
    for (PanelScript* panel : scene.FindObjectsOfType<PanelScript>()) {
        if (!panel->gameObject().IsMarkedForDestroy()) newest = panel;
    }
    ASSERT_NE(newest, nullptr);
    ASSERT_TRUE(newest->yesButton);
    engine::PointerInfo tap;
    tap.evt = engine::PointerEvent::Tap;
    newest->yesButton->inputDelegate(tap);
}

TEST_F(ProgressionRun, FromADroppedPartToAWeaponInHandAChestGameAndAnObjectiveReward) {
    // The workshop tutorial's own part gift is over, so knock-outs drop parts.
    if (auto* line = model_->catalogues.narratorMessageInfoDict.Find(NarratorMessageID::WorkshopPartDropped)) {
        (*line)->SetTimesHasShownBySaveFile(1000);
    }
    HoldParts(WeaponID::Chainsaw, 0);
    part(WeaponPartID::Motor).count = 1;
    player().coins = 5000;
    player().diamonds = 60;
    const int collectedBefore = player().totalWeaponPartCollected;

    // Knock the boss out; each knock-out rolls for a part until one drops.
    BossScript* boss = PlayScene::instance->GetBoss();
    ASSERT_NE(boss, nullptr);
    boss->KillBoss();
    RunSeconds(0.5f);
    for (int roll = 0; roll < 200 && DroppedPart() == nullptr; ++roll) {
        model_->DropBossDeathItem();
        Run(1);
    }
    StageDropItemWeaponPartScript* pickup = DroppedPart();
    ASSERT_NE(pickup, nullptr);
    pickup->SetContents(WeaponPartID::Chain);
    RunSeconds(2.0f);  // it comes to rest
    const engine::Vector3 screen = PlayScene::instance->mainCamera->WorldToScreenPoint(pickup->transform().position());
    PlayScene::instance->TouchBegan(0, screen);
    PlayScene::instance->TouchEnded(0, screen, screen);
    EXPECT_TRUE(pickup->isCollected) << "touched at " << screen.x << ", " << screen.y;
    RunSeconds(1.5f);
    WeaponPartItemScript* icon = scene_->FindObjectOfType<WeaponPartItemScript>();
    ASSERT_NE(icon, nullptr);
    auto* iconButton = icon->GetComponent<engine::UIButton>();
    for (int frame = 0; frame < 500 && icon->clickState == WeaponPartItemScript::kArriving; ++frame) Run(1);
    EXPECT_EQ(icon->clickState, WeaponPartItemScript::kWaitingForReveal);
    iconButton->onPressed(*iconButton);  // reveal
    iconButton->onPressed(*iconButton);  // keep
    RunSeconds(1.0f);
    EXPECT_EQ(part(WeaponPartID::Chain).count, 1);
    EXPECT_EQ(player().totalWeaponPartCollected, collectedBefore + 1);

    // The weapon menu opens the workshop on the chainsaw; the blade is bought in its pop-up.
    hud_->OpenMenu();
    Run(20);
    hud_->ClickWeaponAction(WeaponID::Chainsaw);
    RunSeconds(1.2f);
    ASSERT_TRUE(HUD::IsCurrentlyShowingWorkshop());
    WorkshopHandler& workshop = *hud_->workshop->GetComponent<WorkshopHandler>();
    WorkshopItemScript& row = *workshop.Row(WeaponID::Chainsaw);
    Tap(row.partSlots[2]->partButton);
    EXPECT_EQ(workshop.selectedPartID, WeaponPartID::Blade);
    Tap(workshop.buyButton);
    EXPECT_EQ(part(WeaponPartID::Blade).count, 1);

    // Assemble, speed up for diamonds, collect: the chainsaw is in hand.
    Tap(row.assembleButton);
    EXPECT_EQ(weapon(WeaponID::Chainsaw).weaponLevel, -2);
    const int assembled = player().totalAssembleWeaponCount;
    Tap(row.assembleButton);  // the speed-up question
    Run(1);
    const float diamonds = player().diamonds;
    AnswerYes(*scene_);
    EXPECT_EQ(weapon(WeaponID::Chainsaw).weaponLevel, -1);
    EXPECT_LT(player().diamonds, diamonds);
    RunSeconds(1.2f);
    Tap(row.assembleButton);
    EXPECT_EQ(weapon(WeaponID::Chainsaw).weaponLevel, 0);
    EXPECT_FALSE(HUD::IsCurrentlyShowingWorkshop());
    EXPECT_EQ(PlayScene::instance->GetCurrentWeaponID(), WeaponID::Chainsaw);
    EXPECT_EQ(assembled, 1);

    // The pirate ship's chest game: one round with a token, the prize collected, then closed
    // from the continue offer. Its start completes the chest-game objective when it is showing.
    auto* panel = hud_->objectivePanel->GetComponent<ObjectivePanelScript>();
    ObjectiveInfo* chestObjective = model_->objectives.GetObjectiveInfo(ObjectiveID::PlayChestGame);
    ASSERT_NE(chestObjective, nullptr);
    chestObjective->objectiveState = ObjectiveState::Unlocked;
    Objectives::AutoShowObjectiveDelegate.Invoke(ObjectiveID::PlayChestGame);
    ASSERT_NE(panel->Row(ObjectiveID::PlayChestGame), nullptr);
    const int played = ChestGame::gamesPlayed;
    player().pirateTokens = 1;
    // The world map's pirate ship (shown: its tutorial has run).
    if (auto* line = model_->catalogues.narratorMessageInfoDict.Find(static_cast<NarratorMessageID>(28))) {
        (*line)->SetTimesHasShownBySaveFile(1000);
    }
    hud_->LoadMap();
    Run(3);
    MapPanel* map = MapPanel::current.Get();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->pirateShip);
    const engine::Vector3 mapAt = map->transform().position();
    map->SelectStageDelegate(*map->pirateShip);
    Run(2);
    EXPECT_FLOAT_EQ(map->transform().position().x, MapPanel::parkingPoint.x);  // parked behind the game
    ChestGame* game = scene_->FindObjectOfType<ChestGame>();
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(chestObjective->Is(ObjectiveState::Completed));
    const float coins = player().coins;
    const float gems = player().diamonds;
    const int hearts = player().revives;
    Tap(game->playButton);
    Tap(game->chests[4]->button);
    RunSeconds(1.1f);
    ChestScript* picked = nullptr;
    for (auto& chest : game->chests) {
        if (chest->isPicked) picked = chest.Get();
    }
    ASSERT_NE(picked, nullptr);
    const bool paid = player().coins > coins || player().diamonds > gems || player().revives > hearts ||
                      picked->chestContentInfo->rewardType() == RewardType::WeaponPart;
    EXPECT_TRUE(paid);
    Tap(picked->button);
    RunSeconds(1.6f);
    ASSERT_EQ(game->gameState, ChestGame::ContinueOffer);
    Tap(game->closeButton);
    Run(2);
    EXPECT_EQ(scene_->FindObjectOfType<ChestGame>(), nullptr);
    EXPECT_EQ(ChestGame::gamesPlayed, played + 1);
    EXPECT_FLOAT_EQ(map->transform().position().x, mapAt.x);  // the map is back

    // The objectives panel: the chest-game objective's reward collected.
    Tap(hud_->objectiveButton);
    const float before = player().coins + player().diamonds + static_cast<float>(player().revives) + player().xp;
    Tap(panel->Row(ObjectiveID::PlayChestGame)->collectNowButton);
    EXPECT_TRUE(chestObjective->Is(ObjectiveState::Collected));
    EXPECT_GT(player().coins + player().diamonds + static_cast<float>(player().revives) + player().xp, before);
    RunSeconds(1.2f);
    EXPECT_EQ(panel->objectivesCollected, 1);
    EXPECT_EQ(panel->Row(ObjectiveID::PlayChestGame), nullptr);
}

}  // namespace
}  // namespace game::testing

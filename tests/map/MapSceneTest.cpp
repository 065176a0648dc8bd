// The world map scene: opening it from the HUD, its header and icons, where taps lead, the three
// panels' purchases and what stays unchanged when a purchase is refused.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/EnumInfo.h"
#include "engine/input/Input.h"
#include "game/play/PlayScene.h"
#include "game/state/BossInfo.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/StageState.h"
#include "game/state/WeaponInfo.h"
#include "game/toolkit/OrloTool.h"
#include "game/toolkit/Localization.h"
#include "game/ui/ConstructionIconScript.h"
#include "game/ui/MapStageConstructionScript.h"
#include "game/ui/MapStageIcon.h"
#include "game/ui/MapStageLockedPanelScript.h"
#include "game/ui/MapStageUnavailablePanelScript.h"
#include "game/ui/Narrator.h"
#include "tests/common/WorldBox.h"
#include "tests/map/MapFixture.h"

namespace game::testing {
namespace {

engine::Color SpriteColor(MapStageScript& icon) { return icon.IconSprite()->color; }
// Compares channel by channel with a tolerance, since blended colours are seldom exactly equal as
// floats.
void ExpectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-3f);
    EXPECT_NEAR(actual.g, expected.g, 1e-3f);
    EXPECT_NEAR(actual.b, expected.b, 1e-3f);
    EXPECT_NEAR(actual.a, expected.a, 1e-3f);
}

// The playground made a plain test stage: 100 coins, 10 diamonds, level 3, no weapon, an hour.
class MapScene : public MapTest {
protected:
    // The base SetUp has to run first: stage() and Wallet both go through model_.
    void SetUp() override {
        MapTest::SetUp();
        StageInfo& playground = stage(StageID::Playground);
        playground.stageState = kAvailable;
        playground.costCoins = 100.0f;
        playground.costDiamonds = 10.0f;
        playground.reqLevel = 3;
        playground.reqWeapons = {-1};
        playground.constructionDuration = engine::TimeSpan::FromMinutes(60);
        // More than the playground asks for in coins, diamonds and level, so a test can take away
        // just the one thing it is about.
        Wallet(1000.0f, 1000.0f, 5);
    }
    // Backdates the start by the model's own clock, so a test gets a half-done building without
    // waiting. It charges nothing and leaves the duration as it is: started 18 minutes ago with an
    // hour to run, a stage stands at 30 %.
    void StartBuilding(StageID id, double minutesAgo) {
        stage(id).stageState = kBuilding;
        stage(id).constructionStartTime = model_->GetCurrentDateTime() - engine::TimeSpan::FromSeconds(minutesAgo * 60.0);
    }
};

TEST_F(MapScene, OpensOverTheUnloadedPlaySceneWithTheHeaderOfTheMoment) {
    // The fractions show that the labels cut off rather than round: 1234.9 reads "1234" and 7.99
    // reads "7".
    Wallet(1234.9f, 7.99f, 8);
    // Comes after Wallet, because the XP total is asked of a player whose level is already set. A
    // quarter of it must scale the bar to 0.25.
    player().xp = player().GetCurrentXPTotal() * 0.25f;
    MapPanel& map = OpenMap();
    EXPECT_EQ(MapPanel::opens, 1);
    EXPECT_TRUE(PlayScene::instance->isPlaySceneCovered);
    // The stage is unloaded while the map covers the scene, so there is no current stage.
    EXPECT_EQ(PlayScene::instance->GetCurrentStage(), nullptr);
    EXPECT_EQ(map.coinLabel->Text(), "1234");
    EXPECT_EQ(map.diamondLabel->Text(), "7");
    EXPECT_EQ(map.playerLevelLabel->Text(), "8");
    EXPECT_EQ(map.rankTitleLabel->Text(), player().GetRankTitle());
    EXPECT_NEAR(map.xpBar->scale.x, 0.25f, 1e-4f);
    EXPECT_TRUE(player().lastSelectedMap);
    // The header shows the moment of opening: a later payment waits for the next opening.
    model_->AddCoins(500.0f, IncomeType::Gameplay);
    Run(2);
    EXPECT_EQ(map.coinLabel->Text(), "1234");
    // A second tap on the map button while the map is open opens nothing more.
    hud_->LoadMap();
    Run(3);
    EXPECT_EQ(MapPanel::opens, 1);
}

// The narrator speaks beside the open menu, where the map button hangs: a finger on the button
// opens the map whether the line on show can be tapped away or is held by a tutorial.
TEST_F(MapScene, AFingerOnTheMapButtonOpensTheMapWhileTheNarratorSpeaks) {
    Narrator* narrator = Narrator::instance.Get();
    ASSERT_NE(narrator, nullptr);
    const engine::Camera* camera = built_.playScene->hudCamera.Get();
    ASSERT_NE(camera, nullptr);
    for (const bool held : {false, true}) {
        SCOPED_TRACE(held ? "held line" : "plain line");
        Wallet(1000.0f, 10.0f, 4);
        hud_->OpenMenu();
        // Gives the menu 0.8 s to open, so that the button's position is read where it comes to
        // rest.
        Run(40);
        NarratorMessageInfo* line = model_->catalogues.GetNarratorMessageInfo(NarratorMessageID::PlaygroundOpenMenu);
        ASSERT_NE(line, nullptr);
        // The first pass has already shown this line. Clearing its count lets the second pass show
        // it again.
        line->timesHasShown = 0;
        narrator->PlayTableLine(NarratorMessageID::PlaygroundOpenMenu);
        if (held) narrator->HoldLine(Narrator::TapHold::Playground, NarratorMessageID::PlaygroundOpenMenu);
        Run(40);
        ASSERT_TRUE(narrator->isShowingLine());
        // Touches are given in screen pixels, so the button's world position goes through the HUD
        // camera.
        const engine::Vector3 button = camera->WorldToScreenPoint(hud_->mapButton->transform().position());
        engine::Input::InjectTouch(1, engine::TouchPhase::Began, {button.x, button.y});
        // A frame between press and release lets the input system see them as two separate events.
        Run(1);
        engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {button.x, button.y});
        Run(3);
        ASSERT_NE(MapPanel::current.Get(), nullptr) << "the tap reached the map button";
        EXPECT_TRUE(narrator->isShowingLine()) << "the line stays: the tap was not on the bubble";
        // The hold is released before the messages are cleared, so neither the held line nor its
        // hold reaches the next pass.
        narrator->ReleaseAll();
        narrator->clearAllMessages();
        Tap(*MapPanel::current, StageID::Classroom);  // back to the play scene
        Run(30);
    }
}

TEST_F(MapScene, IconsShowTheirStagesStateAtOpen) {
    // The stages are all set up before OpenMap, because the icons take their look from the state
    // found at opening.
    StartBuilding(StageID::Hallway, 18.0);  // 30 % of an hour
    stage(StageID::Hallway).constructionDuration = engine::TimeSpan::FromMinutes(60);
    stage(StageID::FishMarket).stageState = kUnavailable;  // waits for the playground
    stage(StageID::FishMarket).reqStage = engine::ToInt(StageID::Playground);
    stage(StageID::Garage).stageState = kUnavailable;  // needs no stage: promoted at open
    stage(StageID::Garage).reqStage = -1;
    // SetUp gave the player level 5, so a required 6 is one short and a required 5 is just enough.
    stage(StageID::Arcade).reqLevel = 6;  // one level short
    stage(StageID::FastFood).reqLevel = 5;
    MapPanel& map = OpenMap();

    ExpectColor(SpriteColor(*Icon(map, StageID::Classroom)), engine::Color::white);
    // A stage still waiting for another one is fully transparent rather than greyed.
    ExpectColor(SpriteColor(*Icon(map, StageID::FishMarket)), engine::Color::clear);
    // The promotion is written to the stage itself, not just shown by its icon.
    EXPECT_EQ(stage(StageID::Garage).stageState, kAvailable);
    ExpectColor(SpriteColor(*Icon(map, StageID::Garage)), MapStageIcon::lockedColor);
    MapStageScript& building = *Icon(map, StageID::Hallway);
    ExpectColor(SpriteColor(building), {0.51f, 0.51f, 0.51f, 0.79f});
    ASSERT_NE(building.ConstructionMarker(), nullptr);
    EXPECT_TRUE(building.getIsConstructing());
    const auto* bar = building.ConstructionMarker()->GetComponent<ConstructionIconScript>();
    // 18 of 60 minutes gives 0.3 of the bar's width.
    EXPECT_NEAR(bar->progressSprite->scale.x, 0.3f, 1e-3f);
    EXPECT_EQ(Icon(map, StageID::Arcade)->pulsatingBuildNowText->Text(), "");
    EXPECT_EQ(Icon(map, StageID::FastFood)->pulsatingBuildNowText->Text(), Localization::GetLocalizedString(98));
    ExpectColor(Icon(map, StageID::FastFood)->pulsatingBuildNowText->color, engine::Color::white);
    // Stage objects are lit only on unlocked stages.
    ExpectColor(Icon(map, StageID::Classroom)->stageObjects[0]->GetComponent<engine::SpriteRenderer>()->color,
                engine::Color::white);
    // The Arcade is not unlocked yet, so its objects keep the locked colour.
    ExpectColor(Icon(map, StageID::Arcade)->stageObjects[0]->GetComponent<engine::SpriteRenderer>()->color,
                MapStageIcon::lockedColor);
    // Every stage of the catalogue has its scene now: none carries a coming-soon label.
    EXPECT_TRUE(map.comingSoonLabels.empty());
}

TEST_F(MapScene, TapsRouteByTheStagesState) {
    stage(StageID::FishMarket).stageState = kUnavailable;
    stage(StageID::FishMarket).reqStage = engine::ToInt(StageID::Playground);
    StartBuilding(StageID::Hallway, 1.0);
    MapPanel& map = OpenMap();

    // One stage in each state that does not let the player in. The three taps leave their panels
    // open side by side, so each kind is counted once.
    Tap(map, StageID::FishMarket);
    Tap(map, StageID::Playground);
    Tap(map, StageID::Hallway);
    EXPECT_EQ(Panels<MapStageUnavailablePanelScript>(map).size(), 1u);
    EXPECT_EQ(Panels<MapStageLockedPanelScript>(map).size(), 1u);
    EXPECT_EQ(Panels<MapStageConstructionScript>(map).size(), 1u);
    // The playground's panel is the second to open, so it lies one step of 0.05 past the base
    // depth: -1.7 - 0.05 = -1.75.
    EXPECT_NEAR(Panels<MapStageLockedPanelScript>(map)[0]->transform().localPosition().z, -1.7f - 0.05f, 1e-4f);
    // A second tap opens a second panel; the first stays.
    Tap(map, StageID::Playground);
    EXPECT_EQ(Panels<MapStageLockedPanelScript>(map).size(), 2u);
    EXPECT_NE(MapPanel::current.Get(), nullptr);
    EXPECT_TRUE(MapPanel::stageEntered.empty());
}

TEST_F(MapScene, EnteringAnUnlockedStageClosesTheMapAndLoadsIt) {
    OpenMap();
    Tap(*MapPanel::current, StageID::Classroom);
    Run(2);
    EXPECT_EQ(MapPanel::current.Get(), nullptr);
    // Looks for the object by name as well, since an empty handle alone would not show that the
    // map had left the scene.
    EXPECT_EQ(engine::GameObject::Find("WorldMap(Clone)"), nullptr);
    EXPECT_FALSE(PlayScene::instance->isPlaySceneCovered);
    EXPECT_EQ(PlayScene::instance->GetCurrentStageID(), engine::ToInt(StageID::Classroom));
    EXPECT_EQ(MapPanel::stageEntered, "Classroom");
    EXPECT_FALSE(player().lastSelectedMap);
}

TEST_F(MapScene, PanelsOpenHigherOnTheFourByThreeLayout) {
    // Set before the map opens, so that the map and its panel are both made under this layout.
    GameModel::hudScreenRatio = 2;
    MapPanel& map = OpenMap();
    Tap(map, StageID::Playground);
    const engine::Vector3 at = Panels<MapStageLockedPanelScript>(map)[0]->transform().localPosition();
    // The ratio is static, so it is put back for the tests that follow. The position was copied
    // beforehand and does not depend on it.
    GameModel::hudScreenRatio = 1;
    EXPECT_NEAR(at.y, 0.3f, 1e-4f);
    EXPECT_NEAR(at.z, -1.7f, 1e-4f);
}

TEST_F(MapScene, BuildingWithCoinsStartsTheConstructionAndItsPanel) {
    MapPanel& map = OpenMap();
    Tap(map, StageID::Playground);
    MapStageLockedPanelScript& locked = *Panels<MapStageLockedPanelScript>(map)[0];
    EXPECT_TRUE(locked.canBuild);
    EXPECT_EQ(locked.coinPriceLabel->Text(), "100");
    EXPECT_EQ(locked.diamondPriceLabel->Text(), "10");
    // The build closes this panel, so the reference is not used again after the call.
    locked.BuildNowDelegate();
    Run(1);
    EXPECT_EQ(stage(StageID::Playground).stageState, kBuilding);
    // 1000 coins less the price of 100.
    EXPECT_FLOAT_EQ(player().coins, 900.0f);
    EXPECT_EQ(MapPanel::stagesBuilt, 1);
    EXPECT_TRUE(Panels<MapStageLockedPanelScript>(map).empty());
    const auto construction = Panels<MapStageConstructionScript>(map);
    ASSERT_EQ(construction.size(), 1u);
    EXPECT_NEAR(construction[0]->transform().localPosition().z, -0.7f, 1e-4f);
    // The price is not proportional to the time left: a full hour costs 40 diamonds here, while 20
    // minutes cost 20 in the speed-up test.
    EXPECT_EQ(construction[0]->speedUpPriceLabel->Text(), "40");
    EXPECT_NE(Icon(map, StageID::Playground)->ConstructionMarker(), nullptr);
    EXPECT_FALSE(Icon(map, StageID::Playground)->buildNowSign);
}

// The captions are written in capitals where the language has them, accented and Cyrillic
// letters included; the Asian scripts keep their text.
TEST_F(MapScene, TheLockedPanelsCaptionsAreCapitalsInEachLanguage) {
    struct Case {
        Language language;
        const char* locked;
        const char* requirements;
    };
    const Case cases[] = {
        {Language::English, "LOCKED", "REQUIREMENTS"},
        {Language::French, "VERROUILLÉ", "CONDITIONS"},
        {Language::Russian, "ЗАКРЫТО", "УСЛОВИЯ"},
        {Language::Korean, "잠김", "조건"},
        {Language::Japanese, "未解放", "必要条件"},
    };
    // One map serves all the languages. Each tap opens a new panel over the earlier ones, so
    // back() is the panel written in the language just set.
    MapPanel& map = OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.language));
        GameModel::ChangeLanguage(c.language);
        Tap(map, StageID::Playground);
        const MapStageLockedPanelScript& panel = *Panels<MapStageLockedPanelScript>(map).back();
        EXPECT_EQ(panel.lockedCaption->Text(), c.locked);
        EXPECT_EQ(panel.requirementsCaption->Text(), c.requirements);
    }
    // The language is set for the whole game rather than for this map, so English is restored for
    // later tests.
    GameModel::ChangeLanguage(Language::English);
}

// The level row reads as a caption and a number side by side in every language: the caption
// ("УРОВЕНЬ" is the longest) never runs into the required level's digits, and both stay on the
// panel's right half, over the board.
TEST_F(MapScene, TheLockedPanelsLevelCaptionStaysClearOfItsNumberInEveryLanguage) {
    stage(StageID::Playground).reqLevel = 88;  // two wide digits
    // Level 2 is far below 88. The panel opens all the same, since the requirement matters only
    // when building.
    Wallet(1000.0f, 1000.0f, 2);
    MapPanel& map = OpenMap();
    // Runs over the enum's own count, so a language added later is covered without a change here.
    for (int i = 0; i < engine::EnumCount<Language>(); ++i) {
        const auto language = static_cast<Language>(i);
        SCOPED_TRACE(engine::EnumName(language));
        GameModel::ChangeLanguage(language);
        Tap(map, StageID::Playground);
        // Lets the new panel start and place its labels before their boxes are measured.
        Run(2);
        MapStageLockedPanelScript& panel = *Panels<MapStageLockedPanelScript>(map).back();
        ASSERT_EQ(panel.requiredLevelLabel->Text(), "88");
        const WorldBox caption = WorldBox::Of(*panel.levelCaption);
        const WorldBox number = WorldBox::Of(*panel.requiredLevelLabel);
        const WorldBox star = WorldBox::Of(*panel.levelIcon);
        // An empty box could satisfy the comparisons below without any text being shown.
        EXPECT_GT(caption.right - caption.left, 0.0f);
        // From left to right the row reads star, caption, number. The caption may touch the number
        // but not cross it, and may overlap the star by 0.01 at most.
        EXPECT_LE(caption.right, number.left) << caption.ToString() << " " << number.ToString();
        EXPECT_GE(caption.left, star.right - 0.01f) << caption.ToString() << " " << star.ToString();
        const engine::Vector3 middle = panel.transform().position();
        // The star is the leftmost of the three, so if it lies right of the middle, the caption
        // and number do too.
        EXPECT_GT(star.left, middle.x);
        panel.ClosePanel();
        Run(2);
    }
    GameModel::ChangeLanguage(Language::English);
}

TEST_F(MapScene, RefusedPurchasesSpendNothingAndKeepThePanel) {
    struct Case {
        const char* what;
        float coins, diamonds;
        int level;
        std::vector<int> weapons;
        bool build;  // build with coins, else buy with diamonds
        bool noticeShown;
    };
    // Each row falls short in one respect: 99 of 100 coins, for example, or 9 of 10 diamonds. A
    // missing level or weapon is refused silently, while a lack of money brings up a notice.
    const Case cases[] = {
        {"level short", 1000, 1000, 2, {-1}, true, false},
        {"weapon not owned", 1000, 1000, 5, {engine::ToInt(WeaponID::Shotgun)}, true, false},
        {"coins short", 99, 1000, 5, {-1}, true, true},
        {"diamonds short", 1000, 9, 5, {-1}, false, true},
    };
    // The map stays open for all the cases. A refusal leaves the stage available, so its state
    // needs no reset between them.
    MapPanel& map = OpenMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wallet(c.coins, c.diamonds, c.level);
        // The requirements are in place before the tap, so the panel opens with this case's
        // values.
        stage(StageID::Playground).reqWeapons = c.weapons;
        Tap(map, StageID::Playground);
        MapStageLockedPanelScript& panel = *Panels<MapStageLockedPanelScript>(map).back();
        // Counted after the panel is open and before the button is pressed, so the difference is
        // the notice alone.
        const std::size_t alerts = OrloTool::OpenPanelCount();
        if (c.build) {
            panel.BuildNowDelegate();
        } else {
            panel.InstantBuyDelegate();
        }
        Run(1);
        EXPECT_EQ(stage(StageID::Playground).stageState, kAvailable);
        EXPECT_FLOAT_EQ(player().coins, c.coins);
        EXPECT_FLOAT_EQ(player().diamonds, c.diamonds);
        EXPECT_FALSE(panel.gameObject().IsMarkedForDestroy());
        EXPECT_EQ(OrloTool::OpenPanelCount(), alerts + (c.noticeShown ? 1 : 0));
        // A refusal keeps the panel open, so it is closed by hand before the next case opens its
        // own.
        panel.ClosePanel();
        Run(1);
    }
}

TEST_F(MapScene, BuyingWithDiamondsUnlocksAndBrightensTheIcon) {
    player().level = 1;  // the requirements play no part in buying
    MapPanel& map = OpenMap();
    Tap(map, StageID::Playground);
    Panels<MapStageLockedPanelScript>(map)[0]->InstantBuyDelegate();
    Run(1);
    EXPECT_EQ(stage(StageID::Playground).stageState, kUnlocked);
    EXPECT_FLOAT_EQ(player().diamonds, 990.0f);
    // Unlocking the playground also makes the Coach an owned boss, at no further cost.
    EXPECT_EQ(model_->catalogues.GetBossInfo(BossID::Coach)->bossPurchaseState, 1);
    Run(60);  // the one-second brightening
    const engine::Color color = SpriteColor(*Icon(map, StageID::Playground));
    // The brightening ends on step 49 of 50, just short of white: red is 0.3 + 0.7 * 0.98 = 0.986
    // and alpha 0.7 + 0.3 * 0.98 = 0.994. Pure white would miss the red check by more than its
    // tolerance.
    EXPECT_NEAR(color.r, 0.3f + 0.7f * 49.0f / 50.0f, 0.01f);
    EXPECT_NEAR(color.a, 0.7f + 0.3f * 49.0f / 50.0f, 0.01f);
}

TEST_F(MapScene, SpeedingUpFinishesTheConstructionForItsPrice) {
    StartBuilding(StageID::Playground, 40.0);  // 20 minutes left: 20 diamonds
    MapPanel& map = OpenMap();
    Tap(map, StageID::Playground);
    MapStageConstructionScript& panel = *Panels<MapStageConstructionScript>(map)[0];
    EXPECT_EQ(panel.speedUpPriceLabel->Text(), "20");
    // The balance changes after the panel has opened, so the button must check what the player
    // holds when it is pressed. 19 is one diamond short.
    player().diamonds = 19.0f;
    panel.SpeedBuildDelegate();
    Run(1);
    EXPECT_EQ(stage(StageID::Playground).stageState, kBuilding);
    EXPECT_FLOAT_EQ(player().diamonds, 19.0f);
    // The same panel is pressed again: the refusal has to leave it open and working.
    player().diamonds = 20.0f;
    panel.SpeedBuildDelegate();
    Run(1);
    EXPECT_EQ(stage(StageID::Playground).stageState, kUnlocked);
    // The balance was exactly the price, so nothing is left.
    EXPECT_FLOAT_EQ(player().diamonds, 0.0f);
    EXPECT_EQ(Icon(map, StageID::Playground)->ConstructionMarker(), nullptr);
    EXPECT_TRUE(Panels<MapStageConstructionScript>(map).empty());
}

TEST_F(MapScene, AFinishedConstructionCompletesOnTheMapOnce) {
    StartBuilding(StageID::Playground, 61.0);  // past its end, before the model's timer acted
    MapPanel& map = OpenMap();
    Run(2);
    EXPECT_EQ(stage(StageID::Playground).stageState, kUnlocked);
    EXPECT_TRUE(Panels<MapStageConstructionScript>(map).empty());
    // No button was pressed. The map itself must notice the finished building, unlock the stage
    // and take the marker away.
    MapStageScript& icon = *Icon(map, StageID::Playground);
    EXPECT_FALSE(icon.getIsConstructing());
    EXPECT_EQ(icon.ConstructionMarker(), nullptr);
    // Unlike a stage bought with diamonds, which brightens over a second, this icon is white
    // within a few frames.
    ExpectColor(SpriteColor(icon), engine::Color::white);
    EXPECT_NE(engine::GameObject::Find("UnlockBurst(Clone)"), nullptr);
    Tap(map, StageID::Playground);  // built: the tap enters it and the map closes
    EXPECT_EQ(MapPanel::stageEntered, "Playground");
}

// Two panels for one stage: whichever acts second finds the stage moved on and spends nothing.
TEST_F(MapScene, ASecondPanelForTheSameStageSpendsNothing) {
    MapPanel& map = OpenMap();
    Tap(map, StageID::Playground);
    Tap(map, StageID::Playground);
    // Both pointers are taken before either panel acts. The second stays valid because building
    // through the first does not close it.
    auto panels = Panels<MapStageLockedPanelScript>(map);
    ASSERT_EQ(panels.size(), 2u);
    panels[0]->BuildNowDelegate();
    Run(1);
    // Read after the first panel has paid, so that any further charge by the second would show.
    const float coins = player().coins, diamonds = player().diamonds;
    panels[1]->BuildNowDelegate();
    // Both ways to pay are tried, since each has to check the stage's state for itself.
    panels[1]->InstantBuyDelegate();
    Run(1);
    EXPECT_FLOAT_EQ(player().coins, coins);
    EXPECT_FLOAT_EQ(player().diamonds, diamonds);
    EXPECT_EQ(stage(StageID::Playground).stageState, kBuilding);
    EXPECT_EQ(MapPanel::stagesBuilt, 1);
}

TEST_F(MapScene, TheShipAndTheLevelGatedObjectFollowThePlayersLevel) {
    struct Case {
        int level;
        bool shipShown, lighthouseShown;
    };
    // The ship comes in at level 8 and the other object at 11. Level 7 is the last without the
    // ship.
    for (const Case c : {Case{7, false, false}, Case{8, true, false}, Case{11, true, true}}) {
        SCOPED_TRACE(c.level);
        player().level = c.level;
        MapPanel& map = OpenMap();
        // Hidden objects are moved to the parking point, so being there is what counts as not
        // shown.
        EXPECT_EQ(map.pirateShip->transform().position() == MapPanel::parkingPoint, !c.shipShown);
        EXPECT_EQ(map.levelGatedObject->transform().position() == MapPanel::parkingPoint, !c.lighthouseShown);
        // The ship's tap does not close the map (its chest game is still to come).
        map.SelectStageDelegate(*map.pirateShip);
        Run(1);
        EXPECT_EQ(MapPanel::current.Get(), &map);
        // Entering the classroom closes this map, so the next case opens a new one that reads the
        // new level.
        Tap(map, StageID::Classroom);
        Run(2);
    }
}

// LayoutFor works from its arguments alone, so this test needs neither a scene nor the fixture.
TEST(MapLayout, FollowsTheScreenShapeAndPlatform) {
    const MapPanel::Layout other = MapPanel::LayoutFor(1.5f, 1, true);
    EXPECT_NEAR(other.coin.x, 1.28f, 1e-4f);
    EXPECT_NEAR(other.header.x, -0.97f, 1e-4f);
    EXPECT_NEAR(MapPanel::LayoutFor(1.5f, 0, false).coin.x, 1.29f, 1e-4f);
    EXPECT_NEAR(MapPanel::LayoutFor(2.0f, 1, true).coin.x, 1.57f, 1e-4f);  // wider than 16:9: the defaults
    // The two calls differ in the second argument alone, so the higher header comes from that
    // value and not from the screen's shape.
    EXPECT_GT(MapPanel::LayoutFor(1.333f, 2, false).header.y, MapPanel::LayoutFor(1.333f, 1, false).header.y);
}

}  // namespace
}  // namespace game::testing

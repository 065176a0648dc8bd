// The narrator's tutorials, each started by its trigger and played to its end by scripted presses
// of the buttons a player would press; and for each, the player who does something else meanwhile
// is not left stuck.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/WallClock.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/UIButton.h"
#include "game/boss/BossScript.h"
#include "game/play/StageDropItemWeaponPartScript.h"
#include "game/play/WeaponPartItemScript.h"
#include "game/progression/WorkshopHandler.h"
#include "game/progression/WorkshopItemScript.h"
#include "game/state/NarratorMessageInfo.h"
#include "game/state/StageInfo.h"
#include "game/state/WeaponPartInfo.h"
#include "game/ui/MapPanel.h"
#include "game/ui/MapStageScript.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

using ID = NarratorMessageID;

// Plays each tutorial on the fixture's HUD, model and scene. A test uses up the lines of tutorials
// that would get in its way, sets off its own by levelling up or knocking out the boss, then
// alternates presses with enough frames for the narrator to reach the next step. What it checks is
// the line on show, the highlighted object, the tap holds and the list of completed tutorials. Two
// clocks are in play: Run and Seconds advance frames, while Later moves the fixed wall clock, and
// a building or assembling step needs both, first Later and then some frames.
class TutorialTest : public HudTest {
protected:
    // IntroTest turns this round; the tests on this fixture start without the intro, so its lines
    // and highlights don't mix with theirs.
    bool KeepsIntro() const override { return false; }
    void SetUp() override {
        // The clock is fixed before the base SetUp, so that whatever is built there already reads
        // this time. TearDown goes the other way round and gives the system clock back after the
        // base has finished.
        engine::WallClock::SetFixed(engine::DateTime(2026, 3, 13, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        HudTest::SetUp();
    }
    void TearDown() override {
        HudTest::TearDown();
        engine::WallClock::UseSystem();
    }
    /// Building and assembling run on the calendar clock.
    void Later(double minutes) { engine::WallClock::Advance(engine::TimeSpan::FromMinutes(minutes)); }
    // ASSERT_NE returns from this helper alone: a null button is recorded as a failure, but the
    // calling test runs on to its next line.
    void Press(engine::UIButton* button) {
        ASSERT_NE(button, nullptr);
        button->onPressed(*button);
    }
    template <class T>
    void Press(const engine::Ref<T>& button) {
        // Get() gives a plain pointer, which picks the overload above, so T has to be a UIButton
        // or a class derived from it.
        Press(button.Get());
    }
    // The cast cuts off the fraction, and the added frame makes sure that at least s seconds pass.
    // Were kFrame 0.25, 0.6 s would give 2.4, cut to 2, and 3 frames would run.
    void Seconds(float s) { Run(static_cast<int>(s / kFrame) + 1); }
    bool Done(const std::string& name) const {
        const auto& done = narrator_->tutorialsCompleted;
        return std::find(done.begin(), done.end(), name) != done.end();
    }
    /// The line on show, or -1.
    ID Current() const { return narrator_->isShowingLine() ? narrator_->currentMessage.narratorMessageID : static_cast<ID>(-1); }
    bool Queued(ID id) const { return narrator_->messageAlreadyInQueue(id); }
    const engine::GameObject* Highlighted() const { return narrator_->highlightedObject.Get(); }
    // With no showings left the narrator has no use of this line, which keeps its tutorial from
    // taking the bubble. The change goes into the model's catalogue, so it has to come before the
    // level-up that would start that tutorial, and the id must be in the catalogue, as the pointer
    // is used directly.
    void UseUp(ID id) {
        NarratorMessageInfo* line = model_->catalogues.GetNarratorMessageInfo(id);
        line->maxTimesCanShow = 0;
    }
    // Each pass adds what the present level still lacks and half a point more: with 100 needed and
    // 30 held, 70.5. The levels are thus climbed one at a time, and what is tied to a level on the
    // way is set off too. A player already at the level gets nothing.
    void LevelUpTo(int level) {
        while (player().level < level) player().AddXP(player().GetCurrentXPTotal() - player().xp + 0.5f);
    }
    /// A tap on the bubble while the tutorial holds its line: the line stays.
    void ExpectHeld(ID id) {
        // The bubble's own tap handler is called, and the line is checked at once, with no frame
        // in between.
        narrator_->speechBubbleButtonDelegate();
        EXPECT_EQ(Current(), id) << "the tap lock holds the line";
    }
};

// Differs from its base just in keeping the intro, which runs from the start of the scene; that is
// why these tests begin by running 40 frames, enough for the first line to be up.
class IntroTest : public TutorialTest {
protected:
    bool KeepsIntro() const override { return true; }
};

TEST_F(IntroTest, DragOpenTheMenuAndTakeThePlank) {
    Run(40);
    EXPECT_EQ(Current(), ID::IntroDragBoss);
    ExpectHeld(ID::IntroDragBoss);
    BossScript* boss = PlayScene::CurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->SetBeingDragged(true);
    // The drag has to last for some frames, so that the narrator can see it while it goes on. By
    // the release the drag line must be gone, and no further frame is granted for it.
    Run(10);
    boss->SetBeingDragged(false);
    EXPECT_NE(Current(), ID::IntroDragBoss);
    // The request to open the menu doesn't follow the drag at once, hence the wait before it is
    // looked for.
    Seconds(2.7f);
    EXPECT_EQ(Current(), ID::IntroOpenMenu);
    EXPECT_EQ(Highlighted(), &hud_->menuButton->gameObject());
    EXPECT_TRUE(narrator_->arrowInstance);
    Press(hud_->menuButton);
    Run(10);
    ASSERT_TRUE(HUD::IsMenuOpen());
    WeaponMenuItemScript* plank = hud_->MenuItem(WeaponID::Plank);
    ASSERT_NE(plank, nullptr);
    EXPECT_EQ(Highlighted(), &plank->gameObject());
    EXPECT_TRUE(narrator_->highlightInstance) << "the rest is dimmed";
    hud_->ClickWeaponAction(WeaponID::Plank);
    Run(10);
    EXPECT_EQ(PlayScene::instance->GetCurrentWeaponID(), WeaponID::Plank);
    EXPECT_EQ(Highlighted(), nullptr);
    EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Intro));
    // The line may still be waiting behind another or be on show already; which of the two depends
    // on timing, so both are accepted.
    EXPECT_TRUE(Queued(ID::IntroWeaponChosen) || Current() == ID::IntroWeaponChosen);
    // The hold and the highlight end with the choice of the weapon, but completion is looked for
    // only after this wait, which gives the closing lines time to run out without taps.
    Seconds(13.0f);
    EXPECT_TRUE(Done("intro"));
}

// A window too short for the plank's row (the wide screen's): the step brings the row in, whole
// and touchable, and the list goes back once the plank is taken.
TEST_F(IntroTest, ThePlankRowBelowTheListsWindowIsBroughtInAndTheListGoesBack) {
    Run(40);
    const engine::Ref<WeaponMenuItemScript> plank(hud_->MenuItem(WeaponID::Plank));
    ASSERT_TRUE(plank);
    const engine::Ref<engine::GameObject> item(&plank->transform().parent()->gameObject());
    // The row hangs in a list item and the item hangs in the list, so the ScrollList is found two
    // parents above the row.
    const engine::Ref<engine::ScrollList> list(item->transform().parent()->gameObject().GetComponent<engine::ScrollList>());
    ASSERT_TRUE(list);
    const int index = list->IndexOf(*item);
    // The item must not be the first, because the window is about to be cut down to the length of
    // what lies above it.
    ASSERT_GT(index, 0);
    list->viewLength = list->ItemOffset(index);  // the row starts where the window ends
    // The distance between the starts of two neighbouring items includes the gap, which is taken
    // off again: starts at 2.0 and 3.1 with a spacing of 0.1 leave a row 1.0 high.
    const float rowHeight = list->ItemOffset(index + 1) - list->ItemOffset(index) - list->itemSpacing;
    Press(hud_->menuButton);
    Run(10);
    ASSERT_EQ(Highlighted(), &plank->gameObject());
    // Scrolling by touch is off while the row is pointed at, so a swipe can't carry it out of the
    // window; the last check sees it back on.
    EXPECT_FALSE(list->touchScroll);
    const engine::Vector3 top = item->transform().position();
    // The item's position is its top edge and y falls towards the bottom. Both probes lie 0.01
    // inside the row, so that rounding at the very edge of the window doesn't decide the result.
    EXPECT_TRUE(list->WindowContains(top + engine::Vector3(0.0f, -0.01f, 0.0f)));
    EXPECT_TRUE(list->WindowContains(top - engine::Vector3(0.0f, rowHeight - 0.01f, 0.0f)));
    hud_->ClickWeaponAction(WeaponID::Plank);
    // More frames than after the other weapon choices, to leave the list time to travel back to
    // the top.
    Run(25);
    ASSERT_EQ(PlayScene::instance->GetCurrentWeaponID(), WeaponID::Plank);
    EXPECT_FLOAT_EQ(list->scrollPosition(), 0.0f);
    EXPECT_TRUE(list->touchScroll);
}

// The menu opens while the drag line is still held, and the weapon taken is not the highlighted
// one. Any hold or highlight that waited for exactly the plank would keep this player stuck, so
// both must end with the pipe as well.
TEST_F(IntroTest, APlayerWhoOpensTheMenuAtOnceAndTakesAnotherWeaponIsLetGo) {
    Run(40);
    Press(hud_->menuButton);  // without dragging the boss first
    Run(10);
    EXPECT_NE(Current(), ID::IntroDragBoss);
    hud_->ClickWeaponAction(WeaponID::Pipe);
    Run(10);
    ASSERT_EQ(PlayScene::instance->GetCurrentWeaponID(), WeaponID::Pipe);
    EXPECT_EQ(Highlighted(), nullptr);
    EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Intro));
    Seconds(13.0f);
    EXPECT_TRUE(Done("intro"));
}

// The reset (or close) button shuts the menu while the plank's row is pointed at: the row goes
// back into the sliding panel, and neither the overlay nor the arrow is left over the stage. When
// the menu opens again the row is pointed at once more, and taking the plank still ends the intro.
TEST_F(IntroTest, TheRowsHighlightGoesWithTheClosedMenuAndComesBackWithIt) {
    Run(40);
    const engine::Ref<WeaponMenuItemScript> plank(hud_->MenuItem(WeaponID::Plank));
    ASSERT_TRUE(plank);
    const engine::Ref<engine::GameObject> row(&plank->gameObject());
    // Noted before the row is first highlighted, as the depth it must have again each time the
    // menu has closed.
    const float rowLocalZ = Local(row.Get()).z;
    const engine::Camera* camera = built_.playScene->hudCamera.Get();
    ASSERT_NE(camera, nullptr);
    // Depth is dropped, because the arrow and the picture may stand at different distances from
    // the camera; what matters is where they appear on the screen.
    const auto onScreen = [camera](const engine::GameObject& object) {
        const engine::Vector3 at = camera->WorldToScreenPoint(object.transform().position());
        return engine::Vector2(at.x, at.y);
    };
    // A failed ASSERT in here leaves the lambda and not the test, so `when` goes into the messages
    // to tell which opening went wrong.
    const auto expectPointedAt = [&](const char* when) {
        ASSERT_EQ(Highlighted(), row.Get()) << when;
        ASSERT_TRUE(narrator_->highlightInstance) << when;
        ASSERT_TRUE(narrator_->arrowInstance) << when;
        EXPECT_TRUE(narrator_->highlightInstance->activeSelf()) << when;
        EXPECT_TRUE(narrator_->arrowInstance->activeSelf()) << when;
        const engine::GameObject* icon = nullptr;
        for (engine::Transform* t : row->GetComponentsInChildren<engine::Transform>(true)) {
            if (t->gameObject().name() == "Icon") icon = &t->gameObject();
        }
        ASSERT_NE(icon, nullptr);
        const float gap = (onScreen(*narrator_->arrowInstance) - onScreen(*icon)).magnitude();
        // The tolerance is a share of the screen's height, so it holds at any resolution: on a
        // screen 1000 pixels high the arrow may be up to 100 pixels from the picture.
        EXPECT_LT(gap, 0.1f * static_cast<float>(camera->pixelHeight())) << when << ": the arrow is at the row's picture";
    };

    Press(hud_->menuButton);
    Run(30);
    expectPointedAt("first opening");

    // Both ways of closing are tried in turn. Each pass expects an open menu with the row pointed
    // at and leaves it so, which is also what the choice of the plank after the loop needs.
    for (const auto* closer : {&hud_->resetButton, &hud_->closeMenuButton}) {
        Press(*closer);
        Run(30);
        ASSERT_FALSE(HUD::IsMenuOpen());
        EXPECT_EQ(Current(), ID::IntroOpenMenu) << "the step goes on";
        EXPECT_FLOAT_EQ(Local(row.Get()).z, rowLocalZ) << (*closer)->gameObject().name() << ": the row is back in its list";
        // A piece may be destroyed or merely switched off, and both count as not shown; the Ref is
        // tested first, so activeSelf isn't called on a piece that is gone.
        const auto shown = [](const engine::Ref<engine::GameObject>& piece) { return piece && piece->activeSelf(); };
        EXPECT_FALSE(shown(narrator_->highlightInstance)) << "the stage is not dimmed";
        EXPECT_FALSE(shown(narrator_->arrowInstance)) << "no arrow into the room";

        Press(hud_->menuButton);
        Run(30);
        ASSERT_TRUE(HUD::IsMenuOpen());
        expectPointedAt("opened again");
    }
    hud_->ClickWeaponAction(WeaponID::Plank);
    Run(10);
    EXPECT_EQ(PlayScene::instance->GetCurrentWeaponID(), WeaponID::Plank);
    EXPECT_EQ(Highlighted(), nullptr);
    Seconds(13.0f);
    EXPECT_TRUE(Done("intro"));
}

TEST_F(TutorialTest, PlaygroundFromTheMenuToTheMapToTheBuiltYard) {
    const StageInfo* stage = model_->catalogues.GetStageInfo(StageID::Playground);
    ASSERT_NE(stage, nullptr);
    // Keeps the objectives line from being on show when the playground's is expected.
    UseUp(ID::ObjectivesTutorial);
    weapon(WeaponID::Plank).weaponLevel = 0;  // the yard asks for the plank, which the intro gave
    LevelUpTo(4);
    Seconds(1.3f);
    EXPECT_EQ(Current(), ID::PlaygroundOpenMenu);
    ExpectHeld(ID::PlaygroundOpenMenu);
    EXPECT_EQ(Highlighted(), &hud_->menuButton->gameObject());
    Press(hud_->menuButton);
    Seconds(0.4f);
    // The map button is looked at only now that the menu is open, and the Ref is tested before its
    // object is compared.
    ASSERT_TRUE(hud_->mapButton);
    EXPECT_EQ(Highlighted(), &hud_->mapButton->gameObject());
    Press(hud_->mapButton);
    Seconds(1.0f);
    ASSERT_TRUE(MapPanel::current);
    EXPECT_EQ(Current(), ID::PlaygroundTapIcon);
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_EQ(Highlighted()->name(), Narrator::playgroundIconName);
    const float coins = player().coins;
    // The map's icon is reached through the narrator's highlight and known by its name, so the
    // press lands on exactly what the player is being shown.
    Press(Highlighted()->GetComponent<engine::UIButton>());
    Seconds(0.5f);
    // The yard's price is added on the tap on its icon, before anything is built: a player with
    // 100 coins and a yard costing 50 would now have 150.
    EXPECT_FLOAT_EQ(player().coins, coins + stage->costCoins) << "the tutorial pays for the yard";
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_EQ(Highlighted()->name(), Narrator::buildButtonName);
    Press(Highlighted()->GetComponent<engine::UIButton>());
    EXPECT_TRUE(narrator_->isBuildPressed);
    Seconds(0.3f);
    // The build press gives the player the taps back, though the tutorial itself stays open until
    // the yard is finished.
    EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Playground));
    EXPECT_FALSE(Done("playground")) << "it waits for the building";
    // One minute beyond the building time, so the end is clearly passed: a yard of 5 minutes gets
    // 6. Moving the wall clock runs no frame, so the seconds after it let the game notice.
    Later(stage->constructionDuration.TotalMinutes() + 1.0);
    Seconds(1.0f);
    EXPECT_TRUE(Done("playground"));
    EXPECT_TRUE(Queued(ID::PlaygroundReady) || Current() == ID::PlaygroundReady);
}

// The map button hangs beside the open menu: closed mid-step, the menu takes its highlight along,
// and opened again, the button is pointed at once more (the open-menu press clears highlights).
TEST_F(TutorialTest, PlaygroundPointsAtTheMapButtonAgainWhenTheMenuOpensAgain) {
    UseUp(ID::ObjectivesTutorial);
    LevelUpTo(4);
    Seconds(1.3f);
    Press(hud_->menuButton);
    Seconds(0.4f);
    ASSERT_EQ(Highlighted(), &hud_->mapButton->gameObject());
    Press(hud_->closeMenuButton);
    Seconds(0.5f);
    // The overlay has to be still there but switched off; the assertion comes first because
    // activeSelf is called through the Ref.
    ASSERT_TRUE(narrator_->highlightInstance);
    EXPECT_FALSE(narrator_->highlightInstance->activeSelf()) << "the stage is not dimmed";
    Press(hud_->menuButton);
    Seconds(0.4f);
    EXPECT_EQ(Highlighted(), &hud_->mapButton->gameObject());
    ASSERT_TRUE(narrator_->highlightInstance);
    EXPECT_TRUE(narrator_->highlightInstance->activeSelf());
    Press(hud_->mapButton);
    Seconds(1.0f);
    EXPECT_EQ(Current(), ID::PlaygroundTapIcon) << "the tutorial goes on to the map";
}

TEST_F(TutorialTest, PlaygroundSkipsTheMenuStepWhenTheMenuIsOpen) {
    UseUp(ID::ObjectivesTutorial);
    // The menu is opened before the level-up, so the tutorial starts with its first request
    // already met, and the map button must be highlighted without a press.
    hud_->OpenMenu();
    Run(5);
    LevelUpTo(4);
    Seconds(1.5f);
    EXPECT_EQ(Highlighted(), &hud_->mapButton->gameObject());
}

TEST_F(TutorialTest, WorkshopFromThePickupToTheAssembledChainsaw) {
    UseUp(ID::ObjectivesTutorial);
    UseUp(ID::PlaygroundOpenMenu);
    LevelUpTo(5);
    Seconds(1.0f);
    EXPECT_FALSE(narrator_->workshopTutorialStarted) << "the level-up only arms it";
    // Reaching level 5 is not enough; the next gain of experience drops the part, and half a point
    // will do.
    player().AddXP(0.5f);
    Seconds(0.6f);
    ASSERT_TRUE(narrator_->workshopTutorialStarted);
    EXPECT_EQ(Current(), ID::WorkshopPartDropped);
    ExpectHeld(ID::WorkshopPartDropped);
    // trackedItem changes its object as the step goes on: first the part lying on the stage, then
    // the icon it turns into once collected. It is therefore read afresh after each wait and not
    // kept.
    ASSERT_TRUE(narrator_->trackedItem);
    auto* pickup = narrator_->trackedItem->GetComponent<StageDropItemWeaponPartScript>();
    ASSERT_NE(pickup, nullptr);
    pickup->CollectItem();
    Seconds(3.0f);
    ASSERT_TRUE(narrator_->trackedItem);
    auto* icon = narrator_->trackedItem->GetComponent<WeaponPartItemScript>();
    ASSERT_NE(icon, nullptr) << "the tutorial follows the part's icon";
    icon->WeaponPartClickedHandler();
    Run(5);
    // The icon is clicked a second time after a few frames, and after that the tutorial must have
    // nothing left to follow.
    icon->WeaponPartClickedHandler();
    Seconds(3.0f);
    EXPECT_FALSE(narrator_->trackedItem);
    // A reference to the model's own entry, so the later checks of weaponLevel read the state as
    // it changes.
    const WeaponInfo& saw = weapon(WeaponID::Chainsaw);
    for (const WeaponPartID part : saw.weaponParts) EXPECT_GE(model_->GetWeaponPartInfo(part)->count, 1);
    EXPECT_TRUE(player().workshopUnlocked);
    EXPECT_EQ(Current(), ID::WorkshopOpen);
    const float coins = player().coins;
    hud_->ShowWorkshop(WeaponID::Chainsaw);
    Seconds(1.0f);
    EXPECT_EQ(Current(), ID::WorkshopAssemble);
    // Opening the workshop during the tutorial brings in the saw's price, so the assembling can be
    // paid for whatever the player had before.
    EXPECT_FLOAT_EQ(player().coins, coins + saw.costCoin) << "exactly the saw's price";
    auto* workshop = hud_->workshop->GetComponent<WorkshopHandler>();
    WorkshopItemScript* row = workshop->Row(WeaponID::Chainsaw);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Highlighted(), &row->gameObject());
    workshop->AssembleButtonHandler(row);
    Seconds(0.5f);
    // The level doubles as the stage of the work: -2 while the saw is assembling, -1 when it is
    // ready to be collected, and 0 once it is owned.
    EXPECT_EQ(saw.weaponLevel, -2);
    EXPECT_EQ(Current(), ID::WorkshopAssembling);
    EXPECT_FALSE(row->assembleButton->controlIsEnabled) << "no taps while it assembles";
    // assembleTime is taken as minutes here, as Later counts in them, with one more to be past the
    // end.
    Later(saw.assembleTime + 1.0);
    Seconds(1.5f);
    EXPECT_EQ(saw.weaponLevel, -1);
    EXPECT_EQ(Current(), ID::WorkshopCollect);
    // The same handler serves both presses: the first started the assembling, and this one, at
    // level -1, collects the saw.
    workshop->AssembleButtonHandler(row);
    Seconds(0.5f);
    EXPECT_EQ(saw.weaponLevel, 0);
    EXPECT_TRUE(Done("workshop"));
    EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Workshop));
}

TEST_F(TutorialTest, ObjectivesPointAtTheButtonUntilItIsPressed) {
    UseUp(ID::PlaygroundOpenMenu);
    LevelUpTo(6);
    Seconds(0.5f);
    EXPECT_EQ(Current(), ID::ObjectivesTutorial);
    ExpectHeld(ID::ObjectivesTutorial);
    EXPECT_EQ(Highlighted(), &hud_->objectiveButton->gameObject());
    ASSERT_TRUE(narrator_->arrowInstance);
    const engine::Vector3 arrow = narrator_->arrowInstance->transform().position();
    const engine::Vector3 button = hud_->objectiveButton->transform().position();
    // Both points are flattened to z = 0, so that a difference in depth between arrow and button
    // doesn't count towards the 0.3.
    EXPECT_LT((engine::Vector3(arrow.x, arrow.y, 0.0f) - engine::Vector3(button.x, button.y, 0.0f)).magnitude(), 0.3f)
        << "the arrow points at the objective button";
    hud_->OpenMenu();  // the player does something else: nothing ends, nothing breaks
    Seconds(1.0f);
    EXPECT_FALSE(Done("objectives"));
    hud_->CloseMenu();
    Press(hud_->objectiveButton);
    Seconds(0.7f);
    EXPECT_TRUE(Done("objectives"));
    EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Objectives));
    EXPECT_EQ(Highlighted(), nullptr);
}

TEST_F(TutorialTest, ChestGameBringsTheShipWhenTheMapOpens) {
    UseUp(ID::PlaygroundOpenMenu);
    UseUp(ID::ObjectivesTutorial);
    LevelUpTo(7);
    Seconds(0.3f);
    EXPECT_EQ(Current(), ID::ChestGameOpenMap);
    EXPECT_FALSE(narrator_->HoldsAny()) << "this one holds nothing";
    // The menu stays closed in this test, so the map button is brought out by a call of its own.
    hud_->ShowMapButton();
    Press(hud_->mapButton);
    Seconds(0.5f);
    // This tutorial is complete as soon as the map is open; the line about the ship follows it,
    // and a tap on the ship clears that line.
    EXPECT_TRUE(Done("chest game"));
    EXPECT_EQ(Current(), ID::ChestGameTapShip);
    ASSERT_TRUE(MapPanel::current);
    ASSERT_TRUE(MapPanel::current->pirateShip);
    Press(MapPanel::current->pirateShip->GetComponent<engine::UIButton>());
    Run(2);
    EXPECT_NE(Current(), ID::ChestGameTapShip);
}

TEST_F(TutorialTest, ReviveDismissesWhatIsAheadAndWaitsForTheBossToWake) {
    // Puts another line in the way first: the knock-out has to clear it, since the revive line
    // must be on show 0.4 seconds later.
    narrator_->PlayTableLine(ID::CollectCoins);
    Run(2);
    BossScript* boss = PlayScene::CurrentBoss();
    ASSERT_NE(boss, nullptr);
    boss->KillBoss(false);
    Seconds(0.4f);
    EXPECT_EQ(Current(), ID::ReviveTutorial);
    ExpectHeld(ID::ReviveTutorial);
    ASSERT_NE(Highlighted(), nullptr);
    EXPECT_EQ(Highlighted()->name(), Narrator::reviveControlName);
    PlayScene::instance->ReviveBoss();
    // Completion waits for the boss to be up again and not just for the call, so the wait is long.
    Seconds(6.0f);
    EXPECT_TRUE(Done("revive"));
    EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Revive));
}

// The revive and playground tutorials run at once when a knock-out and the level-up to 4 come
// together: each holds its own line, so the revive's end (whichever started first) leaves the
// playground's line held up until the menu and the map are opened, and never takes it away early.
class BothAtOnceTest : public TutorialTest, public ::testing::WithParamInterface<bool> {};

TEST_P(BothAtOnceTest, ReviveAndPlaygroundEachHoldTheirOwnLine) {
    // True knocks the boss out first and levels up during the revive line; false lets the
    // playground's line come up first. From there on both orders share the same steps and
    // expectations.
    const bool reviveFirst = GetParam();
    {
        UseUp(ID::ObjectivesTutorial);
        weapon(WeaponID::Plank).weaponLevel = 0;
        BossScript* boss = PlayScene::CurrentBoss();
        ASSERT_NE(boss, nullptr);
        if (reviveFirst) {
            boss->KillBoss(false);
            Seconds(0.4f);
            ASSERT_EQ(Current(), ID::ReviveTutorial);
            LevelUpTo(4);
        } else {
            LevelUpTo(4);
            Seconds(1.3f);
            ASSERT_EQ(Current(), ID::PlaygroundOpenMenu);
            boss->KillBoss(false);
        }
        // Time for the second tutorial to start as well, so that both are running when the boss is
        // revived.
        Seconds(1.5f);
        PlayScene::instance->ReviveBoss();
        Seconds(2.0f);
        ASSERT_TRUE(Done("revive"));
        EXPECT_EQ(Current(), ID::PlaygroundOpenMenu);
        // If the revive's end had dropped the hold of the other tutorial too, the line would have
        // these seconds to go away by itself.
        Seconds(6.0f);
        EXPECT_EQ(Current(), ID::PlaygroundOpenMenu) << "the playground still holds its line";
        ExpectHeld(ID::PlaygroundOpenMenu);
        EXPECT_EQ(Highlighted(), &hud_->menuButton->gameObject()) << "the revive's end leaves the other's arrow";
        Press(hud_->menuButton);
        Seconds(0.4f);
        Press(hud_->mapButton);
        Seconds(1.0f);
        EXPECT_EQ(Current(), ID::PlaygroundTapIcon);
        EXPECT_TRUE(narrator_->Holds(Narrator::TapHold::Playground));
        EXPECT_FALSE(narrator_->Holds(Narrator::TapHold::Revive));
    }
}

// Bool() runs the test once with false and once with true. GoogleTest accepts only letters, digits
// and underscores in these names, hence the words run together.
INSTANTIATE_TEST_SUITE_P(Orders, BothAtOnceTest, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& info) {
    return info.param ? std::string("KnockOutThenLevelFour") : std::string("LevelFourThenKnockOut");
});

TEST_F(TutorialTest, MultiplierShowsTheBonusWhileTheMenuIsOpen) {
    // Climbing to level 11 passes the levels of other tutorials, so their lines are used up first
    // and can't hold the bubble.
    for (const ID id : {ID::PlaygroundOpenMenu, ID::ObjectivesTutorial, ID::ChestGameTapShip, ID::WorkshopPartDropped}) UseUp(id);
    LevelUpTo(11);
    Seconds(1.3f);
    EXPECT_FALSE(Done("multiplier")) << "it waits for the menu";
    Press(hud_->menuButton);
    Seconds(0.4f);
    EXPECT_EQ(Highlighted(), hud_->multiplierBar.Get());
    EXPECT_TRUE(Current() == ID::MultiplierTutorial || Queued(ID::MultiplierTutorial));
    const std::string value = std::to_string(player().GetMultiplierAsInt()) + "%";
    // The bonus is worked into free text that has no table id of its own to look for, so the queue
    // is searched for the number itself; a multiplier of 15 would be looked for as "15%".
    const bool freeText = std::any_of(narrator_->messageQueue.begin(), narrator_->messageQueue.end(),
                                      [&](const NarratorMessage& m) { return m.text.find(value) != std::string::npos; });
    EXPECT_TRUE(freeText) << "the bonus itself is said";
    hud_->CloseMenu();
    Seconds(0.5f);
    EXPECT_TRUE(Done("multiplier"));
    EXPECT_EQ(Highlighted(), nullptr);
}

TEST_F(TutorialTest, RandomWeaponButtonOnceAtThirty) {
    for (const ID id : {ID::PlaygroundOpenMenu, ID::ObjectivesTutorial, ID::ChestGameTapShip, ID::WorkshopPartDropped}) UseUp(id);
    LevelUpTo(30);
    Run(2);
    // The flag is set within two frames of the level-up, well before the tutorial is completed, so
    // experience gained in between can't start it again.
    EXPECT_TRUE(narrator_->randomWeaponTutorialDone);
    Seconds(4.0f);
    EXPECT_TRUE(Done("random weapon"));
    player().AddXP(0.5f);
    Seconds(4.0f);
    // Done would also be true if the name had been entered twice, so the entries are counted after
    // a further gain of experience.
    EXPECT_EQ(std::count(narrator_->tutorialsCompleted.begin(), narrator_->tutorialsCompleted.end(), "random weapon"), 1);
}

}  // namespace
}  // namespace game::testing

// The narrator: queue order by priority, the typewriter and its bracket tags, the auto-advance
// times, the tap lock, the menu dismissal and the shown counts.
#include <functional>
#include <vector>

#include "game/state/NarratorMessageInfo.h"
#include "game/progression/WorkshopHandler.h"
#include "game/state/PlaySceneCover.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

constexpr auto kTutorial = NarratorMessageType::Tutorial;  // 0: ahead of the rest, stays up
constexpr auto kHint = NarratorMessageType::Hint;          // 1: also ahead; the menu dismisses it
constexpr auto kInfo = NarratorMessageType::Info;          // 2: gives way to any new line

class NarratorTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        narrator_->StopCoroutine("IntroSoon");
        narrator_->clearAllMessages();
        Run(30);  // hidden
    }
    // Line ID with the given type, show limit and text.
    NarratorMessageInfo& Line(NarratorMessageID id, NarratorMessageType type, int limit = -1, std::string text = "") {
        NarratorMessageInfo& line = *model_->catalogues.GetNarratorMessageInfo(id);
        line.narratorMessageType = type;
        line.maxTimesCanShow = limit;
        line.timesHasShown = 0;
        if (!text.empty()) line.message.assign(line.message.size(), text);
        return line;
    }
    std::vector<NarratorMessageID> Queue() const {
        std::vector<NarratorMessageID> ids;
        for (const NarratorMessage& m : narrator_->messageQueue) ids.push_back(m.narratorMessageID);
        return ids;
    }
    NarratorMessageID Showing() const { return narrator_->currentMessage.narratorMessageID; }
    std::string Bubble() const { return narrator_->bubbleText->Text(); }
};

using enum NarratorMessageID;

TEST_F(NarratorTest, HighLinesGoAheadAndAPlainLineOnShowGivesWay) {
    NarratorMessageInfo& info = Line(ThrowBreakables, kInfo);
    Line(PlaceTraps, kTutorial);
    Line(FeedBoss, kInfo);
    Line(RareFind, kHint);
    Narrator::PlayMessage(ThrowBreakables);
    EXPECT_EQ(Showing(), ThrowBreakables);
    Run(15);  // faded in
    Narrator::PlayMessage(PlaceTraps);  // high, and the info line on show goes at once
    EXPECT_EQ(Showing(), PlaceTraps);
    EXPECT_EQ(info.timesHasShown, 1);
    Narrator::PlayMessage(FeedBoss);  // waits behind the tutorial line
    Narrator::PlayMessage(RareFind);  // high: after the line on show, before the waiting plain line
    EXPECT_EQ(Queue(), (std::vector<NarratorMessageID>{PlaceTraps, RareFind, FeedBoss}));
    EXPECT_EQ(Showing(), PlaceTraps);
    Narrator::PlayMessage(PlaceTraps);  // already queued: refused
    Narrator::PlayMessage(FeedBoss);
    EXPECT_EQ(Queue().size(), 3u);
}

TEST_F(NarratorTest, AFreeTextAndATutorialLineStayUpWhenANewLineComes) {
    Line(FeedBoss, kInfo);
    narrator_->PlayMessage("Free words", false);
    Run(15);
    Narrator::PlayMessage(FeedBoss);
    EXPECT_EQ(Showing(), static_cast<NarratorMessageID>(-1));
    EXPECT_EQ(Queue().size(), 2u);
}

TEST_F(NarratorTest, TheTypewriterShowsABracketTagInOneStep) {
    Line(ThrowBreakables, kInfo, -1, "Hi [b]X[/b] [oops");
    Narrator::PlayMessage(ThrowBreakables);
    std::vector<std::string> seen{Bubble()};
    for (int i = 0; i < 40 && Bubble() != "Hi [b]X[/b] [oops"; ++i) {
        Run(1);
        if (seen.back() != Bubble()) seen.push_back(Bubble());
    }
    const std::vector<std::string> expected{"", "H", "Hi", "Hi ", "Hi [b]", "Hi [b]X", "Hi [b]X[/b]", "Hi [b]X[/b] ",
                                            "Hi [b]X[/b] [", "Hi [b]X[/b] [o", "Hi [b]X[/b] [oo", "Hi [b]X[/b] [oop",
                                            "Hi [b]X[/b] [oops"};
    EXPECT_EQ(seen, expected) << "an unclosed [ types as a character";
}

TEST_F(NarratorTest, LinesAdvanceAfterFiveSecondsAndWeaponLinesAfterHalfThat) {
    Line(ThrowBreakables, kInfo);
    Narrator::PlayMessage(ThrowBreakables);
    Run(10 + 245);  // fade-in, then 4.9 s shown
    EXPECT_EQ(Queue().size(), 1u);
    Run(10);
    EXPECT_TRUE(Queue().empty());
    Run(40);  // hidden again

    Line(WeaponCollected0, kInfo);
    Line(WeaponCollected1, kInfo);
    Line(WeaponCollected2, kInfo);
    Narrator::PlayWeaponCollectedMessage(WeaponID::Pipe);
    ASSERT_EQ(Queue().size(), 1u);
    EXPECT_NE(narrator_->currentMessage.text.find(weapon(WeaponID::Pipe).weaponName[0]), std::string::npos);
    Run(10 + 120);
    EXPECT_EQ(Queue().size(), 1u);
    Run(10);
    EXPECT_TRUE(Queue().empty());
}

TEST_F(NarratorTest, TheTapLockHoldsTheLineUntilReleased) {
    NarratorMessageInfo& line = Line(ThrowBreakables, kInfo);
    Line(FeedBoss, kInfo);
    Narrator::PlayMessage(ThrowBreakables);
    narrator_->HoldLine(Narrator::TapHold::Intro, ThrowBreakables);
    Run(300);
    narrator_->speechBubbleButtonDelegate();
    narrator_->RemoveMessage(ThrowBreakables);
    Narrator::PlayMessage(FeedBoss);
    narrator_->clearAllMessages();
    EXPECT_TRUE(Queue().empty()) << "clearing empties the queue";
    EXPECT_EQ(Showing(), ThrowBreakables) << "but the line stays up";
    EXPECT_EQ(line.timesHasShown, 0);
    narrator_->Release(Narrator::TapHold::Intro);
    Run(1);  // up more than 5 s: goes on the next frame
    EXPECT_EQ(line.timesHasShown, 1);
    EXPECT_FALSE(narrator_->isShowingLine());
}

TEST_F(NarratorTest, OpeningTheMenuDismissesAShowingHintOnly) {
    Line(RareFind, kHint);
    Line(PlaceTraps, kTutorial);
    Narrator::PlayMessage(PlaceTraps);
    Run(15);
    hud_->menuButton->onPressed(*hud_->menuButton);
    EXPECT_EQ(Queue(), std::vector<NarratorMessageID>{PlaceTraps});
    hud_->CloseMenu();
    narrator_->speechBubbleButtonDelegate();
    Narrator::PlayMessage(RareFind);
    hud_->menuButton->onPressed(*hud_->menuButton);
    EXPECT_TRUE(Queue().empty());
}

// A line belongs to the screen it came on show on: leaving that screen takes it away (counted as
// said), a line held by a tutorial stays, and a line said as a screen closes (the chest game's
// farewell) belongs to the screen under it.
TEST_F(NarratorTest, ALineShowsOnlyOnItsScreen) {
    PlayScene& play = *PlayScene::instance;
    const auto cover = [&play](PlaySceneCover which, bool on) { play.UpdatePlaySceneCovers(which, on); };
    const auto objectives = [this](bool open) {
        if (open) {
            hud_->objectiveButton->onPressed(*hud_->objectiveButton);
        } else {
            hud_->objectivePanel->transform().SetLocalPosition({1000.0f, 1000.0f, 0.0f});
        }
    };
    struct Case {
        const char* what;
        std::function<void()> before, change, after;
        bool held;
        bool stays;
    };
    const Case cases[] = {
        {"the map opens over the stage", [] {}, [&] { cover(PlaySceneCover::WorldMap, true); },
         [&] { cover(PlaySceneCover::WorldMap, false); }, false, false},
        {"the objectives panel opens", [] {}, [&] { objectives(true); }, [&] { objectives(false); }, false, false},
        {"the workshop opens", [this] {
             player().level = 7;
             player().workshopUnlocked = true;
         }, [this] { hud_->ShowWorkshop(WeaponID::Chainsaw); },
         [this] {
             if (hud_->workshop) hud_->workshop->GetComponent<WorkshopHandler>()->CloseWorkshop();
         }, false, false},
        {"the chest game closes onto the map", [&] { cover(PlaySceneCover::WorldMap, true); cover(PlaySceneCover::ChestGame, true); },
         [&] { cover(PlaySceneCover::ChestGame, false); }, [&] { cover(PlaySceneCover::WorldMap, false); }, false, false},
        {"a held line goes along", [] {}, [&] { cover(PlaySceneCover::WorldMap, true); },
         [&] { cover(PlaySceneCover::WorldMap, false); }, true, true},
        {"the stage stays", [] {}, [] {}, [] {}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NarratorMessageInfo& line = Line(ThrowBreakables, kInfo);
        c.before();
        Run(2);
        Narrator::PlayMessage(ThrowBreakables);
        if (c.held) narrator_->HoldLine(Narrator::TapHold::Intro, ThrowBreakables);
        Run(10);
        ASSERT_TRUE(narrator_->isShowingLine());
        c.change();
        Run(5);
        EXPECT_EQ(narrator_->isShowingLine(), c.stays);
        EXPECT_EQ(line.timesHasShown, c.stays ? 0 : 1);
        narrator_->ReleaseAll();
        narrator_->clearAllMessages();
        c.after();
        Run(60);
    }
    // Said as the chest game goes, the farewell shows on the map under it until the map closes.
    Line(ThrowBreakables, kInfo);
    cover(PlaySceneCover::WorldMap, true);
    cover(PlaySceneCover::ChestGame, true);
    Run(2);
    Narrator::PlayMessage(ThrowBreakables);
    cover(PlaySceneCover::ChestGame, false);
    Run(10);
    EXPECT_TRUE(narrator_->isShowingLine()) << "on the map";
    EXPECT_EQ(narrator_->lineScreen(), Narrator::Screen::Map);
    cover(PlaySceneCover::WorldMap, false);
    Run(2);
    EXPECT_FALSE(narrator_->isShowingLine()) << "not over the stage";
}

// While the bubble fades away it takes no touches: a tap there was meant for the stage.
TEST_F(NarratorTest, AFadingBubbleTakesNoTaps) {
    Line(ThrowBreakables, kInfo);
    Narrator::PlayMessage(ThrowBreakables);
    Run(15);
    EXPECT_TRUE(narrator_->bubbleButton->enabled());
    narrator_->speechBubbleButtonDelegate();
    Run(1);
    ASSERT_TRUE(narrator_->isHiding);
    EXPECT_FALSE(narrator_->bubbleButton->enabled());
    EXPECT_FALSE(narrator_->iconButton->enabled());
}

// A line counts once, when it goes away while on show: removing or clearing afterwards, or
// removing it before it ever showed, counts nothing.
TEST_F(NarratorTest, ALineIsCountedOnceWhenDismissedAndUsedUpLinesAreRefused) {
    NarratorMessageInfo& once = Line(ThrowBreakables, kInfo, 1);
    NarratorMessageInfo& waiting = Line(PlaceTraps, kInfo);
    Narrator::PlayMessage(ThrowBreakables);
    narrator_->HoldLine(Narrator::TapHold::Intro, ThrowBreakables);
    Narrator::PlayMessage(PlaceTraps);
    narrator_->ReleaseAll();
    narrator_->RemoveMessage(PlaceTraps);  // never shown
    narrator_->speechBubbleButtonDelegate();
    EXPECT_EQ(once.timesHasShown, 1);
    narrator_->RemoveMessage(ThrowBreakables);
    narrator_->clearAllMessages();
    EXPECT_EQ(once.timesHasShown, 1) << "advancing with nothing on show counts nothing";
    EXPECT_EQ(waiting.timesHasShown, 0);
    Run(30);
    Narrator::PlayMessage(ThrowBreakables);
    EXPECT_TRUE(Queue().empty()) << "shown its limit already";
}

TEST_F(NarratorTest, HighlightingBringsTheTargetForwardAndPutsItBack) {
    engine::GameObject& target = hud_->menuButton->gameObject();
    const engine::Vector3 home = target.transform().localPosition();
    narrator_->HighlightObject(&target);
    EXPECT_NEAR(target.transform().position().z, narrator_->narratorZ, 1e-4f);
    EXPECT_TRUE(narrator_->highlightInstance);
    EXPECT_TRUE(narrator_->arrowInstance);
    narrator_->unhighlightAll();
    EXPECT_EQ(target.transform().localPosition(), home);
    Run(1);
    EXPECT_FALSE(narrator_->highlightInstance);
    EXPECT_FALSE(narrator_->arrowInstance);
    narrator_->HighlightObject(nullptr);  // warned, nothing changes
    EXPECT_FALSE(narrator_->highlightedObject);
}

}  // namespace
}  // namespace game::testing

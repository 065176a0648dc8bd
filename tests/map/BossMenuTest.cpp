// The HUD's boss tab: the roster two to a row, the buy and switch rules, the custom-boss banner's
// level and server gate, and the stage title.
#include <gtest/gtest.h>

#include "engine/ui/ListItem.h"
#include "engine/ui/ScrollList.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/BossInfo.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"
#include "game/ui/BossMenuBannerScript.h"
#include "game/ui/BossMenuItemScript.h"
#include "tests/map/MapFixture.h"

namespace game::testing {
namespace {

// The tests act on the live game that MapTest::SetUp builds: they click through hud_ and read the
// outcome from PlayScene::instance and the catalogue. What boss() and player() return is the
// model's own data, so a loop over cases has to put back what an earlier case changed.
class BossMenu : public MapTest {
protected:
    // The id must be in the catalogue, because the lookup's result is dereferenced without a
    // check.
    BossInfo& boss(BossID id) { return *model_->catalogues.GetBossInfo(id); }
    // The slot is chosen by the id's numeric value, not by row or roster position. A boss without
    // an entry, such as PhotoBoss, yields null.
    BossMenuItemScript* Entry(BossID id) { return hud_->bossMenuItems[static_cast<std::size_t>(engine::ToInt(id))].Get(); }
    BossID Current() { return PlayScene::instance->GetCurrentBossID(); }
    BossScript& CurrentBoss() { return *PlayScene::instance->GetCurrentBoss(); }
    /// Rebuilds the tab as a HUD start would, for a player at LEVEL with the server's switch.
    void ReloadTab(int level, bool serverSwitch) {
        // Level and switch are set before LoadBossTab, so the tab is built with both in place.
        player().level = level;
        model_->serverVars().customBossEnabled = serverSwitch;
        // With the flag left true from an earlier load, the tab would count as already having its
        // banner. The old rows are cleared too, or the new ones would add to them.
        hud_->isBannerLoaded = false;
        hud_->bossList->ClearList();
        Run(1);
        hud_->LoadBossTab();
        Run(1);
    }
};

TEST_F(BossMenu, ListsTheRosterTwoToARowWithoutThePhotoBoss) {
    const auto& roster = model_->catalogues.bossInfoList;
    // Adding one before halving rounds up: five bosses need (5 + 1) / 2 = 3 rows with the last
    // half filled, and six need 3 as well.
    EXPECT_EQ(hud_->bossList->Count(), static_cast<int>((roster.size() + 1) / 2));
    EXPECT_EQ(Entry(BossID::PhotoBoss), nullptr);
    ASSERT_NE(Entry(BossID::Principal), nullptr);
    ASSERT_NE(Entry(BossID::Teacher), nullptr);
    // Rows are centred on x = 0, so the first boss of a pair sits at a negative x and the second
    // at a positive one.
    EXPECT_LT(Entry(roster[0]->bossID)->transform().localPosition().x, 0.0f);
    EXPECT_GT(Entry(roster[1]->bossID)->transform().localPosition().x, 0.0f);
    // Owned: lit, no price. Not bought: dimmed with its coin or diamond price.
    EXPECT_FLOAT_EQ(Entry(BossID::Principal)->iconSprite->color.a, 1.0f);
    EXPECT_FLOAT_EQ(Entry(BossID::Principal)->priceText->color.a, 0.0f);
    EXPECT_FLOAT_EQ(Entry(BossID::Coach)->iconSprite->color.a, 0.5f);
    EXPECT_EQ(Entry(BossID::Coach)->priceText->Text(), "10000");
    EXPECT_EQ(Entry(BossID::Coach)->priceIconSprite->spriteName(), "IconCoin");
    EXPECT_EQ(Entry(BossID::Wizard)->priceIconSprite->spriteName(), "IconDiamond");
    EXPECT_EQ(hud_->stageNameText->Text(), "Classroom");
}

TEST_F(BossMenu, ChoosingABossFollowsItsPurchaseStateAndTheCurrentBoss) {
    struct Case {
        const char* what;
        BossID id;
        float coins;
        // Applies to the boss on stage when the click comes, not to the one clicked.
        bool bossDown;
        bool switched, spent, menuOpenAfter, notice;
    };
    // The Teacher rows sit on both sides of the price: 5000 coins just buy, 4999 do not. A
    // purchase also switches to the boss but leaves the menu open, while choosing an owned boss
    // closes it.
    const Case cases[] = {
        {"owned, boss standing", BossID::Principal, 0, false, true, false, false, false},
        {"owned, boss knocked out", BossID::Principal, 0, true, false, false, true, false},
        {"not bought, coins enough", BossID::Teacher, 5000, false, true, true, true, false},
        {"not bought, coins short", BossID::Teacher, 4999, false, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The third case buys the Teacher. Without this reset the fourth would find the boss owned
        // and switch for free instead of refusing.
        boss(BossID::Teacher).bossPurchaseState = 0;
        // Coach is not among the clicked bosses, so Current() can equal c.id only if the click
        // made the switch.
        PlayScene::instance->SwitchBoss(BossID::Coach);
        Run(3);
        player().coins = c.coins;
        if (c.bossDown) CurrentBoss().bossState = BossState::KnockedOut;
        hud_->OpenMenuToTab(HUDTab::Bosses);
        Run(2);
        // Both counts run on across the cases, so they are read just before the click and compared
        // by their difference.
        const int switches = hud_->bossSwitches;
        const std::size_t notices = OrloTool::OpenPanelCount();
        hud_->BossClickHandler(c.id);
        Run(3);
        EXPECT_EQ(Current() == c.id, c.switched);
        EXPECT_EQ(hud_->bossSwitches, switches + (c.switched ? 1 : 0));
        EXPECT_FLOAT_EQ(player().coins, c.spent ? c.coins - 5000.0f : c.coins);
        EXPECT_EQ(HUD::IsMenuOpen(), c.menuOpenAfter);
        EXPECT_EQ(OrloTool::OpenPanelCount(), notices + (c.notice ? 1 : 0));
        // After a refused switch the knocked-out Coach is still on stage. Reviving the boss lets
        // the next case start from a standing one.
        CurrentBoss().bossState = BossState::Alive;
        hud_->CloseMenu();
    }
    // The lit icon dates from the third case. The fourth put bossPurchaseState back to 0 in the
    // data alone, and that is not expected to dim the entry.
    EXPECT_FLOAT_EQ(Entry(BossID::Teacher)->iconSprite->color.a, 1.0f) << "bought: the entry shows owned";
}

TEST_F(BossMenu, TheBannerNeedsLevelEightAndTheServersSwitch) {
    struct Case {
        int level;
        bool serverSwitch, banner;
    };
    // The first case fails on level alone and the second on the switch alone. The passing case
    // comes last because the checks after the loop need its banner.
    for (const Case c : {Case{7, true, false}, Case{8, false, false}, Case{8, true, true}}) {
        SCOPED_TRACE(c.level);
        ReloadTab(c.level, c.serverSwitch);
        EXPECT_EQ(hud_->isBannerLoaded, c.banner);
        // The handle is tested first, so && skips the component lookup when no banner was created.
        EXPECT_EQ(static_cast<bool>(hud_->bossBanner) && hud_->bossBanner->GetComponentInChildren<BossMenuBannerScript>() != nullptr,
                  c.banner);
    }
    // Later calls (a level-up, the model's check) add nothing more.
    const int rows = hud_->bossList->Count();
    hud_->LoadBanner();
    EXPECT_EQ(hud_->bossList->Count(), rows);
    auto* banner = hud_->bossBanner->GetComponentInChildren<BossMenuBannerScript>();
    EXPECT_EQ(banner->firstLabel->Text(), Localization::GetLocalizedString(140));
    EXPECT_EQ(banner->secondLabel->Text(), Localization::GetLocalizedString(141));
}

TEST_F(BossMenu, TheBannerWithoutAFaceAsksForOneAndRefusesWhileTheBossIsDown) {
    ReloadTab(8, true);
    const BossID before = Current();
    hud_->OpenMenuToTab(HUDTab::Bosses);
    Run(2);
    hud_->BossClickHandler(BossMenuBannerScript::playID);  // no face yet: the photo is asked for
    Run(2);
    // The request for a photo closes the menu without switching the boss.
    EXPECT_EQ(Current(), before);
    EXPECT_FALSE(HUD::IsMenuOpen());
    // The first click closed the menu. It must be open again for the last check to tell a refusal
    // from a menu that was closed already.
    hud_->OpenMenuToTab(HUDTab::Bosses);
    CurrentBoss().bossState = BossState::KnockedOut;
    hud_->BossClickHandler(BossMenuBannerScript::editID);
    Run(2);
    EXPECT_TRUE(HUD::IsMenuOpen()) << "refused while the boss is down";
    CurrentBoss().bossState = BossState::Alive;
}

TEST_F(BossMenu, TheStageTitleFollowsTheStageEnteredAndTheLanguage) {
    GameModel::ChangeLanguage(Language::Korean);
    OpenMap();
    Tap(*MapPanel::current, StageID::Classroom);
    Run(2);
    EXPECT_EQ(hud_->stageNameText->Text(), stage(StageID::Classroom).title[engine::ToInt(Language::Korean)]);
    GameModel::ChangeLanguage(Language::English);
    // No frame runs after the language change, so the title has to be rewritten within the call
    // itself.
    EXPECT_EQ(hud_->stageNameText->Text(), stage(StageID::Classroom).title[engine::ToInt(Language::English)])
        << "a language switch rewrites the title";
    EXPECT_EQ(hud_->stageIcon->spriteName(), "MapStage_Classroom");
    // A later language switch retitles the menu (it used to keep the language of the entry).
    GameModel::ChangeLanguage(Language::English);
    EXPECT_EQ(hud_->stageNameText->Text(), stage(StageID::Classroom).title[engine::ToInt(Language::English)]);
}

}  // namespace
}  // namespace game::testing

// The HUD's event displays beyond the fly-outs: the free reward offered after a knock-out, the
// objective badge, the category badges, the workshop's locked labels and the refresh of every
// text on a language change.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/play/PlayScene.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/progression/ObjectivePanelScript.h"
#include "game/services/AdsHandler.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/Localization.h"
#include "game/ui/EnumWeaponCategory.h"
#include "game/ui/WeaponMenuItemScript.h"
#include "tests/hud/HudFixture.h"

namespace game::testing {
namespace {

// Raises the game's events on a fully built game, steps it in frames of 0.02 s and reads the HUD's
// positions, colours, texts and counters. Events mostly go straight to static delegates, so no
// fight has to be played; the heart test instead kills the boss and sends a touch through the
// input system. Whatever slides, turns or times out needs enough Run frames before it is read. The
// base fixture builds a new scene for each test, and TearDown puts back the language, which is set
// through a static call.
class EventDisplayTest : public HudTest {
protected:
    // English returns before the base closes the scene, so the German of the language test is not
    // left behind for a later test.
    void TearDown() override {
        GameModel::ChangeLanguage(Language::English);
        HudTest::TearDown();
    }
    // Raises only the event, with an empty body part; KillBoss is not called, so this drives the
    // listeners alone.
    void KnockOut() { BossScript::onBossDeath.Invoke(false, BossID::Principal, WeaponID::Machete, engine::Ref<BodyPart>()); }
    void WakeUp() { BossScript::onBossWokeUp.Invoke(BossID::Principal); }
    engine::Vector3 RewardButton() const { return Local(hud_->freeRewardButton); }
    AdsHandler& ads() { return *AdsHandler::instance; }
};

TEST_F(EventDisplayTest, TheFreeRewardIsOfferedOnlyWithAVideoAndCountsWhenIgnored) {
    ASSERT_TRUE(AdsHandler::instance);
    ASSERT_TRUE(hud_->freeRewardButton);
    player().level = 12;
    struct Case {
        const char* what;
        bool video;
        bool tapped;
        float waitSeconds;  // before the boss wakes
        bool offered;
        // Expected ignore count once the boss has woken.
        int ignoreAfter;
    };
    for (const Case c : {Case{"no video", false, false, 1.0f, false, 0},
                         Case{"woken while offered", true, false, 1.0f, true, 1},
                         Case{"left after its 20 s", true, false, 21.0f, true, 0},
                         Case{"taken", true, true, 1.0f, true, 0}}) {
        SCOPED_TRACE(c.what);
        // The rows share one scene, so the counters start again at zero: the second row leaves an
        // ignore count of 1, and the third expects 0.
        player().inGameFreeRewardIgnoreCount = 0;
        player().inGameFreeRewardShowCount = 0;
        ads().lastInGameFreeRewardKillCount = 0;
        ads().isFlurryAdAvailable = c.video;
        KnockOut();
        // 15 frames are 0.3 s, enough for the button to reach its place.
        Run(15);
        EXPECT_EQ(hud_->isFreeRewardButtonShown, c.offered);
        ExpectNear(RewardButton(), c.offered ? hud_->freeRewardButtonShownPosition : hud_->freeRewardButtonHiddenPosition);
        if (c.offered) {
            EXPECT_EQ(hud_->freeRewardAmountText->Text(), std::to_string(model_->serverVars().inGameRewardAmount));
        }
        // Calls the tap handler directly, without a touch or a hit test.
        if (c.tapped) hud_->freeRewardButton->onPressed(*hud_->freeRewardButton);
        // 1 s gives 50 frames, with the offer still out; 21 s gives 1050 frames, past the 20 s
        // after which it leaves by itself.
        Run(static_cast<int>(c.waitSeconds / kFrame));
        WakeUp();
        Run(15);
        EXPECT_FALSE(hud_->isFreeRewardButtonShown);
        ExpectNear(RewardButton(), hud_->freeRewardButtonHiddenPosition);
        // Only an offer still out when the boss wakes counts as ignored; one that timed out, was
        // taken or was never made leaves the count at 0.
        EXPECT_EQ(player().inGameFreeRewardIgnoreCount, c.ignoreAfter);
    }
}

// The heart a knock-out brings shares its place with the swap button: a finger on it wakes the
// boss for a heart and leaves the weapon in hand.
TEST_F(EventDisplayTest, AFingerOnTheHeartAfterAKnockOutWakesTheBossNotTheSwapButton) {
    // The swap button must be out first, or the touch would have no rival at that place.
    hud_->ShowSwapWeaponButton();
    Run(30);
    BossScript* boss = PlayScene::CurrentBoss();
    ASSERT_NE(boss, nullptr);
    // The reference turns false if the boss object is destroyed, so the later checks never read a
    // dead pointer.
    const engine::Ref<BossScript> held(boss);
    boss->KillBoss(false);
    Run(30);  // the heart has sprung in
    ASSERT_TRUE(held && held->IsBossDead());
    // Read after the knock-out, so the difference measured below is the price of the waking alone.
    const int hearts = player().revives;
    const WeaponID weapon = PlayScene::instance->GetCurrentWeaponID();
    // The heart is drawn by the HUD camera, so its screen point must come from that camera, and
    // only after the spring has ended.
    const engine::Vector3 at = built_.playScene->hudCamera->WorldToScreenPoint(hud_->heartButton->transform().position());
    engine::Input::InjectTouch(1, engine::TouchPhase::Began, {at.x, at.y});
    // A frame between Began and Ended lets the press be seen before the release of the same
    // finger.
    Run(1);
    engine::Input::InjectTouch(1, engine::TouchPhase::Ended, {at.x, at.y});
    Run(3);
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->IsBossDead()) << "the heart woke him";
    EXPECT_EQ(player().revives, hearts - 1);
    EXPECT_EQ(PlayScene::instance->GetCurrentWeaponID(), weapon) << "no swap";
}

TEST_F(EventDisplayTest, ACompletedObjectiveTurnsTheButtonAndShowsTheBadgeUntilThePanelCloses) {
    ASSERT_TRUE(hud_->objectiveCountBadge);
    // The badge is hidden by its alpha, not by being switched off.
    EXPECT_FLOAT_EQ(hud_->objectiveCountBadge->color.a, 0.0f);
    ObjectiveInfo::CompletedObjectiveDelegate.Invoke(static_cast<ObjectiveID>(1));
    Run(40);  // 0.8 s: turned over
    EXPECT_NEAR(std::abs(hud_->objectiveButton->transform().localEulerAngles().z - 179.0f), 0.0f, 1.0f);
    EXPECT_FLOAT_EQ(hud_->objectiveCountBadge->color.a, 1.0f);
    EXPECT_EQ(model_->objectiveExMarkCount, 1);
    // 40 + 70 frames make 2.2 s since the event, just past the end of the turn back.
    Run(70);  // back by 2.1 s
    EXPECT_NEAR(hud_->objectiveButton->transform().localEulerAngles().z, 0.0f, 1.0f);
    ObjectivePanelScript::ClosedObjectivePanelDelegate.Invoke();
    // No frame runs after the panel's event: badge and count are cleared within the call itself.
    EXPECT_FLOAT_EQ(hud_->objectiveCountBadge->color.a, 0.0f);
    EXPECT_EQ(model_->objectiveExMarkCount, 0);
}

TEST_F(EventDisplayTest, ACategoryBadgeShowsWhileOneOfItsWeaponsCanBeAssembled) {
    // The category's enum value is also its index among the buttons.
    const auto k = static_cast<std::size_t>(WeaponCategory::Melee);
    const engine::SpriteRenderer* badge = hud_->weaponCategoryButtons[k]->gameObject().GetComponent<EnumWeaponCategory>()->badgeSprite.Get();
    ASSERT_NE(badge, nullptr);
    WeaponMenuItemScript* row = hud_->MenuItem(WeaponID::Chainsaw);
    ASSERT_NE(row, nullptr);
    // The ready icon's colour stands for its state here, so the test sets it by hand instead of
    // collecting parts.
    row->readyIconSprite->color = hud_->clearColor;
    WeaponMenuItemScript::UpdateCategoryIconDelegate.Invoke(WeaponCategory::Melee);
    EXPECT_FLOAT_EQ(badge->color.a, 0.0f) << "no ready icon shows";
    row->readyIconSprite->color = hud_->tabLabelSelectedColor;
    WeaponMenuItemScript::UpdateCategoryIconDelegate.Invoke(WeaponCategory::Melee);
    EXPECT_FLOAT_EQ(badge->color.a, 1.0f) << "one opaque ready icon lights it";
}

TEST_F(EventDisplayTest, TheWorkshopOpeningRemovesTheLockedLabelsOfPartBuiltWeapons) {
    WeaponMenuItemScript* row = hud_->MenuItem(WeaponID::Chainsaw);
    ASSERT_NE(row, nullptr);
    // Guards the premise: the labels to be removed are those of weapons that require parts.
    ASSERT_TRUE(weapon(WeaponID::Chainsaw).requiresParts);
    row->AddLockedLabel();
    ASSERT_TRUE(row->lockedLabel);
    player().level = 4;
    Narrator::UnlockedWorkshopTutorialDelegate.Invoke();
    EXPECT_TRUE(row->lockedLabel) << "below the workshop's level the labels stay";
    // Level 5 is the first that removes the labels; the same event at level 4 left them.
    player().level = 5;
    Narrator::UnlockedWorkshopTutorialDelegate.Invoke();
    Run(1);
    EXPECT_FALSE(row->lockedLabel);
}

TEST_F(EventDisplayTest, ALanguageSwitchRewritesEveryTextAndDropsTheBuiltWorkshop) {
    hud_->ShowWorkshop(WeaponID::Chainsaw);
    Run(2);
    ASSERT_TRUE(hud_->workshop);
    // A separate reference to the old object, so its end can be checked whatever the HUD's own
    // field holds later.
    const engine::Ref<engine::GameObject> old = hud_->workshop;
    GameModel::ChangeLanguage(Language::German);
    Run(1);
    EXPECT_FALSE(old) << "built in the old language, it goes";
    EXPECT_FALSE(HUD::IsCurrentlyShowingWorkshop());
    EXPECT_EQ(hud_->freeRewardButtonLabel->Text(), Localization::GetLocalizedString(126));
    // The literal shows that the table itself switched; comparing label and lookup alone would
    // also pass if both had stayed English.
    EXPECT_EQ(hud_->freeRewardButtonLabel->Text(), "Gratis");
    EXPECT_EQ(hud_->weaponTabLabel->Text(), Localization::GetLocalizedString(101));
    if (hud_->rankText) {
        EXPECT_EQ(hud_->rankText->Text(), player().GetRankTitle());
    }
    hud_->ShowWorkshop(WeaponID::Chainsaw);
    Run(2);
    EXPECT_TRUE(hud_->workshop) << "built anew in the new language";
}

}  // namespace
}  // namespace game::testing

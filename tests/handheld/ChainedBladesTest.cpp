// The chained blades: the throw patterns the combo walks through, the combo restart, paired and
// extra throws, pauses on the boss, the props that must come back first, and the knock-out
// objective.
#include <string>

#include "engine/tween/TweenPath.h"
#include "game/weapons/handheld/BladeOfChaosWeaponScript.h"
#include "game/weapons/handheld/BladesOfChaosWeaponManager.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

// Drives a blades manager by direct calls: a touch throws the row that comboCount selects, the hit
// handler credits a hit, and the props are awaited before the next touch. Blades() builds the
// manager, its prefabs and its named paths; the tests then read its counters and the blades found
// in the scene. The paths keep clear of the boss, so the tests decide themselves which throws hit.
// To start at a later row, a test sets comboCount and comboHits to the same number, which the
// combo check lets stand.
class ChainedBladesTest : public ThrownHandheldFixture {
protected:
    void TearDown() override {
        // The paths are registered by name through static calls, not held by the fixture, so they
        // have to be removed by name. The range must match the one in Blades(): blades1 to
        // blades12.
        for (int i = 1; i <= 12; ++i) engine::TweenPath::Remove("blades" + std::to_string(i));
        ThrownHandheldFixture::TearDown();
    }
    /// A manager whose twelve paths run along the top of the screen, clear of the boss.
    BladesOfChaosWeaponManager& Blades() {
        auto& blade = TriggerPrefab<BladeOfChaosWeaponScript>("Blade", WeaponID::ChainedBlades);
        engine::GameObject& anchor = scene_->CreatePrefab("Anchor");
        anchor.transform().SetParent(&blade.transform(), false);
        blade.chainAnchor = &anchor;
        engine::GameObject& prop = scene_->CreatePrefab("Prop");
        engine::GameObject& root = scene_->CreateGameObject("BladesManager");
        // The object stays inactive while its fields are filled, and is activated only once the
        // prefabs, the path names and the handler's current weapon are in place. Activating it
        // earlier would let it start with these still unset.
        root.SetActive(false);
        auto* manager = root.AddComponent<BladesOfChaosWeaponManager>();
        manager->weaponPrefab = &blade.gameObject();
        manager->propPrefab = &prop;
        manager->weaponID = WeaponID::ChainedBlades;
        manager->maxWeaponCount = {40, 40};
        for (int i = 1; i <= 12; ++i) {
            const std::string name = "blades" + std::to_string(i);
            manager->pathNames.push_back(name);
            engine::TweenPath::Set(name, {{-1.0f, 2.0f, -0.5f}, {-0.5f, 2.2f, -0.5f}, {0.5f, 2.2f, -0.5f}, {1.0f, 2.0f, -0.5f}});
        }
        handler_->currentWeaponID = WeaponID::ChainedBlades;
        root.SetActive(true);
        Step();
        return *manager;
    }
    /// A touch at the top of the screen: the bent paths stay clear of the boss.
    static void Touch(BladesOfChaosWeaponManager& manager) {
        manager.WeaponManagerAction(nullptr, {0.0f, 2.0f, 0.0f}, {0.0f, 2.0f, 0.0f}, TouchType::Began);
    }
    /// Waits until both props are back at rest.
    void AwaitProps(BladesOfChaosWeaponManager& manager) {
        // The limit of 400 steps keeps a prop that never returns from hanging the run. Reaching it
        // raises no failure here, so the caller's next expectation has to notice that a blade is
        // still out.
        for (int i = 0; i < 400 && (manager.isLeftBladeOut || manager.isRightBladeOut); ++i) Step();
    }
};

TEST_F(ChainedBladesTest, HittingThrowsWalkThePatternsWithAlternatingBlades) {
    StillBoss();
    BladesOfChaosWeaponManager& manager = Blades();
    for (int row = 0; row < 10; ++row) {
        Touch(manager);
        // Even rows throw the right blade and odd rows the left one, and the other side must be at
        // rest. That second check holds only because the previous pass waited for the props.
        const bool right = row % 2 == 0;
        EXPECT_EQ(manager.isRightBladeOut, right) << "row " << row;
        EXPECT_EQ(manager.isLeftBladeOut, !right) << "row " << row;
        EXPECT_EQ(manager.comboCount, row + 1);
        // Crediting the hit keeps comboHits level with comboCount. Without it the touch after row
        // 1 would find two throws and one hit, and the combo would start over instead of reaching
        // row 2.
        manager.RegisterBladeHitHandler();  // the throw hits
        AwaitProps(manager);
    }
}

TEST_F(ChainedBladesTest, AComboWithAMissStartsOverAtTheFirstPattern) {
    StillBoss();
    BladesOfChaosWeaponManager& manager = Blades();
    Touch(manager);  // row 0, hits
    manager.RegisterBladeHitHandler();
    AwaitProps(manager);
    Touch(manager);  // row 1, misses
    AwaitProps(manager);
    // Two throws with one hit stand as count 2, hits 1. The check inside this touch resets both to
    // 0, then row 0 is thrown and raises the count to 1, so the right blade is out and no hit is
    // recorded yet.
    Touch(manager);
    EXPECT_EQ(manager.comboCount, 1) << "row 0 again";
    EXPECT_TRUE(manager.isRightBladeOut);
    EXPECT_EQ(manager.comboHits, 0);
}

TEST_F(ChainedBladesTest, CheckComboKeepsOddCountsAndWrapsPastTwelve) {
    BladesOfChaosWeaponManager& manager = Blades();
    struct Case {
        int count, hits, result, hitsAfter;
    };
    // A miss is judged only at an even count: 3 throws with 0 hits are kept, while 4 throws with 3
    // hits reset count and hits to 0. Matching numbers survive up to 12; 13 resets even though it
    // is odd and every throw hit.
    for (const Case c : {Case{0, 0, 0, 0}, Case{3, 0, 3, 0}, Case{4, 3, 0, 0}, Case{4, 4, 4, 4}, Case{12, 12, 12, 12},
                         Case{13, 13, 0, 0}}) {
        manager.comboCount = c.count;
        manager.comboHits = c.hits;
        EXPECT_EQ(manager.CheckCombo(), c.result) << c.count;
        EXPECT_EQ(manager.comboHits, c.hitsAfter) << c.count;
    }
}

TEST_F(ChainedBladesTest, PairedRowsThrowTheirBladesAndPauseByTheirRule) {
    StillBoss();
    BladesOfChaosWeaponManager& manager = Blades();
    struct Case {
        int row;
        int blades;
        bool pausing;
        int pauseHits;
    };
    for (const Case c : {Case{10, 6, false, 0}, Case{12, 2, true, 4}, Case{11, 1, true, 5}}) {
        // The manager's count runs on from case to case, so each row is judged by the increase
        // from here.
        const int before = manager.weaponCount;
        // Equal numbers get each row past the combo check: 10 and 12 are even and fully hit, and
        // 11 is odd. The touch then throws exactly the row named in the case.
        manager.comboCount = manager.comboHits = c.row;
        Touch(manager);
        StepSeconds(0.36f);
        EXPECT_EQ(engine::Time::timeScale() < 1.0f, c.row == 11) << "slow motion only before row 11's blade";
        // The wait is worked out from the row's own travel, so a changed pattern moves this check
        // along with it. A travel of 1.0, for example, would give (1.0 - 0.1) * 3 = 2.7 seconds.
        StepSeconds((BladesOfChaosWeaponManager::Patterns()[c.row].travel - 0.1f) * 3.0f);
        EXPECT_EQ(manager.weaponCount - before, c.blades) << "row " << c.row;
        int pausing = 0;
        for (auto* blade : scene_->FindObjectsOfType<BladeOfChaosWeaponScript>()) {
            if (blade->pauseOnHit) {
                ++pausing;
                EXPECT_EQ(blade->pauseHitCount, c.pauseHits);
            }
            // A blade of this row may still be in the scene when the next row is counted; with the
            // flag left on, it would be taken for one of that row's pausing blades and compared
            // with the wrong pauseHitCount.
            blade->pauseOnHit = false;  // counted once
        }
        EXPECT_EQ(pausing > 0, c.pausing) << "row " << c.row;
        AwaitProps(manager);
    }
}

TEST_F(ChainedBladesTest, APausedBladeHoldsTheBossAndStrikesItsCount) {
    BossScript& boss = StillBoss(100000.0f);
    BladesOfChaosWeaponManager& manager = Blades();
    // Row 11 throws a single blade that pauses for five strikes, so the first blade found below is
    // the one under test.
    manager.comboCount = manager.comboHits = 11;
    Touch(manager);
    StepSeconds(0.35f);
    BladeOfChaosWeaponScript* blade = scene_->FindObjectsOfType<BladeOfChaosWeaponScript>().front();
    ASSERT_TRUE(blade->pauseOnHit);
    const float before = boss.currentHP;
    // The contact is made by hand because the path does not lead to the boss. From here the blade
    // stops on its path and a joint ties it to the body until its strikes are done; the 1.5
    // seconds below cover all five, the release and the cool-down.
    blade->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    EXPECT_TRUE(engine::PathTween::IsPaused(blade->gameObject()));
    EXPECT_NE(blade->GetComponent<engine::FixedJoint>(), nullptr) << "it holds the body";
    StepSeconds(1.5f);
    EXPECT_NEAR(before - boss.currentHP, 5 * BladeOfChaosWeaponScript::kPauseDamage, 2.0f) << "five strikes, less a little healing";
    EXPECT_EQ(blade->GetComponent<engine::FixedJoint>(), nullptr);
    EXPECT_FALSE(engine::PathTween::IsPaused(blade->gameObject()));
    EXPECT_FALSE(blade->isHitCoolingDown) << "it can cut again";
}

TEST_F(ChainedBladesTest, ATouchWhileTheBladeIsOutThrowsNothing) {
    StillBoss();
    BladesOfChaosWeaponManager& manager = Blades();
    Touch(manager);  // row 0: the right blade goes
    manager.RegisterBladeHitHandler();
    manager.comboCount = 2;  // as if row 1 had been thrown and hit: row 2 needs the right blade
    manager.comboHits = 2;
    // This is read right after the first touch, before that throw has made its blade. The expected
    // increase of one is therefore the first throw's own blade, and a second throw would make it
    // two.
    const int blades = manager.weaponCount;
    StepSeconds(0.1f);
    Touch(manager);
    StepSeconds(0.5f);
    EXPECT_EQ(manager.comboCount, 2) << "left as the combo check left it";
    EXPECT_EQ(manager.weaponCount, blades + 1) << "only the first throw made a blade";
}

TEST_F(ChainedBladesTest, AKnockOutAtComboTwelveCompletesTheObjective) {
    BladesOfChaosWeaponManager& manager = Blades();
    for (const int combo : {11, 12}) {
        // The objective is put back before each case, so that the result comes from this combo
        // alone: 11 must leave it showing and 12 must complete it.
        Objective(BladesOfChaosWeaponManager::kComboObjective) = ObjectiveState::Showing;
        manager.comboCount = combo;
        manager.BossDeathHandler(false, BossID::Zombie, WeaponID::ChainedBlades, nullptr);
        EXPECT_EQ(Objective(BladesOfChaosWeaponManager::kComboObjective),
                  combo >= 12 ? ObjectiveState::Completed : ObjectiveState::Showing);
    }
}

TEST_F(ChainedBladesTest, WithoutBloodABladeNeverSevers) {
    BossScript& boss = StillBoss(100000.0f);
    BodyPart* hand = OwnHand(boss);
    BladesOfChaosWeaponManager& manager = Blades();
    manager.comboCount = manager.comboHits = 0;
    Touch(manager);
    StepSeconds(0.35f);
    BladeOfChaosWeaponScript* blade = scene_->FindObjectsOfType<BladeOfChaosWeaponScript>().front();
    // With pausing off, each contact below is handled as a plain cut and does not hold the blade
    // on the hand.
    blade->pauseOnHit = false;
    GameModel::isRatedR = false;
    for (int i = 0; i < 60; ++i) {
        // Clearing the cool-down before each contact lets all 60 reach the cutting code; otherwise
        // most would be ignored and the test would show little.
        blade->isHitCoolingDown = false;
        blade->OnTriggerEnter(*hand->GetComponent<engine::Collider>());
    }
    // The rating is static and outlives this test, so it has to be switched back on before
    // leaving.
    GameModel::isRatedR = true;
    EXPECT_FALSE(SeverAsked(boss));
}

}  // namespace
}  // namespace game::testing

// The combo glove's placement, side patterns, window, power punches and low blows; the cymbal's
// single crash contact.
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/state/ObjectiveInfo.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/handheld/DrumCymbalWeaponScript.h"
#include "game/weapons/handheld/NemeanCestusWeaponManager.h"
#include "game/weapons/handheld/NemeanCestusWeaponScript.h"
#include "tests/handheld/ThrownHandheldFixture.h"

namespace game::testing {
namespace {

// Checks the combo glove through its manager and the cymbal by direct contact. A landed ordinary
// punch reports its side to the manager, which keeps the sides newest first in hitHistory; the
// next glove made while they form a combo becomes a power punch and empties the history. Manager()
// has to run before Punch() or any change to prefab_, because it creates the prefab that the
// gloves are made from.
class GloveAndCymbalTest : public ThrownHandheldFixture {
protected:
    NemeanCestusWeaponManager& Manager(WeaponLevel level = WeaponLevel::Owned) {
        // Each call makes a new prefab and manager, and prefab_ then points to the newest one.
        prefab_ = &TriggerPrefab<NemeanCestusWeaponScript>("Glove", WeaponID::ComboGlove);
        engine::GameObject& prefab = prefab_->gameObject();
        auto* manager = scene_->CreateGameObject("GloveManager").AddComponent<NemeanCestusWeaponManager>();
        manager->weaponPrefab = &prefab;
        manager->weaponID = WeaponID::ComboGlove;
        manager->weaponLevel = level;
        manager->maxWeaponCount = {10, 10};
        handler_->currentWeaponID = WeaponID::ComboGlove;  // selected: it stays when its gloves are gone
        Step();
        return *manager;
    }
    /// A launch at (x, 0.3): a power punch when the side history makes a combo.
    NemeanCestusWeaponScript* Punch(NemeanCestusWeaponManager& manager, float x, bool power = false) {
        // Overwrites whatever history there is with right, left, right, left, which is a combo at
        // either level.
        if (power) manager.hitHistory = {true, false, true, false};
        return dynamic_cast<NemeanCestusWeaponScript*>(
            manager.CreateWeapon(nullptr, {x, 0.3f, 0}, {x, 0.3f, 0}, 0.0f, TouchType::Ended));
    }
    NemeanCestusWeaponScript* prefab_ = nullptr;
};

TEST_F(GloveAndCymbalTest, FourSidesInAPatternMakeAPowerPunch) {
    StillBoss();
    constexpr bool R = true, L = false;
    struct Case {
        std::vector<bool> newestFirst;
        bool upgraded;
        bool combo;
    };
    // Alternating sides or two and two count, judged by the newest four: right, left, right, left
    // followed by two more lefts still passes. Three punches are too few, and left, right, right,
    // left is no pattern. Eight punches from one side count for an upgraded glove only.
    const Case cases[] = {
        {{R, L, R, L}, false, true},  {{L, R, L, R}, false, true},   {{R, R, L, L}, false, true},
        {{L, L, R, R}, false, true},  {{R, R, R, R}, false, false},  {{R, L, R}, false, false},
        {{R, L, R, L, L, L}, false, true}, {{L, R, R, L}, false, false},
        {{L, L, L, L, L, L, L, L}, false, false}, {{L, L, L, L, L, L, L, L}, true, true},
    };
    for (const Case& c : cases) {
        NemeanCestusWeaponManager& manager = Manager(c.upgraded ? WeaponLevel::Upgraded : WeaponLevel::Owned);
        manager.hitHistory = c.newestFirst;
        EXPECT_EQ(manager.checkForCombo(), c.combo) << c.newestFirst.size() << (c.upgraded ? " upgraded" : "");
    }
}

TEST_F(GloveAndCymbalTest, TheHistoryLivesOneAndAHalfSecondsAfterTheLastPunch) {
    StillBoss();
    NemeanCestusWeaponManager& manager = Manager();
    // Each report goes to the front: left, right, left and, 1.4 s later, right give right, left,
    // right, left. The pause is just inside the window, while the 1.6 s further down are just
    // outside it.
    for (const bool side : {false, true, false}) manager.ReportHit(side);
    StepSeconds(1.4f);
    manager.ReportHit(true);
    EXPECT_TRUE(manager.checkForCombo()) << "newest first: right, left, right, left";
    StepSeconds(1.6f);
    EXPECT_TRUE(manager.hitHistory.empty());
    EXPECT_FALSE(manager.checkForCombo());
}

TEST_F(GloveAndCymbalTest, AGloveAppearsBesideTheHeadOnTheTouchesSideAndPunchesIt) {
    BossScript& boss = StillBoss();  // head at (0, 0.35)
    NemeanCestusWeaponManager& manager = Manager();
    for (const float x : {0.8f, -0.8f}) {
        NemeanCestusWeaponScript* glove = Punch(manager, x);
        ASSERT_NE(glove, nullptr);
        EXPECT_EQ(glove->fromRight, x > 0.0f);
        const engine::Vector3 head = boss.head->transform().position();
        const engine::Vector3 at = glove->transform().position();
        // Measured in the x-y plane only, so a difference in depth between glove and head doesn't
        // matter.
        EXPECT_NEAR(std::hypot(at.x - head.x, at.y - head.y), 1.2f, 1e-3f);
        EXPECT_EQ(at.x > head.x, x > 0.0f);
        EXPECT_NEAR(glove->targetPosition.x, head.x, 1e-4f);
        // The glove starts 1.2 away and must end within 0.1, so it has to cover more than 1.1 in
        // these 0.3 s.
        StepSeconds(0.3f);
        EXPECT_LT(std::hypot(glove->transform().position().x - head.x, glove->transform().position().y - head.y), 0.1f)
            << "it has nearly reached the head";
    }
}

TEST_F(GloveAndCymbalTest, ALandedPunchReportsItsSideOnceAndAPowerPunchDoesNot) {
    BossScript& boss = StillBoss(100000.0f);
    NemeanCestusWeaponManager& manager = Manager();
    auto& head = *boss.head->GetComponent<engine::Collider>();
    NemeanCestusWeaponScript* glove = Punch(manager, 0.8f);
    ASSERT_FALSE(glove->isPowerPunch);
    const float before = boss.currentHP;
    glove->OnTriggerEnter(head);
    glove->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_FLOAT_EQ(boss.currentHP, before - 5.0f) << "only the first contact acts";
    ASSERT_EQ(manager.hitHistory.size(), 1u);
    // True stands for the right side, which fits the touch at x = 0.8.
    EXPECT_TRUE(manager.hitHistory.front());
    NemeanCestusWeaponScript* power = Punch(manager, -0.8f, true);
    ASSERT_TRUE(power->isPowerPunch);
    // The glove destroys itself during the wait below, after which the raw pointer must not be
    // used; the Ref shows that it is gone.
    const engine::Ref<NemeanCestusWeaponScript> powerRef(power);
    EXPECT_FALSE(power->isNutPunch) << "a normal glove throws no low blow";
    EXPECT_TRUE(manager.hitHistory.empty()) << "the combo clears the history";
    power->OnTriggerEnter(head);
    EXPECT_TRUE(manager.hitHistory.empty()) << "a power punch reports no side";
    StepSeconds(0.6f);
    EXPECT_FALSE(static_cast<bool>(powerRef)) << "the series ends with the glove";
}

TEST_F(GloveAndCymbalTest, AnUpgradedLowBlowCompletesItsObjectiveOnlyWhileItShows) {
    BossScript& boss = StillBoss(100000.0f);
    model_->playerInfo().level = 100;
    NemeanCestusWeaponManager& manager = Manager(WeaponLevel::Upgraded);
    // Set on the prefab before any punch, since each glove takes its chance from there.
    prefab_->nutPunchChance = 1.0f;
    for (const ObjectiveState state : {ObjectiveState::Unlocked, ObjectiveState::Showing}) {
        Objective(NemeanCestusWeaponScript::kLowBlowObjective) = state;
        NemeanCestusWeaponScript* glove = Punch(manager, 0.8f, true);
        ASSERT_TRUE(glove->isNutPunch);
        glove->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
        // Lets the whole series of blows run out before the objective is read, so the unlocked one
        // has to stay unlocked to the very end.
        StepSeconds(0.6f);
        EXPECT_EQ(Objective(NemeanCestusWeaponScript::kLowBlowObjective),
                  state == ObjectiveState::Showing ? ObjectiveState::Completed : state);
    }
}

TEST_F(GloveAndCymbalTest, APowerPunchSeversOnlyALimbAndOnlyWithBlood) {
    BossScript& boss = StillBoss(100000.0f);
    BodyPart* hand = OwnHand(boss);
    NemeanCestusWeaponManager& manager = Manager();
    prefab_->severChance = 1.0f;
    struct Case {
        BodyPart* part;
        bool blood;
        bool severs;
    };
    // The head is refused even with blood, and the hand is refused without it; only the hand with
    // blood is severed. As the sever chance is 1, none of the refusals is down to luck.
    for (const Case c : {Case{boss.head.Get(), true, false}, Case{hand, false, false}, Case{hand, true, true}}) {
        GameModel::isRatedR = c.blood;
        NemeanCestusWeaponScript* glove = Punch(manager, 0.8f, true);
        glove->OnTriggerEnter(*c.part->GetComponent<engine::Collider>());
        EXPECT_EQ(SeverAsked(boss), c.severs) << c.part->name();
        StepSeconds(0.6f);
    }
    GameModel::isRatedR = true;
}

TEST_F(GloveAndCymbalTest, ACymbalCrashActsOnItsFirstContactOnly) {
    BossScript& boss = StillBoss(100000.0f);
    engine::GameObject& wall = MakeBox("Wall", 2.0f, 0.0f);
    wall.SetTag(std::string(OrloConst::wallTag));
    struct Case {
        bool wallFirst;
        float damage;
    };
    // In the second case the wall takes the one contact that counts, so the body touched right
    // after it loses nothing.
    for (const Case c : {Case{false, 4.0f}, Case{true, 0.0f}}) {
        engine::GameObject& go = MakeBox("Cymbal", 0.0f, 0.0f);
        go.AddComponent<engine::Rigidbody>()->isKinematic = true;
        auto* cymbal = go.AddComponent<DrumCymbalWeaponScript>();
        cymbal->damage = {4.0f, 4.0f};
        cymbal->lifetime = 0.0f;
        Step();
        auto& body = *boss.body->GetComponent<engine::Collider>();
        const float before = boss.currentHP;
        // This early contact must neither hurt nor use up the crash's single contact: in the first
        // case the same body still takes its 4 afterwards.
        cymbal->OnTriggerEnter(body);
        EXPECT_FLOAT_EQ(boss.currentHP, before) << "no damage before the crash";
        StepSeconds(0.16f);
        ASSERT_TRUE(cymbal->isCrashing);
        if (c.wallFirst) cymbal->OnTriggerEnter(*wall.GetComponent<engine::Collider>());
        cymbal->OnTriggerEnter(body);
        // Staying in contact must not strike again. A second strike would make 8, far outside the
        // tolerance of 0.5 around 4.
        cymbal->OnTriggerStay(body);
        EXPECT_NEAR(before - boss.currentHP, c.damage, 0.5f) << "the boss heals a little meanwhile";
        const engine::Ref<DrumCymbalWeaponScript> alive = cymbal;
        StepSeconds(0.9f);
        EXPECT_FALSE(static_cast<bool>(alive)) << "the clap ends with the cymbals";
    }
}

}  // namespace
}  // namespace game::testing

// The chattering teeth's hop and bite clocks, their hop on the stage without gravity, the
// shark's lunge odds, and the jaws' single bite and head carry.
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/FixedJoint.h"
#include "game/state/GameModel.h"
#include "game/weapons/summoned/shark/SharkAttackWeaponScript.h"
#include "game/weapons/summoned/shark/SharkWeaponManager.h"
#include "game/weapons/summoned/shark/SharkWeaponScript.h"
#include "game/weapons/summoned/teeth/TeethToyWeaponScript.h"
#include "tests/summoned/SummonedFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Spawns toys, sharks and jaws mostly straight from their prefabs, beside a boss that stands
// still, and checks when they hop, bite, lunge or vanish. Contacts are handed to the collision and
// trigger callbacks directly, which fixes the frame of a bite. Chance is handled by seeding the
// random generator or by setting the odds to 0 or 1. Objects that may vanish during a test are
// watched through a Ref, which tests false once they are gone. Tests that loop over bosses destroy
// theirs, clear the handler's current boss and run a frame before the next case.
class TeethAndSharkTest : public SummonedFixture {
protected:
    // Places the object before a frame runs, so its script starts from the given spot. T must sit
    // on the prefab's root object.
    template <class T>
    T& Spawn(const char* prefab, const Vector3& at) {
        engine::GameObject* made = engine::Object::Instantiate(Prefab(prefab));
        EXPECT_NE(made, nullptr) << prefab;
        made->transform().SetPosition(at);
        return *made->GetComponent<T>();
    }
    /// The game times (from the toy's creation) at which the toy hopped within SECONDS, biting
    /// the boss at each time in BITES.
    std::vector<float> Hops(TeethToyWeaponScript& toy, BossScript& boss, float seconds, std::vector<float> bites) {
        std::vector<float> hops;
        // Times count from this call, so the toy must have been spawned just before, with no frame
        // in between.
        const float born = engine::Time::time();
        double last = toy.lastHopTime;
        for (int frame = 0; frame * kStep < seconds; ++frame) {
            const float now = engine::Time::time() - born;
            // The small slack keeps float rounding from pushing a bite one frame later. Bites must
            // be listed in ascending order, since only the front one is looked at and at most one
            // is delivered per frame.
            if (!bites.empty() && now >= bites.front() - 1e-4f) {
                toy.OnCollisionEnter(Contact(boss.body->gameObject()));
                bites.erase(bites.begin());
                // A bite moves lastHopTime as well, because it restarts the clock. Reading it
                // again here keeps the bite from being counted as a hop.
                last = toy.lastHopTime;
            }
            Step();
            if (toy.lastHopTime != last) hops.push_back(engine::Time::time() - born);
            last = toy.lastHopTime;
        }
        return hops;
    }
};

TEST_F(TeethAndSharkTest, TheToyHopsOnceASecondAndABiteRestartsTheClock) {
    struct Case {
        const char* name;
        std::vector<float> bites;
        std::vector<float> hops;  // about when (s after creation)
    };
    const Case cases[] = {
        {"no bite", {}, {1.0f, 2.0f, 3.0f}},
        {"a bite at 1.5 s", {1.5f}, {1.0f, 2.5f}},
        {"a bite at 0.5 s", {0.5f}, {1.5f, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BossScript& boss = StillBoss(1.0f, 0.0f);
        auto& toy = Spawn<TeethToyWeaponScript>("TeethToy", {-0.5f, -0.5f, -0.54f});
        // Kinematic, the toy is not thrown about by its hops, so it stays clear of the boss and
        // the listed bites are the only ones.
        toy.GetComponent<engine::Rigidbody>()->isKinematic = true;
        const std::vector<float> hops = Hops(toy, boss, 3.3f, c.bites);
        // The count has to match before the loop below may index both lists together.
        ASSERT_EQ(hops.size(), c.hops.size());
        // Each hop is due strictly more than an interval after the last, so a frame late at most.
        for (std::size_t i = 0; i < hops.size(); ++i) EXPECT_NEAR(hops[i], c.hops[i], 0.1f) << i;
        engine::Object::Destroy(&toy.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        // Cleared by hand, so the next case starts with no boss on record.
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

// Boss and crate are both pressed on the toy in every frame, so the cool-down alone limits the
// count, and a bite on the crate would show as a surplus.
TEST_F(TeethAndSharkTest, TheToyBitesAtMostOncePerCoolDownAndOnlyTheBoss) {
    struct Case {
        float cooldown;
        int bitesIn2_5s;
    };
    // A cool-down of zero does not mean a bite per frame: 3 bites in 2.5 s fit one a second, at
    // about 0, 1 and 2 s. With 0.5 s they fall at about 0, 0.5, 1, 1.5 and 2 s, which makes 5.
    for (const Case c : {Case{0.0f, 3}, Case{0.5f, 5}}) {
        SCOPED_TRACE(c.cooldown);
        BossScript& boss = StillBoss();
        auto& toy = Spawn<TeethToyWeaponScript>("TeethToy", {-0.5f, -0.5f, -0.54f});
        // Both entries get the same value, so it does not matter which of them the toy reads.
        toy.biteCooldown = {c.cooldown, c.cooldown};
        engine::GameObject& crate = MakeBox("Crate", 2.0f, 0.0f);
        Step();
        for (int frame = 0; frame * kStep < 2.5f; ++frame) {
            toy.OnCollisionEnter(Contact(boss.body->gameObject()));
            toy.OnCollisionEnter(Contact(crate));
            Step();
        }
        EXPECT_EQ(SummonedTally::Get().toyBites, c.bitesIn2_5s);
        // The count above is absolute, so the tally goes back to zero before the next case.
        SummonedTally::Get() = {};
        engine::Object::Destroy(&toy.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
}

TEST_F(TeethAndSharkTest, WithoutGravityTheToyHopsStraightAtTheBoss) {
    Stage(TeethToyWeaponScript::kNoGravityStage);
    BossScript& boss = StillBoss(0.8f, 0.3f);
    auto& toy = Spawn<TeethToyWeaponScript>("TeethToy", {-0.6f, -0.4f, -0.54f});
    auto* body = toy.GetComponent<engine::Rigidbody>();
    StepSeconds(1.0f);
    ASSERT_EQ(PlayScene::CurrentStageID(), TeethToyWeaponScript::kNoGravityStage);
    // Measured just before the hop, which comes due strictly after the first second; the two
    // frames that follow cover it.
    const Vector3 toward = boss.bodyTransform()->position() - toy.transform().position();
    Step(2);
    const Vector3 v = body->velocity();
    EXPECT_NEAR(v.x, toward.x, 0.1f);
    EXPECT_NEAR(v.y, toward.y, 0.1f);
}

// Sixty sharks start half a unit from the head, so each makes its choice at once. At six in ten
// about 36 should lunge, and the bounds accept 25 to 47. The seed makes the draw repeatable.
TEST_F(TeethAndSharkTest, ASharkNearTheHeadLungesSixTimesInTenAndAPassedChanceIsGone) {
    BossScript& boss = StillBoss();
    engine::Random::InitState(7);
    constexpr int kSharks = 60;
    std::vector<engine::Ref<SharkWeaponScript>> sharks;
    for (int i = 0; i < kSharks; ++i) {
        auto& shark = Spawn<SharkWeaponScript>("Shark", boss.headTransform()->position() + Vector3{0.5f, 0, 0});
        shark.InitWeaponScript(Vector3::zero, 0);
        sharks.push_back(&shark);
    }
    StepSeconds(0.3f);
    const int lunges = SummonedTally::Get().sharkLunges;
    EXPECT_GT(lunges, kSharks * 4 / 10);
    EXPECT_LT(lunges, kSharks * 8 / 10);
    int passed = 0;
    // The reference is tested before isArmed is read, since a shark may be gone by now. A living,
    // disarmed shark is one that let its chance pass.
    for (const auto& shark : sharks) passed += shark && !shark->isArmed ? 1 : 0;
    EXPECT_EQ(passed + lunges, kSharks) << "every shark chose at its first check";
    // A second more within reach of the head would show a shark that draws again.
    StepSeconds(1.0f);
    EXPECT_EQ(SummonedTally::Get().sharkLunges, lunges) << "a shark that passed never lunges";
    EXPECT_EQ(static_cast<int>(Live<SharkAttackWeaponScript>().size()), lunges) << "each lunge throws jaws";
}

// On a 4:3 screen a shark swims on the floor's top; the jaws of its lunge, thrown out below it,
// came out inside the floor and never bit.
TEST_F(TeethAndSharkTest, AtFourByThreeTheJawsOfALungeComeOutOnTheFloorNotInsideIt) {
    BossScript& boss = StillBoss();
    const Vector3 head = boss.headTransform()->position();
    StageScript& stage = Stage(1);
    engine::GameObject& floor = scene_->CreateGameObject("Floor");
    floor.AddComponent<engine::BoxCollider>()->size = {20.0f, 1.0f, 1.0f};
    // The box is 1 high and placed by its centre, so the extra 0.5 puts its top, not its middle,
    // at 0.6 under the head.
    floor.transform().SetPosition({0.0f, head.y - 0.6f - 0.5f, 0.0f});  // its top 0.6 under the head
    stage.floor = &floor;
    StepSeconds(0.6f);  // the stage records its floor's top
    // The sharks below are placed by floorY, so the test stops here if the stage has not taken
    // over the floor's height.
    ASSERT_NEAR(stage.floorY(), head.y - 0.6f, 1e-4f);
    GameModel::screenRatio = 2;
    engine::Random::InitState(3);
    int lunges = 0;
    // A lunge is a matter of chance, so up to ten sharks are tried, one at a time. At six in ten,
    // all ten would pass only about once in ten thousand draws. The loop ends at the first lunge,
    // which leaves one set of jaws to inspect.
    for (int i = 0; i < 10 && lunges == 0; ++i) {
        auto& shark = Spawn<SharkWeaponScript>("Shark", {head.x + 0.5f, stage.floorY(), head.z});
        shark.InitWeaponScript(Vector3::zero, 0);
        StepSeconds(0.3f);
        lunges = SummonedTally::Get().sharkLunges;
    }
    // The ratio is global state. It is put back before the assertions, which may leave the test
    // early.
    GameModel::screenRatio = 0;
    ASSERT_EQ(lunges, 1);
    const auto jaws = Live<SharkAttackWeaponScript>();
    ASSERT_EQ(jaws.size(), 1u);
    EXPECT_GT(jaws[0]->transform().position().y, stage.floorY()) << "above the floor's top";
}

// Covers the whole route of a shark launched by a touch: in from outside the view, past the first
// waypoint and out again. The manager is deselected midway, and the shark must still finish its
// swim.
TEST_F(TeethAndSharkTest, ASharkFarFromTheHeadSwimsItsRouteAndLeaves) {
    StillBoss(0.0f, 2.5f);  // well above the route
    auto& manager = FromData<SharkWeaponManager>("Shark");
    // The manager may be gone once it is deselected and its shark has left, so its count is read
    // at the end only if this reference still holds.
    const engine::Ref<SharkWeaponManager> kept = &manager;
    Touch(manager, TouchType::Began, {0, 0, 0});
    auto sharks = Live<SharkWeaponScript>();
    ASSERT_EQ(sharks.size(), 1u);
    const engine::Ref<SharkWeaponScript> shark = sharks[0];
    EXPECT_EQ(manager.GetWeaponCount(), 1);
    const float startX = shark->transform().position().x;
    EXPECT_GT(std::fabs(startX), 2.5f) << "it comes in from off the view";
    StepSeconds(2.0f);
    ASSERT_TRUE(shark);
    EXPECT_LT(std::fabs(shark->transform().position().x), 1.0f) << "at its first waypoint";
    manager.DeselectWeaponManager();
    StepSeconds(6.0f);
    EXPECT_FALSE(shark) << "gone after its last waypoint";
    EXPECT_EQ(SummonedTally::Get().sharkLunges, 0);
    if (kept) {
        EXPECT_EQ(kept->GetWeaponCount(), 0);
    }
}

// The head is carried off only when gore is on and the draw succeeds; a chance of 1 or 0 settles
// the draw. The bite itself costs the boss the same in all three cases.
TEST_F(TeethAndSharkTest, JawsBiteOnceAndCarryTheHeadOnlyWithGoreAndLuck) {
    struct Case {
        bool gore;
        float chance;
        bool carried;
    };
    // The gore setting is global, so its old value is kept here and put back after the loop.
    const bool rated = GameModel::IsRatedR();
    for (const Case c : {Case{true, 1.0f, true}, Case{false, 1.0f, false}, Case{true, 0.0f, false}}) {
        SCOPED_TRACE(std::to_string(c.gore) + " " + std::to_string(c.chance));
        GameModel::isRatedR = c.gore;
        BossScript& boss = StillBoss();
        auto& jaws = Spawn<SharkAttackWeaponScript>("SharkJaws", {2.0f, 2.0f, -0.54f});  // bites only when told
        jaws.GetComponent<engine::Rigidbody>()->isKinematic = true;
        jaws.eatHeadChance = c.chance;
        // The plain reference cannot tell whether the jaws still exist; this one can, and it
        // guards the later bite and the final destroy.
        const engine::Ref<SharkAttackWeaponScript> alive = &jaws;
        Step();
        auto& head = *boss.head->GetComponent<engine::Collider>();
        // Two triggers in a row must cost the boss the damage of one bite.
        EXPECT_NEAR(Damage(boss, [&] {
                        jaws.OnTriggerEnter(head);
                        jaws.OnTriggerEnter(head);
                    }),
                    jaws.damage[0], 1e-3f)
            << "one bite";
        StepSeconds(0.5f);
        if (alive) {
            EXPECT_FLOAT_EQ(Damage(boss, [&] { jaws.OnTriggerEnter(head); }), 0.0f) << "and never again";
        }
        EXPECT_FALSE(jaws.turnsTowardBoss);
        EXPECT_EQ(SummonedTally::Get().headSnatches, c.carried ? 1 : 0);
        StepSeconds(1.0f);
        // By now 1.5 s have passed since the bite: jaws with the head are gone, jaws without it
        // are still there.
        EXPECT_EQ(static_cast<bool>(alive), !c.carried) << "jaws that carry the head go with their drop";
        EXPECT_FALSE(head.isTrigger) << "the head is solid again";
        SummonedTally::Get() = {};
        if (alive) engine::Object::Destroy(&jaws.gameObject());
        engine::Object::Destroy(&boss.gameObject());
        bossHandler_->currentBoss = nullptr;
        Step();
    }
    GameModel::isRatedR = rated;
}

// Four reselections on top of the manager's creation must still leave one listener, so a
// reselection may not add another.
TEST_F(TeethAndSharkTest, EveryReselectionKeepsOneLevelSubscription) {
    auto& manager = FromData<SharkWeaponManager>("Shark");
    for (int i = 0; i < 4; ++i) manager.ReselectWeaponManager();
    WeaponInfo* info = model_->catalogues.GetWeaponInfo(WeaponID::Shark);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->UpdatedWeaponLevelDelegate.ListenerCount(), 1u);
}

}  // namespace
}  // namespace game::testing

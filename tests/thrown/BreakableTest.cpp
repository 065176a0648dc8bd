// The breakables and their shards: the break rule, the hidden shards and their release, the stab,
// and the live-shard tally through every way a shard leaves.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/toolkit/OrloConst.h"
#include "game/weapons/thrown/PlatesWeaponScript.h"
#include "game/weapons/thrown/ShardsWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// Each test hands a plate or shard a made-up contact by calling OnCollisionEnter itself, then
// reads the flags, the boss's health and the static live-shard count. A plate holds its shards
// from the start in its maker's list, inactive; a break switches them on and counts them, and
// later contacts go to a shard directly. The count is shared static state, so most tests note it
// first and compare differences, while the objective test works with its absolute value. Shard
// pointers have to be gathered before the break, because a broken plate is marked for destruction
// and may be freed at the next step.
class BreakableTest : public ThrownFixture {
protected:
    /// A plate from the game's own prefab, started at POINT.
    PlatesWeaponScript& Plate(const Vector3& point = {0.0f, 1.0f, -0.54f}) {
        return Spawn<PlatesWeaponScript>("PlatesWeapon", point);
    }
    // Empty entries are skipped, so the result can be shorter than the maker's list. An entry
    // whose object has no shard component still comes through as a null pointer, which is why the
    // hidden-shard test checks each element.
    static std::vector<ShardsWeaponScript*> ShardsOf(const ShardMakerWeaponScript& maker) {
        std::vector<ShardsWeaponScript*> out;
        for (const auto& entry : maker.shards) {
            if (entry) out.push_back(entry->GetComponent<ShardsWeaponScript>());
        }
        return out;
    }
    /// A released shard from a plate broken in the air far from everything.
    ShardsWeaponScript& ReleasedShard() {
        // The shards are collected while the plate still exists, since the step below may free it.
        // The squared speed of 10 is well over the 2.5 that already breaks a plate in the
        // contact-speed test. One shard is returned, but its siblings are live too, so callers
        // that look at the tally have to allow for them.
        PlatesWeaponScript& plate = Plate({5.0f, 5.0f, -0.54f});
        GameObject& wall = MakeBox("Wall", 5.5f, 5.0f);
        wall.SetTag(std::string(OrloConst::wallTag));
        auto shards = ShardsOf(plate);
        EXPECT_FALSE(shards.empty());
        plate.OnCollisionEnter(Hit(wall, 10.0f));
        Step();
        return *shards.front();
    }
};

TEST_F(BreakableTest, ContactSpeedDecidesBetweenNothingDamageAndABreak) {
    struct Case {
        float sqrSpeed;
        bool hurts;
        bool breaks;
    };
    // The speeds are squared, so 2.5 is a real speed of about 1.58. The rows pin two thresholds:
    // damage starts somewhere above 0.8 and no later than 1.0, and breaking starts above 1.0 and
    // no later than 2.5. A breaking blow also does damage.
    for (const Case c : {Case{0.8f, false, false}, Case{1.0f, true, false}, Case{2.5f, true, true}}) {
        SCOPED_TRACE(c.sqrSpeed);
        BossScript& boss = MakeBoss();
        PlatesWeaponScript& plate = Plate();
        const float before = boss.currentHP;
        GameObject& head = boss.head->gameObject();
        plate.OnCollisionEnter(Hit(head, c.sqrSpeed));
        EXPECT_EQ(boss.currentHP < before, c.hurts);
        EXPECT_EQ(plate.isExploded, c.breaks);
        // No step has run since the contact, so the object still exists and its mark for
        // destruction can be read. After a step the reference could be dangling.
        EXPECT_EQ(plate.gameObject().IsMarkedForDestroy(), c.breaks);
        // No once-only guard: a second soft blow hurts again.
        if (c.hurts && !c.breaks) {
            const float after = boss.currentHP;
            plate.OnCollisionEnter(Hit(head, c.sqrSpeed));
            EXPECT_LT(boss.currentHP, after);
        }
        // Each row makes a boss of its own. This one is switched off before the next is made, so
        // that two active bosses never share the scene.
        boss.gameObject().SetActive(false);
        Step();
    }
}

TEST_F(BreakableTest, ShardsWaitHiddenUnderTheStageAndFlyFromTheBreakPoint) {
    PlatesWeaponScript& plate = Plate({0.0f, 1.0f, -0.54f});
    auto shards = ShardsOf(plate);
    // The assertion stops the test if a shard is missing, because the tally check below relies on
    // shardCount matching what the list holds.
    ASSERT_EQ(static_cast<int>(shards.size()), plate.shardCount);
    for (auto* shard : shards) {
        ASSERT_NE(shard, nullptr);
        EXPECT_FALSE(shard->gameObject().activeSelf());
        EXPECT_EQ(shard->transform().position(), ShardMakerWeaponScript::kHiddenPosition);
    }
    // The tally is read while the plate and its hidden shards already exist. A rise of exactly
    // shardCount afterwards therefore shows that shards are counted at release and not when they
    // are made.
    const int live = ShardsWeaponScript::LiveShardCount();
    GameObject& wall = MakeBox("Wall", 0.5f, 1.0f);
    wall.SetTag(std::string(OrloConst::wallTag));
    plate.OnCollisionEnter(Hit(wall, 3.0f));
    EXPECT_EQ(ShardsWeaponScript::LiveShardCount(), live + plate.shardCount);
    for (auto* shard : shards) {
        EXPECT_TRUE(shard->gameObject().activeSelf());
        const Vector3 p = shard->transform().position();
        // These bounds are checked before any step, so they describe the release points and not
        // the flight. For a plate at (0, 1) a shard may start up to 0.3 to either side and from 0
        // to 0.6 above, never below; 1e-4 allows for float rounding.
        EXPECT_NEAR(p.x, 0.0f, 0.3f + 1e-4f);
        EXPECT_GE(p.y, 1.0f - 1e-4f);
        EXPECT_LE(p.y, 1.6f + 1e-4f);
        EXPECT_FLOAT_EQ(p.z, WeaponScript::kFrontDepth);
    }
    // Velocity is read after a few simulation steps, once the push from the break has had time to
    // act on the bodies. The check asks for movement and not for a particular direction.
    Step(5);
    for (auto* shard : shards) {
        EXPECT_GT(shard->GetComponent<engine::Rigidbody>()->velocity().sqrMagnitude(), 0.0f) << "blown outward";
    }
}

TEST_F(BreakableTest, WithoutBloodABreakReleasesNoShardAndLeavesTheTallyAlone) {
    // The mode is set before the plate is spawned, so it is in force both when the plate starts
    // and when it breaks.
    model_->serverVars().unrealisticMode = true;
    PlatesWeaponScript& plate = Plate();
    auto shards = ShardsOf(plate);
    const int live = ShardsWeaponScript::LiveShardCount();
    GameObject& wall = MakeBox("Wall", 0.5f, 1.0f);
    // The broken plate and its hidden shards may be freed by the step: read them through handles.
    const engine::Ref<GameObject> plateObject = &plate.gameObject();
    std::vector<engine::Ref<GameObject>> shardObjects;
    for (auto* shard : shards) shardObjects.emplace_back(&shard->gameObject());
    plate.OnCollisionEnter(Hit(wall, 3.0f));
    Step();
    // A handle turns false once its object is freed, so it is tested first and the pointer is
    // followed only if the object is still there. Freed, marked and inactive all count as the
    // plate being gone.
    EXPECT_TRUE(!plateObject || plateObject->IsMarkedForDestroy() || !plateObject->activeSelf());
    EXPECT_EQ(ShardsWeaponScript::LiveShardCount(), live);
    // A shard that was freed along with the plate and one that still lies inactive both mean that
    // it was not released.
    for (const auto& shard : shardObjects) EXPECT_TRUE(!shard || !shard->activeSelf());
}

TEST_F(BreakableTest, AnArmedShardStabsTheBossAndStaysInThePart) {
    BossScript& boss = MakeBoss();
    ShardsWeaponScript& shard = ReleasedShard();
    // The flag is set by hand so that the outcome doesn't depend on what the shard touched between
    // its release and this contact.
    shard.isArmed = true;
    GameObject& head = boss.head->gameObject();
    const float before = boss.currentHP;
    shard.OnCollisionEnter(Hit(head, 1.0f));
    Step();
    EXPECT_LT(boss.currentHP, before);
    EXPECT_EQ(shard.stuckTo.Get(), &head);
    EXPECT_EQ(shard.transform().parent(), &head.transform());
    // With neither body nor collider the shard is no longer simulated and can't collide. It moves
    // with the head purely because it is now a child of the head's transform.
    EXPECT_EQ(shard.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(shard.GetComponent<engine::Collider>(), nullptr);
    EXPECT_FALSE(shard.isArmed);
    EXPECT_EQ(shard.GetComponent<engine::SpriteRenderer>()->spriteName(),
              ShardsWeaponScript::StabbedSpriteName(shard.weaponID, shard.shardNumber));
    // Sticking swaps the flying lifetime for the stuck one, so a stabbed shard runs on a different
    // timer from a loose one.
    EXPECT_FLOAT_EQ(shard.lifetime, shard.stuckLifetime);
    // One second is long enough for the stuck check to have run: in the tally test below, a shard
    // moved off its part is gone after about half a second.
    StepSeconds(1.0f);
    EXPECT_FALSE(shard.gameObject().IsMarkedForDestroy()) << "the part is still under it";
}

TEST_F(BreakableTest, AnUnarmedShardOnlyHitsAndAWallArmsIt) {
    BossScript& boss = MakeBoss();
    // This is the stab test's contact with the same head and the same speed, but with the flag
    // off, so the flag alone decides whether the shard sticks.
    ShardsWeaponScript& shard = ReleasedShard();
    shard.isArmed = false;
    shard.OnCollisionEnter(Hit(boss.head->gameObject(), 1.0f));
    EXPECT_FALSE(shard.stuckTo);
    // The wall stands at (9, 9), well away from the shard released near (5, 5), so the contact
    // handed over below is the one that arms it. The wall tag marks the box as a wall.
    GameObject& wall = MakeBox("Wall2", 9.0f, 9.0f);
    wall.SetTag(std::string(OrloConst::wallTag));
    shard.OnCollisionEnter(Hit(wall, 1.0f));
    EXPECT_TRUE(shard.isArmed);
}

TEST_F(BreakableTest, TheTallyFallsBackHoweverAReleasedShardLeaves) {
    // Each row carries its way of leaving as a callback. It receives the fixture as well as the
    // shard and boss, because some ways need to let time pass or to create an object.
    struct Case {
        const char* how;
        std::function<void(BreakableTest&, ShardsWeaponScript&, BossScript&)> remove;
    };
    const Case cases[] = {
        {"its own timer", [](BreakableTest&, ShardsWeaponScript& s, BossScript&) { s.DestroyWeapon(); }},
        {"the stuck check", [](BreakableTest& t, ShardsWeaponScript& s, BossScript& boss) {
             // The shard first has to stick to the head, since the stuck check concerns shards
             // that sit in a part. Moving it to (8, 8) then leaves it with nothing underneath, and
             // the wait gives the check time to notice.
             s.isArmed = true;
             s.OnCollisionEnter(Hit(boss.head->gameObject(), 1.0f));
             s.transform().SetPosition({8.0f, 8.0f, -0.54f});  // the part is no longer under it
             t.Wait(0.5f);
         }},
        {"its boss part", [](BreakableTest&, ShardsWeaponScript& s, BossScript& boss) {
             s.isArmed = true;
             s.OnCollisionEnter(Hit(boss.head->gameObject(), 1.0f));
             // The stuck shard is a child of the head, so it goes with the head without
             // DestroyWeapon being called on it. The tally has to fall on this path as well.
             engine::Object::Destroy(&boss.head->gameObject());
         }},
        {"its parent (the stage)", [](BreakableTest& t, ShardsWeaponScript& s, BossScript&) {
             GameObject& stage = t.NewObject("Stage");
             s.transform().SetParent(&stage.transform(), true);
             engine::Object::Destroy(&stage);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        BossScript& boss = MakeBoss();
        // A handle is kept because one row destroys the boss's head and a long wait follows. The
        // cleanup at the end of the row must be able to tell whether the boss object still exists.
        const engine::Ref<GameObject> bossObject(&boss.gameObject());
        const int before = ShardsWeaponScript::LiveShardCount();
        ShardsWeaponScript& shard = ReleasedShard();
        // This is how many shards one broken plate added. If a plate released 3 on a tally of 0,
        // the tally would read 3, then 2 once the chosen shard is removed, and 0 after the others
        // time out.
        const int released = ShardsWeaponScript::LiveShardCount() - before;
        ASSERT_GT(released, 0);
        c.remove(*this, shard, boss);
        Step(2);
        EXPECT_EQ(ShardsWeaponScript::LiveShardCount(), before + released - 1);
        // The rest go with their own timers.
        StepSeconds(40.0f);
        EXPECT_EQ(ShardsWeaponScript::LiveShardCount(), before);
        if (bossObject) engine::Object::Destroy(bossObject.Get());
        Step();
    }
}

TEST_F(BreakableTest, AnIntactBreakableTakesItsUncountedShardsWithIt) {
    PlatesWeaponScript& plate = Plate();
    auto shards = ShardsOf(plate);
    const int live = ShardsWeaponScript::LiveShardCount();
    // The plate goes without breaking, so its shards were never added to the tally. Taking them
    // off as they are destroyed would push the count below its starting value.
    plate.DestroyWeapon();
    Step();
    EXPECT_EQ(ShardsWeaponScript::LiveShardCount(), live);
    // Two outcomes are accepted: the shards are already out of the scene, or those still found are
    // all marked for destruction.
    EXPECT_TRUE(scene_->FindObjectsOfType<ShardsWeaponScript>().empty() ||
                std::ranges::all_of(scene_->FindObjectsOfType<ShardsWeaponScript>(),
                                    [](auto* s) { return s->gameObject().IsMarkedForDestroy(); }));
}

TEST_F(BreakableTest, FortyLiveShardsCompleteTheShowingObjective) {
    const auto objective = static_cast<ObjectiveID>(ShardsWeaponScript::kObjectiveLiveShards);
    // The player is raised to the level at which objectives unlock before any shard is released or
    // the objective is shown.
    model_->playerInfo().level = OrloConst::objectivesUnlockLevel;
    GameObject& wall = MakeBox("Wall", 0.5f, 1.0f);
    // Each plate breaks well away from the shards of the one before.
    float x = 0.0f;
    auto breakOne = [&] {
        x += 4.0f;
        // The plates stand at x = 4, 8, 12 and so on while the wall stays at 0.5. No real touch is
        // needed, because the contact is handed straight to the plate.
        Plate({x, 1.0f, -0.54f}).OnCollisionEnter(Hit(wall, 3.0f));
    };
    // Shards released before the objective shows still count toward the forty.
    breakOne();
    model_->objectives.ShowObjective(objective);
    while (ShardsWeaponScript::LiveShardCount() < ShardsWeaponScript::kLiveShardsForObjective - 3) breakOne();
    // The loop stops once the tally is within three of the goal, and the next plate has to carry
    // it over. With 3 shards a plate and a goal of 40, it would stop at 39, still showing, and the
    // last break would make 42. A change to the shard count per plate can upset this arithmetic.
    EXPECT_EQ(model_->objectives.GetObjectiveState(objective), ObjectiveState::Showing);
    breakOne();
    EXPECT_EQ(model_->objectives.GetObjectiveState(objective), ObjectiveState::Completed);
}

}  // namespace
}  // namespace game::testing

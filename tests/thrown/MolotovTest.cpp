// The molotov: burning shards counted in one tally however they go, the cap that stops a new bottle
// making shards while ten burn, and the fire loop that plays while bottles or shards are in play.
#include <functional>

#include "game/toolkit/AudioRepeatScript.h"
#include "game/weapons/thrown/MolotovShardWeaponScript.h"
#include "game/weapons/thrown/MolotovWeaponManager.h"
#include "game/weapons/thrown/MolotovWeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

// The tests make bottles through the real molotov manager, break them against a wall by hand, and
// follow two things: the static tally of burning shards and the manager's loopPlaying flag.
// Bottle() makes and starts a bottle, and Break() shatters it and hands back refs to its shards.
// Since shards from earlier bottles may still burn, most checks compare the tally with a value
// read beforehand. Waits of ten seconds outlast the shards and bring the tally back to zero.
class MolotovTest : public ThrownFixture {
protected:
    void SetUp() override {
        ThrownFixture::SetUp();
        handler_->SelectWeapon(WeaponID::Molotov);
        // The manager is read only after a step has followed the selection.
        Step();
        manager_ = dynamic_cast<MolotovWeaponManager*>(handler_->currentWeaponManager.Get());
        // A fatal failure in SetUp keeps the test body from running with a null manager.
        ASSERT_NE(manager_, nullptr);
        // Far from every bottle, it serves only as the object named in the contacts that Break()
        // passes in.
        wall_ = &Wall(-20.0f, -20.0f);
    }
    /// A molotov from the manager, well away from the others, started.
    MolotovWeaponScript& Bottle() {
        // Bottles stand at x = 3, 6, 9 and so on, so neighbours do not touch.
        x_ += 3.0f;
        const Vector3 at{x_, 3.0f, -0.54f};
        auto* bottle = dynamic_cast<MolotovWeaponScript*>(manager_->CreateWeapon(nullptr, at, at, 0.0f, TouchType::Ended));
        EXPECT_NE(bottle, nullptr);
        // Keeps the bottle from falling during the step, so that it breaks only when a test says
        // so.
        bottle->GetComponent<engine::Rigidbody>()->isKinematic = true;
        Step();
        return *bottle;
    }
    std::vector<engine::Ref<GameObject>> Break(MolotovWeaponScript& bottle) {
        // The refs are copied before the hit because the bottle, and its own list with it, goes
        // when it breaks.
        std::vector<engine::Ref<GameObject>> shards(bottle.shards.begin(), bottle.shards.end());
        bottle.OnCollisionEnter(Hit(*wall_, 10.0f));
        FlushFrame();
        return shards;
    }
    static int Burning() { return MolotovShardWeaponScript::BurningShardCount(); }
    MolotovWeaponManager* manager_ = nullptr;
    GameObject* wall_ = nullptr;
    float x_ = 0.0f;
};

TEST_F(MolotovTest, ABreakingBottleSetsItsShardsBurningAndTheLoopWaitsForTheLastFlame) {
    MolotovWeaponScript& bottle = Bottle();
    ASSERT_TRUE(bottle.wickFlame) << "its wick is lit";
    Step();
    EXPECT_TRUE(manager_->loopPlaying);
    const int before = Burning();
    const int shardCount = bottle.shardCount;  // the bottle is gone once it breaks
    const auto shards = Break(bottle);
    EXPECT_EQ(Burning(), before + shardCount);
    for (const auto& shard : shards) {
        ASSERT_TRUE(shard);
        EXPECT_TRUE(shard->GetComponent<MolotovShardWeaponScript>()->flame) << "each shard burns";
    }
    Step(2);
    EXPECT_TRUE(manager_->loopPlaying) << "shards still burn";
    Wait(10.0f);  // past the shards' lifetime
    EXPECT_EQ(Burning(), 0);
    EXPECT_FALSE(manager_->loopPlaying);
}

TEST_F(MolotovTest, TheBurningTallyFallsHoweverAShardGoes) {
    struct Case {
        const char* how;
        std::function<void(MolotovTest&, GameObject&)> remove;
    };
    // The last way destroys only the parent and calls nothing on the shard, so the tally has to
    // fall through the shard's own destruction and not just through DestroyWeapon.
    const Case cases[] = {
        {"its own end", [](MolotovTest&, GameObject& s) { s.GetComponent<MolotovShardWeaponScript>()->DestroyWeapon(); }},
        {"plain destruction", [](MolotovTest&, GameObject& s) { engine::Object::Destroy(&s); }},
        {"its parent (the stage or a boss part)", [](MolotovTest& t, GameObject& s) {
             GameObject& parent = t.NewObject("Parent");
             s.transform().SetParent(&parent.transform(), true);
             engine::Object::Destroy(&parent);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        // Read anew in each round, as the shards left over from the round before are still
        // burning.
        const int before = Burning();
        const auto shards = Break(Bottle());
        ASSERT_FALSE(shards.empty());
        ASSERT_TRUE(shards.front());
        c.remove(*this, *shards.front());
        Step();
        // All of this bottle's shards burn except the one removed: with four shards the tally
        // would stand at before + 3.
        EXPECT_EQ(Burning(), before + static_cast<int>(shards.size()) - 1);
    }
    Wait(10.0f);
    EXPECT_EQ(Burning(), 0) << "never stuck above the shards in play";
}

TEST_F(MolotovTest, WhileTenBurnANewBottleBreaksWithoutShards) {
    while (Burning() < 10) Break(Bottle());
    const int burning = Burning();
    MolotovWeaponScript& capped = Bottle();
    // The cap shows as soon as the bottle has started, before it breaks: it holds no shards at
    // all.
    EXPECT_EQ(capped.shardCount, 0);
    EXPECT_TRUE(capped.shards.empty());
    const engine::Ref<GameObject> object = &capped.gameObject();
    Break(capped);
    EXPECT_FALSE(object) << "it still breaks";
    EXPECT_EQ(Burning(), burning);
    // Once they have burnt out, bottles make shards again.
    Wait(10.0f);
    // The tally has dropped below the cap by now, so a new bottle gets its shards again.
    EXPECT_GT(Bottle().shardCount, 0);
}

TEST_F(MolotovTest, WithoutBloodNoShardBurnsAndTheLoopStopsWithTheLastBottle) {
    // Set before the bottle is made, so it holds both when the bottle starts and when it breaks.
    model_->serverVars().unrealisticMode = true;
    MolotovWeaponScript& bottle = Bottle();
    Step();
    // The unbroken bottle alone keeps the loop going; once it breaks there are no flames to carry
    // the loop on.
    EXPECT_TRUE(manager_->loopPlaying);
    Break(bottle);
    EXPECT_EQ(Burning(), 0);
    Step(2);
    EXPECT_FALSE(manager_->loopPlaying);
}

}  // namespace
}  // namespace game::testing

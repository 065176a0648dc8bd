// The sand bucket and its piles, and the thrown sand.
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/playground/PlaygroundBucketScript.h"
#include "game/stages/playground/PlaygroundSandScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/weapons/thrown/SandPileWeaponScript.h"
#include "tests/stages/PlaygroundFixture.h"

namespace game::testing {
namespace {

// Checks the chain from bucket to pile to thrown sand to the boss's eyes. Taps on the bucket
// create piles in its spots; a pile is then used by swipes or by bodies entering its trigger, and
// a strong enough use throws a sand weapon that can blind the boss. Most hits are delivered by
// calling OnTriggerEnter directly with a prepared moving body, so speed and timing are exact; the
// drag test lets the physics find the hit. Piles exist only once the spots are filled, so tests
// that use them call FillSpots first.
class PlaygroundSand : public PlaygroundFixture {
protected:
    // Dereferenced without a check, so the stage must have spawned with its bucket.
    PlaygroundBucketScript& Bucket() { return *Prop<PlaygroundBucketScript>(); }
    /// The bucket tapped until every spot holds a pile (five taps from the far end).
    void FillSpots() {
        // The first tap only moves the bucket off the far end; the other four leave a pile each.
        for (int i = 0; i < 5; ++i) Tap(Bucket());
        Step();
    }
    // SPOT must be 0 to 3 and must hold a living pile, as neither is checked here.
    PlaygroundSandScript& Pile(int spot) { return *Bucket().piles[static_cast<std::size_t>(spot)]->GetComponent<PlaygroundSandScript>(); }
    /// A body moving at VELOCITY, as the piles' trigger sees it.
    engine::Collider& Mover(const char* name, const engine::Vector3& velocity) {
        // The velocity is set after the step, so the body has not moved or slowed when the caller
        // hands its collider to a pile. Gravity is off for the same reason: a pile compares the
        // squared speed with a limit, and a fall would add to it.
        engine::GameObject& go = MakeBox(name, 5.0f, 5.0f);
        auto* rb = go.AddComponent<engine::Rigidbody>();
        rb->useGravity = false;
        Step();
        rb->SetVelocity(velocity);
        return *go.GetComponent<engine::Collider>();
    }
};

TEST_F(PlaygroundSand, FiveTapsFillTheFourSpotsAndSendTheBucketToTheFarEnd) {
    ASSERT_NE(Prop<PlaygroundBucketScript>(), nullptr);
    Show(ObjectiveID::FillSandSpots);
    EXPECT_TRUE(Bucket().isAtFarEnd);
    Tap(Bucket());
    EXPECT_EQ(Bucket().pilesMade, 0) << "from the far end the first tap only moves it";
    EXPECT_FALSE(Bucket().isAtFarEnd);
    // Three more taps give three piles, one short of the objective; the next tap fills the last
    // spot and sends the bucket back.
    for (int i = 0; i < 3; ++i) Tap(Bucket());
    EXPECT_EQ(Bucket().pilesMade, 3);
    EXPECT_FALSE(Completed(ObjectiveID::FillSandSpots));
    Tap(Bucket());
    EXPECT_EQ(Bucket().pilesMade, 4);
    EXPECT_FALSE(Bucket().CanCreateMorePiles());
    EXPECT_TRUE(Bucket().isAtFarEnd);
    EXPECT_NEAR(Bucket().transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_TRUE(Completed(ObjectiveID::FillSandSpots));
    for (int spot = 0; spot < PlaygroundBucketScript::kSpots; ++spot) {
        const engine::Vector3 want = PlaygroundBucketScript::kSpotPositions[static_cast<std::size_t>(spot)];
        const engine::Vector3 got = Bucket().piles[static_cast<std::size_t>(spot)]->transform().localPosition();
        EXPECT_NEAR(got.x, want.x, 1e-5f);
        EXPECT_NEAR(got.z, want.z + 0.1f, 1e-5f) << "just behind the bucket";
    }
}

TEST_F(PlaygroundSand, ABucketWhoseOnlyFreeSpotIsItsOwnStaysPutInsteadOfDrawingForever) {
    FillSpots();
    // With all spots filled the bucket rests at the far end but still counts one slot as its own,
    // and that is the one freed here.
    const int own = Bucket().currentSlot;
    engine::Object::Destroy(Bucket().piles[static_cast<std::size_t>(own)].Get());  // used up while it rests
    Step();
    EXPECT_TRUE(Bucket().CanCreateMorePiles());
    // -1 means there is no spot to move to, although CanCreateMorePiles is true: the free spot is
    // the one the bucket already occupies. A draw repeated until it found a different spot would
    // never end.
    EXPECT_EQ(Bucket().DrawFreeSpot(), -1);
    const engine::Vector3 before = Bucket().transform().localPosition();
    Tap(Bucket());  // returns: no endless draw
    EXPECT_TRUE(Bucket().isAtFarEnd);
    EXPECT_NEAR((Bucket().transform().localPosition() - before).magnitude(), 0.0f, 1e-6f);
    // The modulo keeps the neighbour in range: from slot 3 it gives (3 + 1) % 4 = 0.
    const int other = (own + 1) % PlaygroundBucketScript::kSpots;
    engine::Object::Destroy(Bucket().piles[static_cast<std::size_t>(other)].Get());
    Step();
    Tap(Bucket());
    EXPECT_EQ(Bucket().currentSlot, other) << "a second free spot lets it leave again";
}

TEST_F(PlaygroundSand, ThePuffFollowsTheStrengthAndOnlyAStrongUseThrowsSand) {
    FillSpots();
    struct Case {
        float strength;
        bool throws;
    };
    PlaygroundSandScript& pile = Pile(0);
    // sandThrown is static and shared by all piles, so it may not start at zero; the test compares
    // differences.
    const int thrownBefore = PlaygroundSandScript::sandThrown;
    int thrown = 0;
    // 0.94 and 0.95 sit on either side of the limit, which is inclusive.
    for (const Case c : {Case{0.3f, false}, Case{0.94f, false}, Case{0.95f, true}, Case{1.0f, true}}) {
        pile.DoSandPS({0.0f, 1.0f}, c.strength);
        thrown += c.throws ? 1 : 0;
        EXPECT_EQ(PlaygroundSandScript::sandThrown - thrownBefore, thrown) << c.strength;
    }
    // Weak puffs wear the pile down as much as throws do: two of each make four uses, and the
    // sprite follows the count.
    EXPECT_EQ(pile.useCount, 4);
    EXPECT_EQ(pile.GetComponent<engine::SpriteRenderer>()->spriteName(), "SandPile4");
    // Taken before the fifth use, because the pile reference must not be touched once the object
    // is destroyed; this reference turns false instead.
    const engine::Ref<engine::GameObject> pileObject = &pile.gameObject();
    pile.DoSandPS({0.0f, 1.0f}, 0.1f);
    Step();
    EXPECT_FALSE(pileObject) << "gone at its fifth use";
}

TEST_F(PlaygroundSand, ASwipeMarksTheNextThrownSandEvenWhenAHitThrowsIt) {
    FillSpots();
    PlaygroundSandScript& pile = Pile(1);
    pile.SwipeAction({1.0f, 0.0f}, 0.5f);  // only a puff; the mark waits
    EXPECT_TRUE(pile.wasSwiped);
    StepSeconds(0.3f);
    pile.OnTriggerEnter(Mover("Rock", {0.0f, 7.0f, 0.0f}));  // v2 49: strength 1.2
    EXPECT_FALSE(pile.wasSwiped) << "taken by the thrown sand";
    std::vector<SandPileWeaponScript*> sand;
    for (auto* weapon : scene_->FindObjectsOfType<SandPileWeaponScript>()) sand.push_back(weapon);
    ASSERT_EQ(sand.size(), 1u);
    // The mark has moved from the pile to the sand it threw, which is what later lets a hit in the
    // eyes count.
    EXPECT_TRUE(sand.front()->countsForObjective);
}

TEST_F(PlaygroundSand, HitsCountAboveTwentyOutsideTheCooldownAndAllFourWithTheNamedObjectComplete) {
    FillSpots();
    Show(ObjectiveID::HitAllSandPiles);
    PlaygroundSandScript& first = Pile(0);
    // The limit of 20 is on the squared speed and is exclusive, hence the square root.
    first.OnTriggerEnter(Mover("Slow", {0.0f, std::sqrt(20.0f), 0.0f}));  // exactly 20
    EXPECT_EQ(first.useCount, 0);
    // Speed 5 gives 25, above the limit of 20.
    engine::Collider& fast = Mover("Fast", {5.0f, 0.0f, 0.0f});
    // One body may hit several piles in a row, since the cool-down belongs to the pile and not to
    // the body. The repeat on the first pile below is therefore ignored and its count stays at 1.
    for (int spot = 0; spot < 3; ++spot) Pile(spot).OnTriggerEnter(fast);
    first.OnTriggerEnter(fast);  // inside its cool-down
    EXPECT_EQ(first.useCount, 1);
    Step();
    EXPECT_FALSE(Completed(ObjectiveID::HitAllSandPiles)) << "three piles hit";
    // The fourth hit comes from a body bearing the name the pile looks for, which supplies both
    // missing conditions at once.
    Pile(3).OnTriggerEnter(Mover(Pile(3).namedObject.c_str(), {5.0f, 0.0f, 0.0f}));
    Step();
    EXPECT_TRUE(Completed(ObjectiveID::HitAllSandPiles));
}

TEST_F(PlaygroundSand, AllFourHitWithoutTheNamedObjectOrHalfASecondApartDoNotComplete) {
    FillSpots();
    Show(ObjectiveID::HitAllSandPiles);
    engine::Collider& fast = Mover("Fast", {5.0f, 0.0f, 0.0f});
    // All four piles are hit together, but by a body with another name.
    for (int spot = 0; spot < 4; ++spot) Pile(spot).OnTriggerEnter(fast);
    Step();
    EXPECT_FALSE(Completed(ObjectiveID::HitAllSandPiles));
    Pile(0).OnTriggerEnter(Mover(Pile(0).namedObject.c_str(), {5.0f, 0.0f, 0.0f}));
    StepSeconds(0.6f);  // the first hits are forgotten by now
    for (int spot = 1; spot < 4; ++spot) Pile(spot).OnTriggerEnter(fast);
    Step();
    EXPECT_FALSE(Completed(ObjectiveID::HitAllSandPiles));
}

// A body a finger drags through a pile is what hits it: the drag's handle, just ahead of the body,
// must not take the hit (and the cool-down that follows) for itself.
TEST_F(PlaygroundSand, ABodyDraggedThroughAPileHitsItItself) {
    FillSpots();
    Show(ObjectiveID::HitAllSandPiles);
    PlaygroundSandScript& pile = Pile(0);
    const engine::Vector3 pos = pile.transform().position();
    const engine::Vector3 at{pos.x, pos.y + 0.15f, pos.z};  // clear of the floor, inside the pile
    // The body carries the name the pile looks for, so hitByNamedObject can tell its hit from one
    // by the drag's handle.
    engine::GameObject& torso = MakeBox(pile.namedObject.c_str(), at.x - 0.6f, at.y);
    torso.AddComponent<engine::Rigidbody>()->useGravity = false;
    auto* drag = torso.AddComponent<DraggableObject>();
    Step();
    drag->touchBegan(Screen(at.x - 0.6f, at.y));
    Step();
    for (int i = 1; i <= 10; ++i) {
        // Moves 0.15 a step from 0.6 left of the pile: the finger is at its centre on the fourth
        // step (-0.6 + 4 * 0.15 = 0) and 0.9 beyond it on the tenth. Small steps let the trigger
        // see the body pass.
        drag->touchMoved(Screen(at.x - 0.6f + 0.15f * static_cast<float>(i), at.y));
        Step();
    }
    EXPECT_EQ(pile.useCount, 1);
    EXPECT_TRUE(pile.hitByNamedObject) << "the pile's hit is the dragged body's";
    drag->touchEnded(Screen(at.x + 0.9f, at.y));
}

TEST_F(PlaygroundSand, ThrownSandBlindsOnlyTheHeadOnceAndCountsOnlyWhenMarked) {
    BossScript& boss = MakeBoss();
    Show(ObjectiveID::SandInEyes);
    engine::GameObject* prefab = engine::Resources::LoadPrefab("prefabs/stages/playground/SandThrow");
    ASSERT_NE(prefab, nullptr);
    auto* unmarked = engine::Object::Instantiate(prefab)->GetComponent<SandPileWeaponScript>();
    Step();
    const float hp = boss.currentHP;
    // A body hit must leave the sand unspent, since the same sand is used on the head next.
    unmarked->OnTriggerEnter(*boss.body->GetComponent<engine::Collider>());
    EXPECT_FALSE(unmarked->hasCollided) << "the body does nothing";
    unmarked->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    EXPECT_TRUE(unmarked->hasCollided);
    EXPECT_FALSE(Completed(ObjectiveID::SandInEyes));
    // A fresh instance is needed because the first has already collided. The two differ only in
    // countsForObjective, so the completed objective is due to that mark.
    auto* marked = engine::Object::Instantiate(prefab)->GetComponent<SandPileWeaponScript>();
    marked->countsForObjective = true;
    Step();
    marked->OnTriggerEnter(*boss.head->GetComponent<engine::Collider>());
    EXPECT_TRUE(Completed(ObjectiveID::SandInEyes));
    EXPECT_FLOAT_EQ(boss.currentHP, hp) << "sand does no damage";
}

}  // namespace
}  // namespace game::testing

// The skeleton hand: its rise in two steps (palm and first finger only in the upper half), the
// shown time and the descent; a tap while up fires each finger once along its turn, a tap while
// rising nothing; without a projectile a tap changes nothing, and a finger whose shot cannot be
// made is skipped.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/haunted_house/HauntedHouseCryptFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class CryptSkeletonHand : public HauntedHouseCryptFixture {
protected:
    static float Alpha(const engine::Ref<engine::GameObject>& object) { return object->GetComponent<engine::SpriteRenderer>()->color.a; }
    static bool ColliderOn(const HauntedHouseSkeletonHandScript& hand) { return hand.GetComponent<engine::Collider>()->enabled; }
};

TEST_F(CryptSkeletonHand, RisesInTwoHalvesStaysUpItsShownTimeAndSinksBack) {
    HauntedHouseSkeletonHandScript& hand = SkeletonHand(1.0f, 3.0f);
    Step();
    EXPECT_TRUE(hand.isDown);
    EXPECT_FALSE(ColliderOn(hand));
    const float ground = hand.transform().position().y;

    StepSeconds(1.1f);  // in the lower half of the rise
    EXPECT_TRUE(hand.isDown);
    EXPECT_FALSE(ColliderOn(hand));
    EXPECT_EQ(Alpha(hand.fingers[0]), 0.0f) << "the first finger waits for the upper half";
    EXPECT_EQ(Alpha(hand.fingers[1]), 1.0f);
    EXPECT_EQ(Alpha(hand.palmSprite), 0.0f);

    StepSeconds(0.4f);  // up
    EXPECT_FALSE(hand.isDown);
    EXPECT_TRUE(ColliderOn(hand));
    EXPECT_NEAR(hand.transform().position().y, ground + hand.riseHeight, 1e-3f);
    for (const auto& finger : hand.fingers) EXPECT_EQ(Alpha(finger), 1.0f);
    EXPECT_EQ(Alpha(hand.palmSprite), 1.0f);

    StepSeconds(2.8f);
    EXPECT_FALSE(hand.isDown) << "up for its shown time";
    StepSeconds(0.3f);
    EXPECT_TRUE(hand.isDown);
    EXPECT_FALSE(ColliderOn(hand));
    StepSeconds(0.5f);
    EXPECT_NEAR(hand.transform().position().y, ground, 1e-3f);
    for (const auto& finger : hand.fingers) EXPECT_EQ(Alpha(finger), 0.0f);
    EXPECT_EQ(Alpha(hand.palmSprite), 0.0f);
}

TEST_F(CryptSkeletonHand, ATapWhileUpFiresEachFingerOnceAlongItsTurnThenNothingUntilTheNextRise) {
    HauntedHouseSkeletonHandScript& hand = SkeletonHand(1.0f, 10.0f);
    Step();
    StepSeconds(1.1f);
    Tap(hand);
    EXPECT_TRUE(Arrows().empty()) << "a tap while rising does nothing";

    StepSeconds(0.4f);
    ASSERT_FALSE(hand.isDown);
    std::vector<Vector3> from, way;
    for (const auto& finger : hand.fingers) {
        from.push_back(finger->transform().position());
        way.push_back(finger->transform().rotation() * Vector3::up);
    }
    Tap(hand);
    Tap(hand);  // the same frame: the fingers are spent
    std::vector<engine::Ref<ArrowWeaponScript>> shots;
    for (ArrowWeaponScript* arrow : Arrows()) shots.emplace_back(arrow);
    ASSERT_EQ(shots.size(), hand.fingers.size());
    EXPECT_EQ(hauntedhouse::cryptTally.fingersFired, 3);
    EXPECT_EQ(PropHits("SkeletonHand"), 1) << "one volley, counted under the report's name";
    Step();
    for (std::size_t i = 0; i < shots.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Alpha(hand.fingers[i]), 0.0f);
        ASSERT_TRUE(shots[i]);
        const Vector3 at = shots[i]->transform().position();
        const Vector3 v = shots[i]->GetComponent<engine::Rigidbody>()->velocity();
        ASSERT_GT(v.magnitude(), 1.0f);
        EXPECT_NEAR(Vector3::Dot(v.normalized(), way[i]), 1.0f, 1e-3f) << "along the finger";
        EXPECT_NEAR(at.x, from[i].x, 0.2f);
    }
    EXPECT_TRUE(hand.isDown) << "the hand sinks at once";
    EXPECT_FALSE(ColliderOn(hand));
    Tap(hand);
    EXPECT_EQ(Arrows().size(), shots.size());

    // Still hidden while it sinks; shown again when it rises; then it fires again.
    StepSeconds(0.3f);
    EXPECT_EQ(Alpha(hand.fingers[1]), 0.0f);
    StepSeconds(1.5f);
    ASSERT_FALSE(hand.isDown);
    EXPECT_EQ(Alpha(hand.fingers[1]), 1.0f);
    Tap(hand);
    EXPECT_EQ(hauntedhouse::cryptTally.fingersFired, 6);
}

TEST_F(CryptSkeletonHand, WithoutAProjectileATapLeavesTheHandUp) {
    HauntedHouseSkeletonHandScript& hand = SkeletonHand(0.5f, 10.0f);
    hand.fingerProjectilePrefab = nullptr;
    StepSeconds(1.0f);
    ASSERT_FALSE(hand.isDown);
    const float left = hand.shownTimer;
    Tap(hand);
    Step();
    EXPECT_FALSE(hand.isDown);
    EXPECT_NEAR(hand.shownTimer, left - kStep, 1e-4f);
    for (const auto& finger : hand.fingers) EXPECT_EQ(Alpha(finger), 1.0f);
}

// Taps the hand from its OnDestroy: the shot's source object is then being freed in the same
// flush, and no copy of it can be made.
class TapsHandWhenFreed : public engine::Behaviour {
    BRAKKEL_COMPONENT(TapsHandWhenFreed, engine::Behaviour)
public:
    engine::Ref<HauntedHouseSkeletonHandScript> hand;
    void OnDestroy() override {
        if (HauntedHouseSkeletonHandScript* h = hand.Get()) h->ClickAction({}, {});
    }
};

TEST_F(CryptSkeletonHand, AFingerWhoseShotCannotBeMadeIsSkippedAndStaysShown) {
    HauntedHouseSkeletonHandScript& hand = SkeletonHand(0.5f, 10.0f);
    StepSeconds(1.0f);
    ASSERT_FALSE(hand.isDown);
    engine::GameObject& source = scene_->CreateGameObject("FreedSource");
    source.AddComponent<TapsHandWhenFreed>()->hand = &hand;
    Step();
    hand.fingerProjectilePrefab = &source;
    engine::Object::Destroy(source);
    Step(2);
    EXPECT_TRUE(Arrows().empty());
    EXPECT_EQ(hauntedhouse::cryptTally.fingersFired, 0);
    EXPECT_EQ(PropHits("SkeletonHand"), 0) << "nothing fired, nothing counted";
    for (const auto& finger : hand.fingers) EXPECT_EQ(Alpha(finger), 1.0f);

    // A projectile without an arrow or a body is still fired, only not pushed.
    engine::GameObject& bare = scene_->CreatePrefab("BareShot");
    bare.AddComponent<WeaponScript>();
    StepSeconds(2.0f);
    ASSERT_FALSE(hand.isDown);
    hand.fingerProjectilePrefab = &bare;
    Tap(hand);
    EXPECT_EQ(hauntedhouse::cryptTally.fingersFired, 3);
}

}  // namespace
}  // namespace game::testing

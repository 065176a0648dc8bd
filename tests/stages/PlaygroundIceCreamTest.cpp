// The ice-cream sequence: the pylon's swipe, the truck's route and arrival, the coin slot, the
// cone's count and the manager that outlives its last ice cream.
#include "game/boss/BossScript.h"
#include "game/stages/playground/PlaygroundIceCreamConeScript.h"
#include "game/stages/playground/PlaygroundIceCreamSignScript.h"
#include "game/stages/playground/PlaygroundIceCreamWeaponManager.h"
#include "game/stages/playground/PlaygroundPylonScript.h"
#include "game/stages/playground/PlaygroundTruckInsertCoinScript.h"
#include "game/stages/playground/PlaygroundTruckScript.h"
#include "game/stages/playground/WaypointMovingScript.h"
#include "tests/stages/PlaygroundFixture.h"

namespace game::testing {
namespace {

// Drives the ice-cream sequence by calling the props' own actions and stepping the scene, then
// reading the state they leave. Control passes from the swiped pylon to the truck, and from the
// coin slot to the truck's cone, which hands out ice creams through a weapon manager. Purchases do
// not depend on the truck having arrived, so the coin tests skip the pylon altogether. The props
// share the player's coins and the objective states held by the model, which is why a test sets
// those before it acts. The last test builds its own mover and leaves the playground's truck
// alone.
class PlaygroundIceCream : public PlaygroundFixture {};

TEST_F(PlaygroundIceCream, OnlyAStrictlyUpwardSwipeLiftsThePylon) {
    struct Case {
        engine::Vector2 direction;
        bool lifts;
    };
    // The pairs 0.69/0.72 and 0.7/0.714 bracket the limit closely. In both, the upward part is
    // larger than the sideways part, yet the second is refused, so merely being more up than
    // sideways is not enough. Each sideways sign is tried, as a limit tested without the absolute
    // value would let one side through.
    for (const Case c : {Case{{0.0f, 1.0f}, true}, Case{{0.69f, 0.72f}, true}, Case{{-0.69f, 0.72f}, true},
                         Case{{0.7f, 0.714f}, false}, Case{{-0.7f, 0.714f}, false}, Case{{1.0f, 0.0f}, false},
                         Case{{0.0f, -1.0f}, false}}) {
        EXPECT_EQ(PlaygroundPylonScript::IsLiftingSwipe(c.direction), c.lifts) << c.direction.x << ", " << c.direction.y;
    }
}

TEST_F(PlaygroundIceCream, TheSwipedPylonSendsTheTruckWhichShowsItsSignOnArrival) {
    auto* pylon = Prop<PlaygroundPylonScript>();
    auto* truck = Prop<PlaygroundTruckScript>();
    ASSERT_NE(pylon, nullptr);
    ASSERT_NE(truck, nullptr);
    ASSERT_TRUE(truck->signObject);
    Show(ObjectiveID::SwipePylon);
    // Locked at first, so that the change to Unlocked further down can only come from the
    // completed swipe.
    Show(ObjectiveID::BuyIceCream, ObjectiveState::Locked);
    const float pylonY = pylon->transform().position().y;
    pylon->SwipeAction({1.0f, 0.0f}, 1.0f);  // sideways: nothing
    EXPECT_FALSE(Completed(ObjectiveID::SwipePylon));
    // A tenth of the strength of the refused swipe: direction decides, strength does not.
    pylon->SwipeAction({0.2f, 0.98f}, 0.1f);  // weak but upward
    EXPECT_TRUE(Completed(ObjectiveID::SwipePylon));
    EXPECT_EQ(State(ObjectiveID::BuyIceCream), ObjectiveState::Unlocked);
    StepSeconds(1.0f);
    EXPECT_NEAR(pylon->transform().position().y, pylonY + 2.0f, 1e-3f) << "risen out of the way";
    EXPECT_FALSE(truck->hasArrived);
    // Five seconds have passed since the swipe by the end of this wait; after the first one the
    // pylon has risen but the truck is still on its way.
    StepSeconds(4.0f);
    EXPECT_TRUE(truck->hasArrived);
    const auto& route = truck->mover->waypoints;
    EXPECT_NEAR(truck->transform().position().x, route.back()->position().x, 1e-3f);
    EXPECT_NEAR(truck->signObject->transform().localPosition().y, PlaygroundTruckScript::signPosition.y, 1e-5f);
    EXPECT_NEAR(truck->signObject->transform().localScale().x, 0.9f, 1e-3f) << "the pulse leaves it small";
}

TEST_F(PlaygroundIceCream, ACoinBuysTheConeOnlyAboveThePriceAndCompletesTheFollowUp) {
    BossScript& boss = MakeBoss();
    auto* slot = Prop<PlaygroundTruckInsertCoinScript>();
    auto* truck = Prop<PlaygroundTruckScript>();
    ASSERT_NE(slot, nullptr);
    auto* cone = truck->coneObject->GetComponent<PlaygroundIceCreamConeScript>();
    ASSERT_NE(cone, nullptr);
    // The price has to be exceeded, not met: with coins equal to coinPrice nothing is taken, the
    // boss laughs and the cone gets no manager.
    model_->playerInfo().SetCoins(slot->coinPrice);
    slot->InsertCoinAction();
    EXPECT_FLOAT_EQ(model_->playerInfo().coins, slot->coinPrice) << "exactly the price is refused";
    EXPECT_EQ(boss.currentExpression, BossExpression::Laughing);
    EXPECT_FALSE(cone->manager);
    Show(ObjectiveID::BuyIceCream);
    // One coin over the price is the smallest whole surplus that buys; the price is deducted and 1
    // remains.
    model_->playerInfo().SetCoins(slot->coinPrice + 1.0f);
    slot->InsertCoinAction();  // the truck has not even set off
    EXPECT_FLOAT_EQ(model_->playerInfo().coins, 1.0f);
    EXPECT_TRUE(Completed(ObjectiveID::BuyIceCream));
    EXPECT_NEAR(cone->transform().localPosition().x, PlaygroundIceCreamConeScript::conePosition.x, 1e-5f);
    ASSERT_TRUE(cone->manager);
    EXPECT_NE(dynamic_cast<PlaygroundIceCreamWeaponManager*>(cone->manager.Get()), nullptr);
}

TEST_F(PlaygroundIceCream, EachLiftedFingerCountsOneConeAndTheLimitUsesItUpUntilTheNextCoin) {
    auto* slot = Prop<PlaygroundTruckInsertCoinScript>();
    auto* cone = Prop<PlaygroundTruckScript>()->coneObject->GetComponent<PlaygroundIceCreamConeScript>();
    Tap(*cone);  // before any purchase: ignored
    EXPECT_EQ(cone->conesGiven, 0);
    model_->playerInfo().SetCoins(1000.0f);
    slot->InsertCoinAction();
    Step();
    // A separate reference, so that the manager's survival can be checked later without going
    // through the cone, which might by then point at another one.
    const engine::Ref<BananaWeaponManager> manager = cone->manager;
    ASSERT_TRUE(manager);
    const engine::Vector3 at = cone->transform().position();
    cone->TouchAction(&cone->gameObject(), at, at, TouchType::Began);
    // The cone is hidden by moving it far off along x, not by deactivating it, so its position
    // tells whether it is on offer.
    EXPECT_GT(cone->transform().localPosition().x, 999.0f) << "away while the finger is down";
    cone->TouchAction(&cone->gameObject(), at, at + engine::Vector3{0.0f, 0.3f, 0.0f}, TouchType::Ended);
    EXPECT_EQ(cone->conesGiven, 1);
    EXPECT_NEAR(cone->transform().localPosition().x, PlaygroundIceCreamConeScript::conePosition.x, 1e-5f);
    // Starts at 1 because the drag above already counted one cone; the last pass therefore lands
    // exactly on coneLimit. The steps between taps give the cone time to be ready again.
    for (int i = 1; i < cone->coneLimit; ++i) {
        Step(5);
        Tap(*cone);
    }
    EXPECT_EQ(cone->conesGiven, cone->coneLimit);
    EXPECT_TRUE(cone->isUsedUp);
    EXPECT_GT(cone->transform().localPosition().x, 999.0f);
    StepSeconds(25.0f);  // every ice cream has run out its lifetime
    EXPECT_TRUE(manager) << "the manager outlives its last ice cream";
    EXPECT_EQ(manager->GetWeaponCount(), 0);
    // The coin resets both the count and the used-up mark, while the manager has no weapons left
    // but still exists.
    slot->InsertCoinAction();
    EXPECT_EQ(cone->manager.Get(), manager.Get()) << "a new coin reselects the same manager";
    EXPECT_FALSE(cone->isUsedUp);
    EXPECT_EQ(cone->conesGiven, 0);
}

TEST_F(PlaygroundIceCream, AOneWaypointRouteArrivesAtOnceAndAnIndexBeyondTheRouteIsZero) {
    engine::GameObject& go = scene_->CreateGameObject("Cart");
    auto* mover = go.AddComponent<WaypointMovingScript>();
    engine::GameObject& only = scene_->CreateGameObject("Only");
    only.transform().SetPosition({0.5f, 0.2f, 0.0f});
    mover->waypoints = {&only.transform()};
    int arrivals = 0;
    // Counts calls, so a route that reported its arrival twice would fail as well as one that
    // never did.
    mover->reachedDestinationDelegate.Subscribe(go, [&arrivals] { ++arrivals; });
    Step();
    EXPECT_NEAR(go.transform().position().x, 0.5f, 1e-5f) << "placed at the first waypoint";
    mover->StartMoving();
    Step();
    EXPECT_EQ(arrivals, 1);
    // The route has one entry, so index 3 lies past its end and must give zero instead of reading
    // out of range.
    EXPECT_EQ(mover->GetWayPoint(3), engine::Vector3::zero);
}

}  // namespace
}  // namespace game::testing

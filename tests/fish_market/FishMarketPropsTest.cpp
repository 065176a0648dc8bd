// The fish market's crate and coffee stand: where the crate stands on each screen shape, its
// lid and the fish it tosses now and then, the cup swiped off its stand that breaks at its first
// contact and hurts only a boss who is up, and the stand's return.
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/stages/fishmarket/FishMarketCoffeeCupScript.h"
#include "game/stages/fishmarket/FishMarketCoffeeManagerScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/fishmarket/FishMarketCrateScript.h"
#include "tests/fish_market/FishMarketFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

using engine::Vector3;

class FishMarketProps : public FishMarketFixture {
protected:
    FishMarketCrateScript* Crate() const {
        engine::GameObject* crate = Find("Crate");
        return crate != nullptr ? crate->GetComponent<FishMarketCrateScript>() : nullptr;
    }
    FishMarketCoffeeManagerScript* Stand() const {
        engine::GameObject* stand = Find("CoffeeStand");
        return stand != nullptr ? stand->GetComponent<FishMarketCoffeeManagerScript>() : nullptr;
    }
    template <typename T>
    std::vector<T*> Live() const {
        std::vector<T*> out;
        for (T* found : scene_->FindObjectsOfType<T>()) {
            if (!found->gameObject().IsMarkedForDestroy()) out.push_back(found);
        }
        return out;
    }
    std::vector<engine::GameObject*> LiveNamed(std::string_view prefix) const {
        std::vector<engine::GameObject*> out;
        for (engine::Rigidbody* body : scene_->FindObjectsOfType<engine::Rigidbody>()) {
            if (body->gameObject().name().starts_with(prefix) && !body->gameObject().IsMarkedForDestroy()) out.push_back(&body->gameObject());
        }
        return out;
    }
    /// A cup thrown from AT with velocity V, its stand not involved.
    engine::Ref<engine::GameObject> ThrowCup(const Vector3& at, const Vector3& v) {
        engine::GameObject* made = engine::Object::Instantiate(Stand()->cupPrefab.Get(), at, engine::Quaternion::identity);
        made->GetComponent<engine::Rigidbody>()->AddForce(v, engine::ForceMode::VelocityChange);
        return made;
    }
};

TEST_F(FishMarketProps, TheCrateStandsInsideTheLeftEdgeOfScreensUpTo169AndKeepsItsPlaceOnWiderOnes) {
    struct Case {
        bool fourThree;
        float aspect;
        std::optional<float> x;
    };
    for (const Case c : {Case{true, 4.0f / 3.0f, -1.63f}, Case{false, 1.6f, 0.15f - 1.6f}, Case{false, 16.0f / 9.0f, 0.15f - 16.0f / 9.0f},
                         Case{false, 21.0f / 9.0f, std::nullopt}}) {
        SCOPED_TRACE(c.aspect);
        const std::optional<Vector3> place = FishMarketCrateScript::PlaceFor(c.fourThree, c.aspect);
        ASSERT_EQ(place.has_value(), c.x.has_value());
        if (place) {
            EXPECT_NEAR(place->x, *c.x, 1e-5f);
            EXPECT_FLOAT_EQ(place->y, -0.56f);
        }
    }
    // On the stage: the 16:9 place, and the 4:3 one (the view is as wide, so the same x).
    for (const ScreenLayout layout : {ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        Spawn(StageID::FishMarket, layout);
        ASSERT_NE(Crate(), nullptr);
        EXPECT_NEAR(Crate()->transform().localPosition().x, layout == ScreenLayout::Wide ? 0.15f - 16.0f / 9.0f : -1.63f, 1e-4f);
    }
}

TEST_F(FishMarketProps, EveryFingerWorkedPropIsReachedByABladeSweep) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        StageScript* stage = Spawn(StageID::FishMarket, layout);
        ASSERT_NE(stage, nullptr);
        EXPECT_TRUE(StageReach::Untouched(*stage).empty());
    }
}

TEST_F(FishMarketProps, OnlyOpeningsTossAFishThenNoneForTwentySeconds) {
    FishMarketCrateScript& crate = *Crate();
    auto* open = crate.openSpriteObject->GetComponent<engine::SpriteRenderer>();
    auto* closed = crate.closedSpriteObject->GetComponent<engine::SpriteRenderer>();
    EXPECT_FLOAT_EQ(open->color.a, 0.0f);
    EXPECT_FLOAT_EQ(closed->color.a, 1.0f);
    // Openings until a fish comes (one in five); a closing never tosses one.
    int taps = 0;
    while (fishmarket::tally.crateFish == 0 && taps < 200) {
        const bool wasOpen = crate.isOpen;
        Tap(crate);
        Step();
        ++taps;
        EXPECT_NE(crate.isOpen, wasOpen);
        EXPECT_FLOAT_EQ(open->color.a, crate.isOpen ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(closed->color.a, crate.isOpen ? 0.0f : 1.0f);
        if (fishmarket::tally.crateFish > 0) {
            EXPECT_TRUE(crate.isOpen) << "tossed at an opening";
        }
    }
    ASSERT_EQ(fishmarket::tally.crateFish, 1);
    EXPECT_FALSE(crate.canLaunchFish);
    // The fish flies off toward the boss on the play plane, and is gone within its life.
    const std::vector<engine::GameObject*> fish = LiveNamed("CrateFish");
    ASSERT_EQ(fish.size(), 1u);
    const engine::Ref<engine::GameObject> tossed = fish[0];
    EXPECT_FLOAT_EQ(tossed->GetComponent<engine::Rigidbody>()->velocity().z, 0.0f);
    EXPECT_GT(tossed->GetComponent<engine::Rigidbody>()->velocity().y, 0.0f);
    // However often it opens in the next 20 s, no second fish.
    for (int i = 0; i < 100; ++i) {
        Tap(crate);
        Step(5);
    }
    EXPECT_EQ(fishmarket::tally.crateFish, 1);
    StepSeconds(FishMarketCrateScript::kFishCooldown - 10.0f + 0.1f);
    EXPECT_TRUE(crate.canLaunchFish);
    EXPECT_FALSE(tossed) << "the tossed fish does not lie about for good";
}

TEST_F(FishMarketProps, ASwipeThrowsTheCupAndTheStandComesBackTenSecondsLater) {
    FishMarketCoffeeManagerScript& stand = *Stand();
    const Vector3 home = stand.transform().position();
    stand.SwipeAction({1.0f, 0.0f}, 0.1f);
    EXPECT_TRUE(stand.isTaken);
    EXPECT_FALSE(stand.GetComponent<engine::Collider>()->enabled);
    EXPECT_EQ(stand.transform().position(), stages::kParkingPoint);
    std::vector<FishMarketCoffeeCupScript*> cups = Live<FishMarketCoffeeCupScript>();
    ASSERT_EQ(cups.size(), 1u);
    // Thrown at the boss's depth, at the same speed whatever the swipe's strength.
    EXPECT_NEAR(cups[0]->transform().position().z, boss_->body->transform().position().z, 1e-4f);
    Step();
    EXPECT_NEAR(cups[0]->GetComponent<engine::Rigidbody>()->velocity().x, 5.0f, 0.05f);
    stand.SwipeAction({-1.0f, 0.0f}, 1.0f);  // a second swipe while the cup is out
    EXPECT_EQ(Live<FishMarketCoffeeCupScript>().size(), 1u);
    StepSeconds(stand.respawnDelay - 0.2f);
    EXPECT_TRUE(stand.isTaken);
    StepSeconds(0.3f);
    EXPECT_FALSE(stand.isTaken);
    EXPECT_EQ(stand.transform().position(), home);
    EXPECT_TRUE(stand.GetComponent<engine::Collider>()->enabled);
}

TEST_F(FishMarketProps, ACupBreaksAtItsFirstContactAndHurtsOnlyABossWhoIsUp) {
    struct Case {
        const char* what;
        bool atBoss, knockedOut;
        int hits;
    };
    for (const Case c : {Case{"boss", true, false, 1}, Case{"knocked-out boss", true, true, 0}, Case{"floor", false, false, 0}}) {
        SCOPED_TRACE(c.what);
        fishmarket::tally = {};
        boss_->bossState = c.knockedOut ? BossState::KnockedOut : BossState::Alive;
        const float hp = boss_->currentHP;
        const Vector3 head = boss_->head->transform().position();
        const Vector3 from = c.atBoss ? head + Vector3{0.4f, 0.0f, 0.0f} : Vector3{1.2f, -0.5f, -0.5f};
        const Vector3 v = c.atBoss ? Vector3{-4.0f, 0.0f, 0.0f} : Vector3{0.0f, -4.0f, 0.0f};
        const engine::Ref<engine::GameObject> cup = ThrowCup(from, v);
        StepSeconds(0.5f);
        EXPECT_FALSE(cup) << "broken";
        EXPECT_EQ(LiveNamed("CupShard").size(), 3u);
        EXPECT_EQ(fishmarket::tally.cupHits, c.hits);
        EXPECT_EQ(boss_->currentHP < hp, c.hits > 0);
        StepSeconds(2.1f);
        EXPECT_TRUE(LiveNamed("CupShard").empty()) << "the shards go";
    }
    boss_->bossState = BossState::Alive;
}

TEST_F(FishMarketProps, ACupThatTouchesNothingIsGoneAfterFiveSecondsWithoutBreaking) {
    FishMarketCoffeeManagerScript& stand = *Stand();
    // Swiped straight up in a room without gravity: it leaves through the open top.
    stand.SwipeAction({0.0f, 1.0f}, 0.5f);
    std::vector<FishMarketCoffeeCupScript*> cups = Live<FishMarketCoffeeCupScript>();
    ASSERT_EQ(cups.size(), 1u);
    const engine::Ref<engine::GameObject> cup = &cups[0]->gameObject();
    cup->transform().SetPosition({0.0f, 5.0f, -0.5f});  // above the roof, nothing to meet
    StepSeconds(4.9f);
    EXPECT_TRUE(cup);
    StepSeconds(0.2f);
    EXPECT_FALSE(cup);
    EXPECT_TRUE(LiveNamed("CupShard").empty());
}

}  // namespace
}  // namespace game::testing

// The candy shop: its layouts, the ceiling button's shower, the gumball machine, the shelf and its
// big candy's wear, the gumball's colour, the shop's bombs and Muzzo's visits, Muzzo's moves and
// faces, and the blade sweep over the shop.
#include <algorithm>
#include <set>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/PlaySceneController.h"
#include "game/stages/candy/CandyShopBackgroundCandiesScript.h"
#include "game/stages/candy/CandyShopBallMachineButton.h"
#include "game/stages/candy/CandyShopCandyWeaponScript.h"
#include "game/stages/candy/CandyShopCeilingButtonScript.h"
#include "game/stages/candy/CandyShopGumballBomb.h"
#include "game/stages/candy/CandyShopGumballWeaponScript.h"
#include "game/stages/candy/CandyShopMuzzoHead.h"
#include "game/stages/candy/CandyShopMuzzoScript.h"
#include "game/stages/candy/CandyShopNames.h"
#include "game/stages/candy/CandyShopStageScript.h"
#include "game/toolkit/CameraFollowScript.h"
#include "game/ui/MapStageActions.h"
#include "tests/stages/StageFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Plays the candy shop by tapping its props, feeding hand-made collisions to the big candy and
// stepping time, then reads the props' state and the shared tally of drops, shots, breaks and
// visits. The shelf and its candy form a loop: a tap hands out a candy and empties the shelf, and
// the candy's end fills it again. Muzzo moves between a hidden pose, held still without colliders,
// and a live one moved by physics. The tally is global, so it is cleared before each test and
// again wherever one test counts over several spawns.
class CandyShop : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // Added before the stage is spawned, so that the tween system is already in the scene when
        // the stage's scripts start.
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        candyshop::tally = {};
        stage_ = dynamic_cast<CandyShopStageScript*>(Spawn(StageID::CandyShop));
        ASSERT_TRUE(stage_);
    }
    template <typename T>
    T* Prop() const {
        // Gives the first match under the current stage, or null when there is no stage or no such
        // prop. After a respawn, pointers from earlier calls belong to the old stage.
        return stage_ ? stage_->GetComponentInChildren<T>() : nullptr;
    }
    // Press and release fall on the same point, so the prop sees a tap and not a drag.
    static void Tap(StageObjectScript& prop) {
        const Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }
    template <typename T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (T* item : scene_->FindObjectsOfType<T>()) {
            // A broken weapon can still be found in the scene until the next step. Both marks are
            // checked, so one that has just broken is not counted as present.
            if (!item->isDestroyed && !item->gameObject().IsMarkedForDestroy()) out.push_back(item);
        }
        return out;
    }
    // Only these three fields are filled; a missing rigidbody or collider gives null. A collision
    // handler that comes to need points or velocities would find default values here.
    static engine::Collision ContactWith(engine::GameObject& other) {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.rigidbody = other.GetComponent<engine::Rigidbody>();
        contact.collider = other.GetComponent<engine::Collider>();
        return contact;
    }
    /// The big candy the shelf hands out, or null.
    CandyShopCandyWeaponScript* TakeCandy() {
        // Needs a full shelf to hand out a new candy. With an empty shelf the tap does nothing,
        // and the candy already out, if there is one, is returned in its place.
        Tap(*Prop<CandyShopBackgroundCandiesScript>());
        Step();
        const auto candies = All<CandyShopCandyWeaponScript>();
        return candies.empty() ? nullptr : candies.back();
    }
    /// One contact of CANDY moving at SPEED (its own body's) with OTHER.
    static void Swing(CandyShopCandyWeaponScript& candy, engine::GameObject& other, float speed) {
        // The body moves along x alone, so the strength of the hit, the squared speed, is easy to
        // work out: 3 gives 9 and 10 gives 100.
        candy.GetComponent<engine::Rigidbody>()->SetVelocity({speed, 0.0f, 0.0f});
        // Several swings may follow without a step between them; a cooldown left over from the
        // last one would swallow the next.
        candy.isHitCoolingDown = false;
        candy.OnCollisionEnter(ContactWith(other));
    }

    engine::Ref<CandyShopStageScript> stage_;
};

TEST_F(CandyShop, TheShopEntersFromTheMapAndThe43ScreenLowersItAndStretchesItsCamera) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::CandyShop));
    // The root sinks by 0.297 here while the camera bounds grow by 0.333, so one value cannot be
    // worked out from the other.
    for (const auto& [layout, rootY] : {std::pair{ScreenLayout::Normal, 0.0f}, std::pair{ScreenLayout::Wide, 0.0f},
                                        std::pair{ScreenLayout::FourByThree, -0.297f}}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<CandyShopStageScript*>(Spawn(StageID::CandyShop, layout));
        ASSERT_TRUE(stage_);
        EXPECT_NEAR(stage_->transform().localPosition().y, rootY, 1e-5f);
        const auto* follow = stage_->GetComponent<CameraFollowScript>();
        ASSERT_NE(follow, nullptr);
        const bool tall = layout == ScreenLayout::FourByThree;
        EXPECT_NEAR(follow->minY, tall ? -1.333f : -1.0f, 1e-4f);
        EXPECT_NEAR(follow->maxY, tall ? 1.333f : 1.0f, 1e-4f);
        EXPECT_NE(Prop<CandyShopCeilingButtonScript>(), nullptr);
        EXPECT_NE(Prop<CandyShopBallMachineButton>(), nullptr);
        EXPECT_NE(Prop<CandyShopBackgroundCandiesScript>(), nullptr);
        ASSERT_TRUE(stage_->shopCharacter);
        EXPECT_FALSE(stage_->shopCharacter->isShown);
    }
}

// --- the ceiling button -------------------------------------------------------------------------

TEST_F(CandyShop, TheCeilingButtonRainsFifteenCandiesFromItsPointsInTurnAndRestsTenSeconds) {
    auto* button = Prop<CandyShopCeilingButtonScript>();
    auto* lit = button->GetComponent<engine::Renderer>();
    EXPECT_FALSE(lit->enabled);
    Tap(*button);
    EXPECT_TRUE(lit->enabled);
    // One candy every 0.2 s makes 15 in 3 s. The tally must then stand still at 15 until the next
    // accepted press.
    StepSeconds(3.0f);
    EXPECT_EQ(candyshop::tally.candiesDropped, 15);
    StepSeconds(2.0f);
    // If this tap restarted the rest, the button would stay lit until 15 s and the check at about
    // 11 s would fail.
    Tap(*button);  // 5 s after the first: still lit
    StepSeconds(3.5f);
    EXPECT_EQ(candyshop::tally.showers, 1);
    EXPECT_EQ(candyshop::tally.candiesDropped, 15);
    StepSeconds(2.6f);  // 11 s after the first
    EXPECT_FALSE(lit->enabled);
    Tap(*button);
    StepSeconds(3.0f);
    EXPECT_EQ(candyshop::tally.showers, 2);
    EXPECT_EQ(candyshop::tally.candiesDropped, 30);
}

TEST_F(CandyShop, AShowerTakesTheDropPointsInOrderFromTheFirst) {
    // The first candies of a shower stand at the drop points, in the list's order, before they fall.
    std::vector<Vector3> at;
    engine::GameObject& prefab = MakeWeaponPrefab("Sweet", WeaponID::NoWeapon);
    // A single prefab with a name of its own lets the loop below tell the shower's candies from
    // other weapons by how their names begin.
    stage_->candyPrefabs = {&prefab};
    // Starts the shower on the stage directly, so the button itself is not pressed and is still
    // ready for the tap at the end.
    stage_->HandleCandyButton();
    std::set<const WeaponScript*> seen;
    for (int i = 0; i < 60; ++i) {
        // Looks before stepping and keeps the pointers already seen, so each candy is noted once,
        // at the first place it is found.
        for (auto* candy : All<WeaponScript>()) {
            if (candy->gameObject().name().rfind("Sweet", 0) == 0 && seen.insert(candy).second) at.push_back(candy->transform().position());
        }
        Step();
    }
    ASSERT_EQ(at.size(), 6u) << "one every 0.2 s";
    const auto& points = stage_->candySpawnPoints;
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < at.size(); ++i) {
        SCOPED_TRACE(i);
        // Six candies over four points take points 0, 1, 2, 3, 0, 1. Only x is compared, because a
        // candy may already have begun to fall.
        EXPECT_NEAR(at[i].x, points[i % points.size()]->transform().position().x, 1e-3f);
    }
    // Without candy prefabs a press drops nothing, and the button still lights.
    stage_->candyPrefabs.clear();
    auto* button = Prop<CandyShopCeilingButtonScript>();
    Tap(*button);
    StepSeconds(3.0f);
    // Three seconds into the ten-second rest: the press was accepted although there was nothing to
    // drop.
    EXPECT_FALSE(button->isReady);
}

// --- the gumball machine ------------------------------------------------------------------------

TEST_F(CandyShop, TheMachineShootsOneGumballSevenTenthsAfterATapAndTakesTheNextFromThen) {
    MakeBoss();
    auto* machine = Prop<CandyShopBallMachineButton>();
    Tap(*machine);
    StepSeconds(0.1f);
    // If this tap counted, its gumball would come at 0.8 s and the total at the end would be 3,
    // not 2.
    Tap(*machine);  // quick second tap: ignored
    StepSeconds(0.5f);
    // At 0.6 s the machine is still turning; the next 0.12 s carry it past 0.7 s, where the shot,
    // the ready state and the resting picture come together.
    EXPECT_EQ(candyshop::tally.gumballs, 0);
    EXPECT_EQ(machine->machineSprite->spriteName(), machine->turningFrame2);
    StepSeconds(0.12f);
    EXPECT_EQ(candyshop::tally.gumballs, 1);
    EXPECT_TRUE(machine->isReady);
    EXPECT_EQ(machine->machineSprite->spriteName(), machine->restingFrame);
    StepSeconds(0.3f);  // a tap 1 s after the first
    // Tapped at about 1.02 s, so the second shot is due at about 1.72 s, before the check at 1.82
    // s. A machine that became ready later than its own shot would miss it.
    Tap(*machine);
    StepSeconds(0.8f);
    EXPECT_EQ(candyshop::tally.gumballs, 2);
}

TEST_F(CandyShop, AGumballOfOneColourTakesItAndSoDoItsRemainsAndItsBurst) {
    BossScript& boss = MakeBoss();
    const engine::Color teal{0.1f, 0.7f, 0.6f, 1.0f};
    engine::GameObject* prefab = stage_->gumballPrefab.Get();
    // With one colour in the list the choice is certain. It must be set on the prefab before the
    // gumball is made, since the gumball takes its colour from its own list.
    prefab->GetComponent<CandyShopGumballWeaponScript>()->colours = {teal};
    stage_->EjectGumball();
    Step();
    auto gumballs = All<CandyShopGumballWeaponScript>();
    ASSERT_EQ(gumballs.size(), 1u);
    CandyShopGumballWeaponScript& gumball = *gumballs[0];
    EXPECT_EQ(gumball.colour, teal);
    EXPECT_EQ(gumball.GetComponent<engine::SpriteRenderer>()->color, teal);
    // Its splat on the boss: within the spread, at the remains' depth, on the part, in its colour.
    const Vector3 hit = boss.body->transform().position();
    gumball.ShowFruitRemains(gumball.partRemainsPrefabs, hit, &boss.body->gameObject(), 1.0f, 0.05f);
    // The search runs under the body's transform, so finding the splat also proves that it hangs
    // on the part and will move with it.
    engine::Transform* splat = boss.body->transform().Find("GumballSplat(Clone)");
    ASSERT_NE(splat, nullptr);
    // The spread is 0.05 to either side on x and y; the tiny extra allows for float rounding.
    EXPECT_LE(std::abs(splat->position().x - hit.x), 0.05f + 1e-5f);
    EXPECT_LE(std::abs(splat->position().y - hit.y), 0.05f + 1e-5f);
    EXPECT_NEAR(splat->position().z, FoodWeaponScript::kRemainsDepth, 1e-4f);
    EXPECT_EQ(splat->gameObject().GetComponent<engine::SpriteRenderer>()->color, teal);
    // Its burst, left behind where it went.
    engine::Ref<engine::ParticleSystem> burst = gumball.burstEffect;
    ASSERT_TRUE(burst);
    gumball.DestroyWeapon();
    Step();
    ASSERT_TRUE(burst) << "the burst outlives the gumball";
    EXPECT_EQ(burst->startColor, teal);
    // Without a parent the burst cannot be destroyed along with the gumball.
    EXPECT_EQ(burst->transform().parent(), nullptr);
    StepSeconds(2.0f);
    EXPECT_FALSE(burst) << "and then goes";
    EXPECT_EQ(candyshop::tally.gumballBursts, 1);
}

// --- the shelf and the big candy ----------------------------------------------------------------

TEST_F(CandyShop, TheShelfHandsOutOneBigCandyAndFillsAgainTheMomentItBreaks) {
    auto* shelf = Prop<CandyShopBackgroundCandiesScript>();
    auto* shown = shelf->GetComponent<engine::Renderer>();
    CandyShopCandyWeaponScript* candy = TakeCandy();
    ASSERT_NE(candy, nullptr);
    EXPECT_FALSE(shelf->isAvailable);
    EXPECT_FALSE(shown->enabled);
    Tap(*shelf);
    Step();
    EXPECT_EQ(All<CandyShopCandyWeaponScript>().size(), 1u) << "one big candy at a time";
    BossScript& boss = MakeBoss();
    // A swing at speed 3 wears off 9, so 1 - 9 = -8 falls below zero and this one hit breaks the
    // candy.
    candy->durability = 1.0f;
    Swing(*candy, boss.body->gameObject(), 3.0f);
    // Checked before a step is taken: the refill happens inside the collision call, not later when
    // the object is removed.
    EXPECT_TRUE(shelf->isAvailable) << "full again the moment it breaks";
    EXPECT_TRUE(shown->enabled);
    Step();
    CandyShopCandyWeaponScript* next = TakeCandy();
    ASSERT_NE(next, nullptr);
    // The new candy starts at full durability; the wear of the last one is not carried over.
    EXPECT_FLOAT_EQ(next->durability, 2500.0f);
    EXPECT_EQ(candyshop::tally.bigCandyBreaks, 1);
}

TEST_F(CandyShop, OnlyHardBossHitsOutsideTheCooldownWearTheCandyAndThe26thAt100Breaks) {
    BossScript& boss = MakeBoss(100000.0f);
    engine::GameObject& wall = *Find("Floor");
    struct Case {
        const char* what;
        float speed;
        bool cooling, onWall;
        float durabilityAfter;
    };
    // The wear is the squared speed, and slow hits do not count: 2.2 squared is 4.84, under the
    // limit of 5, while 10 squared is 100 and leaves 2400. The cooling and the wall rows use the
    // same hard speed, so it is the other condition that spares the candy.
    for (const Case c : {Case{"slower than sqrt 5", 2.2f, false, false, 2500.0f}, Case{"during the cooldown", 10.0f, true, false, 2500.0f},
                         Case{"into a wall", 10.0f, false, true, 2500.0f}, Case{"s = 100 on the boss", 10.0f, false, false, 2400.0f}}) {
        SCOPED_TRACE(c.what);
        CandyShopCandyWeaponScript* candy = TakeCandy();
        ASSERT_NE(candy, nullptr);
        // Set up by hand and not through Swing(), which would clear the cooldown this table wants
        // to try.
        candy->GetComponent<engine::Rigidbody>()->SetVelocity({c.speed, 0.0f, 0.0f});
        candy->isHitCoolingDown = c.cooling;
        candy->OnCollisionEnter(ContactWith(c.onWall ? wall : boss.body->gameObject()));
        EXPECT_NEAR(candy->durability, c.durabilityAfter, 0.5f);
        // Removing the candy fills the shelf again, so the next row's TakeCandy() gets a fresh
        // one. The step lets the removal take effect first.
        engine::Object::Destroy(&candy->gameObject());
        Step();
    }
    // At s = 100 it takes 25 hits to reach exactly 0 and breaks on the 26th.
    CandyShopCandyWeaponScript* candy = TakeCandy();
    ASSERT_NE(candy, nullptr);
    candy->durability = 2500.0f;
    // 25 x 100 = 2500 brings the durability to zero. The candy breaks only below zero, so it takes
    // one more hit.
    for (int i = 0; i < 25; ++i) Swing(*candy, boss.body->gameObject(), 10.0f);
    EXPECT_NEAR(candy->durability, 0.0f, 0.01f);
    EXPECT_FALSE(candy->isDestroyed) << "a durability of exactly 0 holds";
    Swing(*candy, boss.body->gameObject(), 10.0f);
    EXPECT_TRUE(candy->isDestroyed);
}

TEST_F(CandyShop, ACandyGoneByAnyRoadRefillsTheShelfOnceAndBreaksOnce) {
    auto* shelf = Prop<CandyShopBackgroundCandiesScript>();
    auto* refill = shelf->refillEffect.Get();
    ASSERT_NE(refill, nullptr);
    // Removed without breaking (eaten by a creature, a plain destruction): the shelf fills again.
    CandyShopCandyWeaponScript* eaten = TakeCandy();
    ASSERT_NE(eaten, nullptr);
    // A plain destruction skips the breaking, so the shelf must fill again while the tally of
    // breaks stays at 0.
    engine::Object::Destroy(&eaten->gameObject());
    Step();
    EXPECT_TRUE(shelf->isAvailable);
    EXPECT_EQ(candyshop::tally.bigCandyBreaks, 0);
    // Broken by two contacts in one physics step: one break, one refill.
    BossScript& boss = MakeBoss();
    CandyShopCandyWeaponScript* candy = TakeCandy();
    ASSERT_NE(candy, nullptr);
    candy->durability = 1.0f;
    int refills = 0;
    // Counts a refill and empties the shelf again, so that the next one would show. Without the
    // reset a single refill would be counted at each of the three looks.
    const auto count = [&] { refills += shelf->isAvailable ? 1 : 0; shelf->isAvailable = false; };
    Swing(*candy, boss.body->gameObject(), 3.0f);
    count();
    // The candy is already broken but still in the scene, as when two body parts are touched in
    // one physics step. Neither this contact nor the removal in the step after it may refill the
    // shelf again.
    Swing(*candy, boss.head->gameObject(), 3.0f);
    count();
    Step();
    count();
    EXPECT_EQ(refills, 1);
    EXPECT_EQ(candyshop::tally.bigCandyBreaks, 1);
}

TEST_F(CandyShop, AShelfWithoutACandyPrefabStaysFull) {
    stage_->bigCandyPrefab = nullptr;
    auto* shelf = Prop<CandyShopBackgroundCandiesScript>();
    Tap(*shelf);
    // The shelf fills again when its candy goes. Emptied without a candy to hand out, it would
    // have nothing to wait for and would stay empty.
    EXPECT_TRUE(shelf->isAvailable);
    EXPECT_TRUE(shelf->GetComponent<engine::Renderer>()->enabled);
}

// --- the shop's timers and Muzzo ----------------------------------------------------------------

TEST_F(CandyShop, NoBombComesBefore120SecondsNorMuzzoBefore90ThenBothCome) {
    MakeBoss();
    // Two seeds, since the times of the bomb and of Muzzo vary within their ranges and one draw
    // could hit the limits by luck.
    for (std::uint32_t seed : {3u, 29u}) {
        SCOPED_TRACE(seed);
        // Seeded before the spawn, so that what the stage draws from the shared random source is
        // the same on each run.
        engine::Random::InitState(seed);
        candyshop::tally = {};
        stage_ = dynamic_cast<CandyShopStageScript*>(Spawn(StageID::CandyShop));
        // The checks fall at 89.9 s, 119.9 s and 180.1 s: just before Muzzo's earliest time, just
        // before the bomb's earliest, and just after the bomb's latest.
        StepSeconds(89.9f);
        EXPECT_EQ(candyshop::tally.muzzoShows, 0);
        StepSeconds(30.0f);
        EXPECT_EQ(candyshop::tally.bombs, 0);
        StepSeconds(60.2f);
        EXPECT_EQ(candyshop::tally.bombs, 1) << "between 2 and 3 minutes";
        EXPECT_GE(candyshop::tally.muzzoShows, 1);
        EXPECT_FALSE(All<CandyShopGumballBomb>().empty() && candyshop::tally.bombs == 0);
    }
}

TEST_F(CandyShop, MuzzoRisesToExactlyHisPlaceLivesAndGoesBackExactlyWithHisPoseRestored) {
    CandyShopMuzzoScript& muzzo = *stage_->shopCharacter;
    const auto pieces = muzzo.Pieces();
    // While hidden, the pieces are kinematic, so gravity does not pull them down, and without
    // colliders nothing can hit them.
    for (engine::GameObject* piece : pieces) {
        ASSERT_NE(piece, nullptr);
        EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->isKinematic);
        EXPECT_FALSE(piece->GetComponent<engine::Collider>()->enabled);
    }
    EXPECT_EQ(muzzo.transform().localPosition(), muzzo.hiddenLocalPosition);
    // Noted in local space before he first moves; the same space is used at the end, so the
    // movement of the whole figure does not enter into it.
    const Vector3 armAt = pieces[2]->transform().localPosition();
    muzzo.ShowMuzzo();
    muzzo.ShowMuzzo();  // while moving: nothing
    EXPECT_EQ(candyshop::tally.muzzoShows, 1);
    float highest = muzzo.transform().localPosition().y;
    float seconds = 0.0f;
    // The head's collider coming on marks the end of the rise. The limit of 3 s keeps the loop
    // from running forever if it never does.
    while (!pieces[0]->GetComponent<engine::Collider>()->enabled && seconds < 3.0f) {
        Step();
        seconds += kStep;
        highest = std::max(highest, muzzo.transform().localPosition().y);
    }
    EXPECT_EQ(muzzo.transform().localPosition(), muzzo.shownLocalPosition) << "exactly at his place";
    // He rises more than 0.05 past his place and settles back, so the highest point has to be
    // tracked during the loop; the final position would not show it.
    EXPECT_GT(highest, muzzo.shownLocalPosition.y + 0.05f) << "he bobs past it first";
    const float rise = muzzo.shownLocalPosition.y - muzzo.hiddenLocalPosition.y;
    // The time is the distance over the rise speed plus 0.2 s for the bob, give or take 0.15 s.
    EXPECT_NEAR(seconds, rise / CandyShopMuzzoScript::kRiseSpeed + 0.2f, 0.15f);
    for (engine::GameObject* piece : pieces) EXPECT_FALSE(piece->GetComponent<engine::Rigidbody>()->isKinematic);
    // Knocked about while he shows.
    StepSeconds(0.5f);
    // Pushes an arm out of its pose so that the restoring has something to undo; without this the
    // pose check below could pass on an arm that had hardly moved.
    pieces[2]->transform().SetPosition(pieces[2]->transform().position() + Vector3{0.3f, 0.2f, 0.0f});
    muzzo.HideMuzzo();
    // Going back takes many steps, so the loop waits for isShown to fall, with a limit in case it
    // does not.
    for (int i = 0; i < 200 && muzzo.isShown; ++i) Step();
    EXPECT_FALSE(muzzo.isShown);
    EXPECT_EQ(muzzo.transform().localPosition(), muzzo.hiddenLocalPosition) << "exactly hidden";
    EXPECT_NEAR((pieces[2]->transform().localPosition() - armAt).magnitude(), 0.0f, 1e-5f) << "the pose saved at the start";
    for (engine::GameObject* piece : pieces) EXPECT_TRUE(piece->GetComponent<engine::Rigidbody>()->isKinematic);
    muzzo.HideMuzzo();  // while hidden: nothing
    Step();
    EXPECT_EQ(muzzo.transform().localPosition(), muzzo.hiddenLocalPosition);
}

// The head's lift carries most of him but not all: live, he stands behind his counter, head up,
// rather than floating off to the roof or folding onto the floor.
TEST_F(CandyShop, LiveMuzzoStandsHeadUpWhereHeRoseNeitherFloatingOffNorFolding) {
    // PlaySceneController::gravity is a positive strength, so it is negated to pull down. It is
    // set here so that the head's lift works against the game's own gravity.
    engine::Physics::SetGravity({0.0f, -PlaySceneController::gravity, 0.0f});
    CandyShopMuzzoScript& muzzo = *stage_->shopCharacter;
    const auto pieces = muzzo.Pieces();
    muzzo.ShowMuzzo();
    for (int i = 0; i < 200 && !pieces[0]->GetComponent<engine::Collider>()->enabled; ++i) Step();
    // Also catches the loop above running out: had he not finished rising, the head would still be
    // kinematic and the checks below would pass without testing anything.
    ASSERT_FALSE(pieces[0]->GetComponent<engine::Rigidbody>()->isKinematic);
    // The height at the moment he goes live is the reference for both limits below.
    const float headAt = pieces[0]->transform().position().y;
    const float floorTop = stage_->floor->GetComponent<engine::Collider>()->bounds().max().y;
    float highest = headAt;
    float lowest = headAt;
    // The extremes are followed over the whole stretch, since a figure that flies up and falls
    // back could look right at the last step.
    for (int i = 0; i < 500; ++i) {
        Step();
        const float y = pieces[0]->transform().position().y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
    }
    // The limits are uneven on purpose: he may sag by up to 0.35 as the joints take his weight,
    // but may rise by less than 0.1.
    EXPECT_LT(highest, headAt + 0.1f) << "the lift must not carry him off";
    EXPECT_GT(lowest, headAt - 0.35f) << "nor may he fold up";
    const float body = pieces[1]->transform().position().y;
    EXPECT_GT(pieces[0]->transform().position().y, body) << "head over body";
    // In the list of pieces the head is 0, the body 1 and the legs 4 and 5; a change of that order
    // would make these checks compare the wrong parts.
    for (std::size_t leg : {4u, 5u}) {
        EXPECT_LT(pieces[leg]->transform().position().y, body) << "legs under the body";
        // The lowest edge of the leg's collider is compared with the top of the floor, with 0.05
        // allowed for the slight overlap of resting contacts.
        EXPECT_GT(pieces[leg]->GetComponent<engine::Collider>()->bounds().min().y, floorTop - 0.05f) << "on the floor, not through it";
    }
}

TEST_F(CandyShop, MuzzosHeadShowsItsMovingFaceOnlyWhileItMovesFast) {
    CandyShopMuzzoScript& muzzo = *stage_->shopCharacter;
    auto* head = muzzo.partObject1->GetComponent<CandyShopMuzzoHead>();
    ASSERT_NE(head, nullptr);
    auto* face = head->headSprite.Get();
    ASSERT_NE(face, nullptr);
    Step();
    EXPECT_EQ(head->currentFace, CandyShopMuzzoHead::kRestingFace) << "hidden";
    muzzo.ShowMuzzo();
    StepSeconds(2.0f);
    auto* body = muzzo.partObject1->GetComponent<engine::Rigidbody>();
    body->SetVelocity({2.0f, 0.0f, 0.0f});
    // Update() is called directly after the velocity is set, so no physics step can change the
    // speed before the face is chosen.
    head->Update();
    EXPECT_EQ(head->currentFace, CandyShopMuzzoHead::kMovingFace);
    EXPECT_EQ(face->spriteName(), "MuzzoFace15");
    // A speed of about 0.14, slow but not zero: the face goes back to rest below a limit, not just
    // at a standstill.
    body->SetVelocity({0.1f, 0.1f, 0.0f});
    head->Update();
    EXPECT_EQ(head->currentFace, CandyShopMuzzoHead::kRestingFace);
    EXPECT_EQ(face->spriteName(), "MuzzoFace1");
}

TEST_F(CandyShop, ABladeSweptOverTheShopTouchesEveryPropOnEveryScreenShape) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<CandyShopStageScript*>(Spawn(StageID::CandyShop, layout));
        ASSERT_TRUE(stage_);
        StepSeconds(0.5f);
        // The count guards the sweep: a prop that was not found at all would not be listed as
        // missed either, and the test would pass without it.
        EXPECT_EQ(StageReach::Props(*stage_).size(), 3u) << "the button, the machine, the shelf";
        // Gives the names of the props the blade did not touch, so a failure says which one is out
        // of reach and the trace says on which layout.
        const std::vector<std::string> missed = StageReach::Untouched(*stage_);
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }
}

}  // namespace
}  // namespace game::testing

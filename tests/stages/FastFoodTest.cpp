// The diner: its layouts, the fryer's hold and fry, the display case's cracks, the menu board's
// meals, the soda fountain, the mouse tile and the running mouse, and the blade sweep over it all.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Resources.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponPartStageObjectScript.h"
#include "game/stages/fastfood/FastFoodDeepFryerScript.h"
#include "game/stages/fastfood/FastFoodDisplayCaseDetonaterScript.h"
#include "game/stages/fastfood/FastFoodDisplayCaseScript.h"
#include "game/stages/fastfood/FastFoodFoodWeaponScript.h"
#include "game/stages/fastfood/FastFoodMenuInsertCoinScript.h"
#include "game/stages/fastfood/FastFoodMouseTileScript.h"
#include "game/stages/fastfood/FastFoodMouseWeaponScript.h"
#include "game/stages/fastfood/FastFoodNames.h"
#include "game/stages/fastfood/FastFoodSodaFountainStageObjectScript.h"
#include "game/stages/fastfood/FastFoodStageScript.h"
#include "game/state/PlayerInfo.h"
#include "game/toolkit/DraggableObject.h"
#include "game/ui/MapStageActions.h"
#include "game/weapons/thrown/FastFoodIceCubeWeaponScript.h"
#include "tests/stages/StageFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Spawns the diner for a test, finds its props by type beneath stage_, and works them by taps, by
// hand-made contacts or by real physics. Results are read from the props, the boss, the objective
// states and fastfood::tally, a shared set of counters that set-up clears. The timed parts, such
// as the fry, the pour and the mouse's peek, advance as the scene is stepped. A test that needs
// another layout or a fresh prop spawns the stage again and reassigns stage_; prop pointers taken
// before that belong to the old diner and must be fetched anew.
class FastFood : public StageFixture {
protected:
    // The level and the cleared tally are in place before the stage is spawned. A fatal failure
    // here keeps the test body from running, so the tests can use stage_ without asking again.
    void SetUp() override {
        StageFixture::SetUp();
        scene_->AddSystem(std::make_unique<engine::TweenSystem>());
        model_->playerInfo().level = 10;
        fastfood::tally = {};
        stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood));
        ASSERT_TRUE(stage_);
    }
    // The first T found beneath the stage, or null when there is none or the stage itself is gone.
    template <typename T>
    T* Prop() const {
        return stage_ ? stage_->GetComponentInChildren<T>() : nullptr;
    }
    // Hands both halves of the touch to the prop itself, at one and the same point. The play
    // scene's search for what lies under a finger takes no part.
    static void Tap(StageObjectScript& prop) {
        const Vector3 at = prop.transform().position();
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Began);
        prop.TouchAction(&prop.gameObject(), at, at, TouchType::Ended);
    }
    /// A boss whose parts a finger can drag.
    BossScript& DraggableBoss() {
        BossScript& boss = MakeBoss();
        // Head and body alone get the component, so those are the parts the fryer tests can hold.
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->gameObject().AddComponent<DraggableObject>();
        return boss;
    }
    // Builds the contact a collision handler would receive, so that a bite or a touch can be tried
    // at an exact moment. Object, body and collider are filled in, the last two null if the other
    // object has none; the remaining fields keep their defaults.
    static engine::Collision ContactWith(engine::GameObject& other) {
        engine::Collision contact;
        contact.gameObject = &other;
        contact.rigidbody = other.GetComponent<engine::Rigidbody>();
        contact.collider = other.GetComponent<engine::Collider>();
        return contact;
    }
    // Leaves out items already flagged isDestroyed, since those can still be found in the scene
    // for a while and would spoil a count of what is really there.
    template <typename T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        for (T* item : scene_->FindObjectsOfType<T>()) {
            if (!item->isDestroyed) out.push_back(item);
        }
        return out;
    }

    // A Ref, so that it turns false once its stage has been removed.
    engine::Ref<FastFoodStageScript> stage_;
};

TEST_F(FastFood, TheDinerEntersFromTheMapAndOnlyThe43ScreenLowersIt) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::FastFood));
    for (const auto& [layout, rootY] : {std::pair{ScreenLayout::Normal, 0.0f}, std::pair{ScreenLayout::Wide, 0.0f},
                                        std::pair{ScreenLayout::FourByThree, -0.333f}}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood, layout));
        ASSERT_TRUE(stage_);
        EXPECT_NEAR(stage_->transform().localPosition().y, rootY, 1e-5f);
        // The props have different types, so they are cast to plain addresses to fit one list;
        // nothing but null is asked of them.
        for (const auto* prop : {static_cast<const void*>(Prop<FastFoodDeepFryerScript>()), static_cast<const void*>(Prop<FastFoodDisplayCaseScript>()),
                                 static_cast<const void*>(Prop<FastFoodMenuInsertCoinScript>()),
                                 static_cast<const void*>(Prop<FastFoodSodaFountainStageObjectScript>()),
                                 static_cast<const void*>(Prop<FastFoodMouseTileScript>())}) {
            EXPECT_NE(prop, nullptr);
        }
    }
    // The prefab's names are the ones the objectives and the bear trap go by.
    EXPECT_EQ(Prop<FastFoodDisplayCaseScript>()->spriteNamePrefix, fastfood::kCaseName);
    // Names are compared because code elsewhere finds the case and the mouse by them; renaming one
    // in the prefab alone would break that link.
    EXPECT_EQ(Prop<FastFoodMouseTileScript>()->mousePrefab->name(), fastfood::kMouseName);
}

// --- the fryer ----------------------------------------------------------------------------------

TEST_F(FastFood, OnlyADraggedPartHeldASecondInOneStayFriesTheBoss) {
    struct Case {
        const char* what;
        float firstStay;   // seconds in the basket
        bool leaveBetween;  // the part leaves and comes back
        float secondStay;
        int parts;          // dragged parts in the basket together
        bool dragged;
        bool fries;
    };
    // The first case holds for 1.8 s in sum and still must not fry, because leaving sets the time
    // back. Two limbs each report their stay, so half a second counts twice: 2 x 0.5 = 1 s. An
    // undragged part adds nothing however long it lies there.
    for (const Case c : {Case{"0.9 s, out, 0.9 s", 0.9f, true, 0.9f, 1, true, false},
                         Case{"1 s in one stay", 1.0f, false, 0.0f, 1, true, true},
                         Case{"two limbs dragged for half a second", 0.5f, false, 0.0f, 2, true, true},
                         Case{"an undragged part, two seconds", 2.0f, false, 0.0f, 1, false, false}}) {
        SCOPED_TRACE(c.what);
        bossHandler_->RemoveAllBosses();
        Step();
        auto* fryer = Prop<FastFoodDeepFryerScript>();
        // One fryer serves the four cases, so time left over from one would shorten the hold of
        // the next; the first case ends with 0.9 s of it.
        fryer->heldTime = 0.0f;
        BossScript& boss = DraggableBoss();
        std::vector<engine::Collider*> parts{boss.head->GetComponent<engine::Collider>(), boss.body->GetComponent<engine::Collider>()};
        // Cuts the list down to the head when the case asks for a single part.
        parts.resize(static_cast<std::size_t>(c.parts));
        for (engine::Collider* part : parts) part->GetComponent<DraggableObject>()->isBeingDragged = c.dragged;
        const auto stay = [&](float seconds) {
            // Adding a half before the cast rounds to the nearest whole step: with a step of 0.02,
            // 0.9 s is 45 steps, even if the division comes out a hair under. The loop ends once
            // the fry begins.
            for (int i = 0; i < static_cast<int>(seconds / engine::Time::fixedDeltaTime() + 0.5f) && !fryer->isFrying; ++i) {
                // One call for each part in each step, as physics reports overlaps. The scene
                // itself is not stepped here, so the fryer's hold is the one thing that advances.
                for (engine::Collider* part : parts) fryer->OnTriggerStay(*part);
            }
        };
        stay(c.firstStay);
        if (c.leaveBetween) {
            fryer->OnTriggerExit(*parts[0]);
            stay(c.secondStay);
        }
        EXPECT_EQ(fryer->isFrying, c.fries);
        // Long enough for a started fry to run out, so that the next case does not find the fryer
        // busy.
        StepSeconds(3.5f);
        EXPECT_FALSE(fryer->isFrying);
    }
    EXPECT_EQ(fastfood::tally.fries, 2);
}

TEST_F(FastFood, AHeadHeldInTheBasketFriesTheBossForFiveBlowsShrunkAndRedThenGivesHimBack) {
    Show(fastfood::kFryObjective);
    BossScript& boss = DraggableBoss();
    Step();
    // Switched off after the first step and before the health is noted, so that 75 can be expected
    // almost exactly.
    boss.isHealing = false;  // his own healing would hide the blows' sum
    auto* fryer = Prop<FastFoodDeepFryerScript>();
    // Added so that the test has a colour to read while he is in the oil.
    auto* head = boss.head->gameObject().AddComponent<engine::SpriteRenderer>();
    const float hp = boss.currentHP;
    const float coins = CoinsGained();
    // The head dragged into the basket's trigger and held there.
    auto* drag = boss.head->GetComponent<DraggableObject>();
    drag->isBeingDragged = true;
    // A kinematic head stays where it is put, held in the basket as a finger would hold it,
    // without the joints or gravity pulling it out.
    boss.head->GetComponent<engine::Rigidbody>()->isKinematic = true;
    // The fryer's own z cancels out, which leaves the head at -0.5 in the world whatever depth the
    // fryer is drawn at, and 0.2 above its origin.
    boss.head->transform().SetPosition(fryer->transform().position() + Vector3{0.0f, 0.2f, -0.5f - fryer->transform().position().z});
    // Here the physics reports the overlap, unlike the table test that calls the handler by hand.
    // The time is a little over the one second needed.
    StepSeconds(1.1f);
    ASSERT_TRUE(fryer->isFrying) << "the basket's trigger takes a held part";
    drag->isBeingDragged = false;
    EXPECT_TRUE(boss.isBusy);
    EXPECT_NEAR(boss.transform().localScale().x, FastFoodDeepFryerScript::kFryScale, 1e-5f);
    EXPECT_NEAR(boss.transform().position().x, fryer->fryPoint->transform().position().x, 1e-4f);
    EXPECT_EQ(StateOf(fastfood::kFryObjective), ObjectiveState::Completed);
    // Looked at while the fry still runs: green has dropped while red is still full, which is what
    // makes the tint red.
    StepSeconds(0.9f);
    const engine::Color red = head->color;
    EXPECT_LT(red.g, 0.45f) << "reddened in the oil";
    EXPECT_NEAR(red.r, 1.0f, 1e-4f);
    // By now 0.9 + 1.2 = 2.1 s have passed since the fry was seen running, and it must have ended
    // by itself and undone the lock, the scale and the kinematic bodies.
    StepSeconds(1.2f);
    EXPECT_FALSE(fryer->isFrying);
    // Five blows of 15 make 75 health, and the coins gained over the same fry come to 15.
    EXPECT_NEAR(hp - boss.currentHP, 75.0f, 1e-3f) << "five blows of 15";
    EXPECT_NEAR(CoinsGained() - coins, 15.0f, 1e-3f);
    EXPECT_FALSE(boss.isBusy);
    EXPECT_FALSE(boss.body->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_NEAR(boss.transform().localScale().x, 1.0f, 1e-4f) << "scaled back";
    EXPECT_NE(boss.body->transform().Find("Batter(Clone)"), nullptr) << "out coated";
}

TEST_F(FastFood, TheStageLeftMidFryGivesTheKeptBossBackUnlockedAtHisSize) {
    BossScript& boss = DraggableBoss();
    auto* fryer = Prop<FastFoodDeepFryerScript>();
    // Started directly, without the held second, because what matters is the stage going away in
    // the middle.
    fryer->StartBossFryer();
    StepSeconds(0.3f);
    ASSERT_TRUE(fryer->isFrying);
    // The fryer goes with the stage, so it cannot finish the fry later. The boss outlives it and
    // has to be released on the way out, or he would stay busy, shrunk and kinematic.
    stageHandler_->RemoveCurrentStage();
    Step(2);
    EXPECT_FALSE(boss.isBusy);
    EXPECT_FALSE(boss.body->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_NEAR(boss.transform().localScale().x, 1.0f, 1e-5f);
}

// --- the display case ---------------------------------------------------------------------------

TEST_F(FastFood, EveryFifthBlastCracksTheCaseAndTheFifteenthFreesItsPart) {
    Show(fastfood::kCaseObjective);
    auto* glass = Prop<FastFoodDisplayCaseScript>();
    auto* part = glass->weaponPartObject->GetComponent<WeaponPartStageObjectScript>();
    auto* sprite = glass->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_FALSE(part->isClickable);
    // A running total of blasts, the crack stage expected by then, and whether the part inside can
    // be taken.
    struct Row {
        int blasts, stage;
        bool free;
    };
    int done = 0;
    // The totals carry on from row to row, so the row of 5 fires a single blast after the row of
    // 4. The stage is the total divided by 5, rounded down and held at 3: 4 gives 0, 10 gives 2,
    // and 20 would give 4 but stays at 3.
    for (const Row r : {Row{4, 0, false}, Row{5, 1, false}, Row{10, 2, false}, Row{15, 3, true}, Row{20, 3, true}}) {
        SCOPED_TRACE(r.blasts);
        for (; done < r.blasts; ++done) glass->DetonateAction();
        EXPECT_EQ(glass->crackStage, r.stage);
        // The picture's name is the case's name with the crack stage appended, so the prefab's
        // sprites must keep to that pattern.
        EXPECT_EQ(sprite->spriteName(), std::string(fastfood::kCaseName) + std::to_string(r.stage));
        EXPECT_EQ(part->isClickable, r.free);
    }
    EXPECT_EQ(StateOf(fastfood::kCaseObjective), ObjectiveState::Completed);
    // Three and not four: the blasts after the last crack are not counted as another.
    EXPECT_EQ(fastfood::tally.caseCracks, 3);
}

TEST_F(FastFood, ABlastReachesTheCaseThroughItsDetonaterOnceAndLate) {
    auto* glass = Prop<FastFoodDisplayCaseScript>();
    auto* detonater = Prop<FastFoodDisplayCaseDetonaterScript>();
    ASSERT_NE(detonater, nullptr);
    detonater->DetonateNow();
    // The two waits bracket the delay: nothing has arrived after 0.3 s, and the blast has after
    // 0.5 s. The count of one shows that it is passed on a single time.
    StepSeconds(0.3f);
    EXPECT_EQ(glass->blastCount, 0);
    StepSeconds(0.2f);
    EXPECT_EQ(glass->blastCount, 1);
    // It stays to be set off again.
    detonater->DetonateNow();
    StepSeconds(0.5f);
    EXPECT_EQ(glass->blastCount, 2);
    EXPECT_TRUE(detonater->gameObject().activeSelf());
    // A weapon's blast beside the case sets it off.
    engine::GameObject& bomb = scene_->CreateGameObject("Bomb");
    auto* blast = bomb.AddComponent<WeaponScript>();
    blast->detonatesObjects = true;
    // The blast is centred 0.3 to the right of the case. The case's own z cancels out, which
    // leaves the centre at -0.54 in the world.
    blast->AddForceAndTorque(10.0f, 0.0f, 0.5f, 0.0f, glass->transform().position() + Vector3{0.3f, 0.0f, -0.54f - glass->transform().position().z});
    StepSeconds(0.5f);
    EXPECT_EQ(glass->blastCount, 3);
}

TEST_F(FastFood, OnlyTheNamedCaseBrokenWhileTheObjectiveShowsCompletesIt) {
    struct Case {
        const char* what;
        const char* prefix;
        bool showing, completes;
    };
    for (const Case c : {Case{"the named case, showing", fastfood::kCaseName.data(), true, true},
                         Case{"another case, showing", "SnackCase", true, false},
                         Case{"the named case, locked", fastfood::kCaseName.data(), false, false}}) {
        SCOPED_TRACE(c.what);
        // The cases share one model, so the completed state left by the first has to be taken back
        // before the next.
        model_->catalogues.FindObjectiveInfo(fastfood::kCaseObjective)->objectiveState = ObjectiveState::Locked;
        if (c.showing) Show(fastfood::kCaseObjective);
        // A fresh stage brings a case without blasts; the broken one of the round before could not
        // break again.
        stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood));
        auto* glass = Prop<FastFoodDisplayCaseScript>();
        glass->spriteNamePrefix = c.prefix;
        for (int i = 0; i < 15; ++i) glass->DetonateAction();
        EXPECT_TRUE(glass->weaponPartObject->GetComponent<WeaponPartStageObjectScript>()->isClickable) << "freed all the same";
        // Putting the objective on show afterwards must not reward a break that is already over,
        // so it stays short of Completed.
        if (!c.showing) Show(fastfood::kCaseObjective);  // showing only after the break: nothing later
        // Compares two truths, since an objective that is not completed may be in more than one
        // other state.
        EXPECT_EQ(StateOf(fastfood::kCaseObjective) == ObjectiveState::Completed, c.completes);
    }
}

// --- the menu board -----------------------------------------------------------------------------

TEST_F(FastFood, ACoinAboveThePriceServesThreeDishesInAFanAndEqualCoinsServeNothing) {
    auto* board = Prop<FastFoodMenuInsertCoinScript>();
    // Exactly the price is not enough: the board wants more coins than it takes, so nothing is
    // served and nothing is paid.
    model_->playerInfo().coins = board->coinPrice;
    board->InsertCoinAction();
    Step();
    EXPECT_TRUE(All<FastFoodFoodWeaponScript>().empty()) << "equal coins: the boss asks for cash";
    EXPECT_FLOAT_EQ(model_->playerInfo().coins, board->coinPrice);

    model_->playerInfo().coins = board->coinPrice * 3.0f;
    board->InsertCoinAction();
    Step(3);
    std::vector<FastFoodFoodWeaponScript*> dishes = All<FastFoodFoodWeaponScript>();
    ASSERT_EQ(dishes.size(), 3u);
    EXPECT_FLOAT_EQ(model_->playerInfo().coins, board->coinPrice * 2.0f);
    // The order in which the scene finds the dishes says nothing about their places, so they are
    // sorted from left to right before the fan is checked.
    std::sort(dishes.begin(), dishes.end(),
              [](auto* a, auto* b) { return a->transform().position().x < b->transform().position().x; });
    const float serveX = board->spawnPoint->transform().position().x;
    EXPECT_LT(dishes[0]->GetComponent<engine::Rigidbody>()->velocity().x, -0.1f) << "the left one flies left";
    EXPECT_NEAR(dishes[1]->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f, 1e-3f);
    EXPECT_GT(dishes[2]->GetComponent<engine::Rigidbody>()->velocity().x, 0.1f);
    EXPECT_NEAR(dishes[1]->transform().position().x, serveX, 0.05f);
    for (auto* dish : dishes) {
        EXPECT_GT(dish->GetComponent<engine::Rigidbody>()->velocity().y, 0.5f);
        EXPECT_FALSE(dish->isEdible);
    }
    // The dishes are checked for the front depth a little after serving, when they have had time
    // to get there.
    StepSeconds(0.2f);
    for (auto* dish : dishes) EXPECT_NEAR(dish->transform().position().z, WeaponScript::kFrontDepth, 1e-3f);
    // The first three are still in the air or lying about, so 3 + 3 = 6 dishes are found.
    board->InsertCoinAction();
    Step();
    EXPECT_EQ(All<FastFoodFoodWeaponScript>().size(), 6u) << "a second coin right after serves three more";
}

TEST_F(FastFood, ABoardWithNothingToServeKeepsThePlayersCoins) {
    auto* board = Prop<FastFoodMenuInsertCoinScript>();
    model_->playerInfo().coins = 500.0f;
    // Two kinds of nothing are tried: an empty list, and a list whose one entry is null. Neither
    // may cost a coin or count as a meal.
    board->foodPrefabs.clear();
    board->InsertCoinAction();
    board->foodPrefabs = {nullptr};
    board->InsertCoinAction();
    EXPECT_FLOAT_EQ(model_->playerInfo().coins, 500.0f);
    EXPECT_EQ(fastfood::tally.mealsServed, 0);
}

TEST_F(FastFood, ADishIsInertHalfASecondThenOneBiteFattensTheBossWithoutHurtingHim) {
    BossScript& boss = MakeBoss();
    auto* board = Prop<FastFoodMenuInsertCoinScript>();
    model_->playerInfo().coins = 500.0f;
    board->InsertCoinAction();
    Step();
    FastFoodFoodWeaponScript* dish = All<FastFoodFoodWeaponScript>().front();
    const float hp = boss.currentHP;
    // The contact is made by hand, one step after serving, which is well inside the half second in
    // which a dish cannot be eaten.
    dish->OnCollisionEnter(ContactWith(boss.body->gameObject()));
    EXPECT_FALSE(dish->isDestroyed) << "it bounces off uneaten in its first half second";
    EXPECT_EQ(boss.targetFat, 0);
    StepSeconds(0.5f);
    ASSERT_TRUE(dish->isEdible);
    // The dish is edible by now, so this shows that a contact with something other than the boss
    // does not use it up.
    dish->OnCollisionEnter(ContactWith(*Find("Floor")));
    EXPECT_FALSE(dish->isDestroyed) << "the floor only stops it";
    // Two boss parts touched in one physics step: one bite.
    dish->OnCollisionEnter(ContactWith(boss.body->gameObject()));
    dish->OnCollisionEnter(ContactWith(boss.head->gameObject()));
    EXPECT_TRUE(dish->isDestroyed);
    // Exactly one helping of fat shows that the second contact was ignored: the first had already
    // marked the dish as destroyed.
    EXPECT_EQ(boss.targetFat, FastFoodFoodWeaponScript::kFat);
    EXPECT_EQ(fastfood::tally.mealsEaten, 1);
    EXPECT_FLOAT_EQ(boss.currentHP, hp) << "eaten, never a hurt";
}

// --- the soda fountain --------------------------------------------------------------------------

TEST_F(FastFood, FiveTapsWithinAPourGiveOneIceCubePushedRight) {
    auto* fountain = Prop<FastFoodSodaFountainStageObjectScript>();
    // Five taps 0.08 s apart take 0.4 s, and the wait after them makes it 0.6 s. The taps after
    // the first fall into the pour it began and must not start one of their own.
    for (int i = 0; i < 5; ++i) {
        Tap(*fountain);
        StepSeconds(0.08f);
    }
    StepSeconds(0.2f);
    std::vector<FastFoodIceCubeWeaponScript*> cubes = All<FastFoodIceCubeWeaponScript>();
    ASSERT_EQ(cubes.size(), 1u);
    EXPECT_NEAR(cubes[0]->transform().position().z, WeaponScript::kFrontDepth, 1e-4f);
    EXPECT_GE(cubes[0]->GetComponent<engine::Rigidbody>()->velocity().x, 0.0f);
    EXPECT_FALSE(fountain->isPouring);
    Tap(*fountain);
    StepSeconds(0.6f);
    // The first cube is still there, so one new pour makes two.
    EXPECT_EQ(All<FastFoodIceCubeWeaponScript>().size(), 2u) << "a tap after the pour pours again";
}

// --- the tile and the mouse ---------------------------------------------------------------------

TEST_F(FastFood, TheOpeningTapLetsNoMouseLooseAndATapOnAPeekLetsOneWith19And21ByTheirStates) {
    // The states of the mouse and trap objectives before the mouse is let loose, and the states
    // expected after.
    struct Case {
        const char* what;
        ObjectiveState mouse, trap;
        ObjectiveState mouseAfter, trapAfter;
    };
    // Completing 19 unlocks 21 when that was locked. A locked 19 does not complete and leaves 21
    // locked, and a 21 that already shows must not be set back to merely unlocked.
    for (const Case c : {Case{"19 showing, 21 locked", ObjectiveState::Showing, ObjectiveState::Locked,
                              ObjectiveState::Completed, ObjectiveState::Unlocked},
                         Case{"19 locked", ObjectiveState::Locked, ObjectiveState::Locked, ObjectiveState::Locked,
                              ObjectiveState::Locked},
                         Case{"19 showing, 21 already showing", ObjectiveState::Showing, ObjectiveState::Showing,
                              ObjectiveState::Completed, ObjectiveState::Showing}}) {
        SCOPED_TRACE(c.what);
        model_->playerInfo().level = 10;
        model_->catalogues.FindObjectiveInfo(fastfood::kMouseObjective)->objectiveState = c.mouse;
        model_->catalogues.FindObjectiveInfo(fastfood::kTrapObjective)->objectiveState = c.trap;
        // Mice still running from the case before would be counted with this one's, and the test
        // expects exactly one.
        for (auto* mouse : All<FastFoodMouseWeaponScript>()) engine::Object::Destroy(&mouse->gameObject());
        stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood));
        auto* tile = Prop<FastFoodMouseTileScript>();
        auto* hidden = tile->hiddenObject->GetComponent<StageObjectScript>();
        EXPECT_FALSE(hidden->isClickable);
        Tap(*tile);
        EXPECT_TRUE(tile->isOpen);
        EXPECT_TRUE(hidden->isClickable) << "what lay under the tile can be taken";
        EXPECT_GE(tile->waitTimer, 7.0f);
        EXPECT_LE(tile->waitTimer, 13.0f);
        Step();
        EXPECT_TRUE(All<FastFoodMouseWeaponScript>().empty()) << "the opening tap never lets a mouse loose";
        Tap(*tile);
        EXPECT_TRUE(All<FastFoodMouseWeaponScript>().empty()) << "no mouse peeks yet";
        // The wait is drawn anew between 7 and 13 s, so the test runs for the tile's own value and
        // a little more instead of a fixed time.
        StepSeconds(tile->waitTimer + 0.1f);
        ASSERT_TRUE(tile->isPeeking);
        Tap(*tile);
        // The second tap falls into the same peek, whose mouse is already out, and must not bring
        // another.
        Tap(*tile);
        Step();
        std::vector<FastFoodMouseWeaponScript*> mice = All<FastFoodMouseWeaponScript>();
        ASSERT_EQ(mice.size(), 1u) << "one mouse a peek";
        EXPECT_EQ(mice[0]->gameObject().name(), fastfood::kMouseName) << "the name the bear trap catches by";
        EXPECT_EQ(StateOf(fastfood::kMouseObjective), c.mouseAfter);
        EXPECT_EQ(StateOf(fastfood::kTrapObjective), c.trapAfter);
        // The peek runs its course with the hole empty; then the tile takes taps again.
        EXPECT_FALSE(tile->isClickable);
        // Until the peek is over the tile refuses taps although its hole is empty; both flags have
        // to turn back by themselves.
        StepSeconds(3.6f);
        EXPECT_FALSE(tile->isPeeking);
        EXPECT_TRUE(tile->isClickable);
    }
}

TEST_F(FastFood, TheMouseRunsFlatPastNoBossAndLeapsAndBitesOverOneOnItsPath) {
    auto* tile = Prop<FastFoodMouseTileScript>();
    struct Case {
        const char* what;
        float bossX;
        bool leaps;
    };
    for (const Case c : {Case{"the boss behind the tile, off the path", -1.55f, false}, Case{"the boss on the path", 0.2f, true}}) {
        SCOPED_TRACE(c.what);
        bossHandler_->RemoveAllBosses();
        Step();
        BossScript& boss = MakeBoss(1000.0f);
        // Held still, so that neither gravity nor the mouse can move him off or onto the path
        // during the run.
        for (BodyPart* part : {boss.head.Get(), boss.body.Get()}) part->GetComponent<engine::Rigidbody>()->isKinematic = true;
        boss.transform().SetPosition({c.bossX, -0.45f, 0.0f});
        Step();
        // Makes sure that moving the root took the torso along, as the case means nothing if his
        // parts stayed behind.
        ASSERT_NEAR(boss.body->transform().position().x, c.bossX, 1e-4f);
        fastfood::tally = {};
        engine::GameObject* made = engine::Object::Instantiate(tile->mousePrefab.Get(), tile->transform().position(),
                                                               engine::Quaternion::identity);
        // The mouse destroys itself after its last trip, so it is held by a Ref, which ends the
        // loop below and is asked again after each step before the position is read.
        engine::Ref<FastFoodMouseWeaponScript> mouse = made->GetComponent<FastFoodMouseWeaponScript>();
        Step();
        const float startY = mouse->startPosition.y;
        float highest = startY;
        for (int i = 0; i < 500 && mouse; ++i) {
            Step();
            if (mouse) highest = std::max(highest, mouse->transform().position().y);
        }
        EXPECT_FALSE(mouse) << "gone after its three trips";
        if (c.leaps) {
            EXPECT_GT(fastfood::tally.mouseLeaps, 0);
            // The highest point is measured from the mouse's own start and must come within 0.1 of
            // the full leap height.
            EXPECT_NEAR(highest, startY + FastFoodMouseWeaponScript::kLeapHeight, 0.1f);
            // Bites: every contact on the boss is handled again.
            const float before = boss.currentHP;
            // The first mouse is gone by now, so a second is made to try the bites on.
            engine::GameObject* again = engine::Object::Instantiate(tile->mousePrefab.Get(), tile->transform().position(),
                                                                    engine::Quaternion::identity);
            auto* biter = again->GetComponent<FastFoodMouseWeaponScript>();
            biter->OnCollisionEnter(ContactWith(boss.body->gameObject()));
            biter->OnCollisionEnter(ContactWith(boss.head->gameObject()));
            EXPECT_EQ(fastfood::tally.mouseBites, 2);
            EXPECT_LT(boss.currentHP, before);
            // A mouse must not mark itself as spent by a contact, unlike a dish, or its second
            // bite would not count.
            EXPECT_FALSE(biter->hasCollided);
        } else {
            EXPECT_EQ(fastfood::tally.mouseLeaps, 0);
            EXPECT_LT(highest, startY + FastFoodMouseWeaponScript::kLeapHeight / 2.0f) << "flat along the floor";
        }
    }
}

TEST_F(FastFood, OnThe43ScreenTheMouseRunsToItsFloorPoint) {
    stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood, ScreenLayout::FourByThree));
    auto* tile = Prop<FastFoodMouseTileScript>();
    engine::GameObject* made = engine::Object::Instantiate(tile->mousePrefab.Get(), tile->transform().position(),
                                                           engine::Quaternion::identity);
    auto* mouse = made->GetComponent<FastFoodMouseWeaponScript>();
    Step();
    EXPECT_EQ(mouse->runTarget, mouse->runTarget43);
    // The mouse turns back at the end of a trip, so the largest x it reached is kept rather than
    // the x at the end.
    float farthest = mouse->transform().position().x;
    for (int i = 0; i < 120; ++i) {
        Step();
        farthest = std::max(farthest, mouse->transform().position().x);
    }
    EXPECT_NEAR(farthest, mouse->runTarget43.x, 0.01f);
    // On the diner's floor: between the floor's top and the screen's bottom.
    const float floorTop = stage_->transform().position().y - 0.7f;
    EXPECT_LT(mouse->runTarget43.y, floorTop);
    EXPECT_GT(mouse->runTarget43.y, -1.333f + 0.05f);
}

// The real trap, dropped onto the diner's floor across the mouse's run, and the real mouse: the
// trap shuts on it and completes 21 while that shows.
TEST_F(FastFood, ATrapLyingOnTheFloorAcrossTheMousesRunCatchesItFor21) {
    // The trap has to fall and come to rest by its own weight before the mouse runs.
    engine::Physics::SetGravity({0.0f, -9.8f, 0.0f});
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood, layout));
        // Set for each layout, since the first round leaves the objective completed.
        model_->catalogues.FindObjectiveInfo(fastfood::kTrapObjective)->objectiveState = ObjectiveState::Showing;
        auto* tile = Prop<FastFoodMouseTileScript>();
        engine::GameObject* trapPrefab = engine::Resources::LoadPrefab("prefabs/weapons/thrown/BearTrapWeapon");
        ASSERT_NE(trapPrefab, nullptr);
        const float floorTop = stage_->floor->GetComponent<engine::Collider>()->bounds().max().y;
        engine::GameObject* trap = engine::Object::Instantiate(trapPrefab, Vector3{0.2f, floorTop + 0.2f, -0.5f},
                                                               engine::Quaternion::identity);
        StepSeconds(1.0f);
        // Checked before the mouse is let out, so that a trap still in the air is not taken for
        // one that failed to catch.
        ASSERT_NEAR(trap->GetComponent<engine::Collider>()->bounds().min().y, floorTop, 0.02f) << "lying on the floor";
        // The first tap opens the tile, the wait brings the peek, and the tap on the peek lets the
        // mouse out; none of the three can be left out.
        Tap(*tile);
        StepSeconds(tile->waitTimer + 0.1f);
        ASSERT_TRUE(tile->isPeeking);
        Tap(*tile);
        Step();
        ASSERT_EQ(All<FastFoodMouseWeaponScript>().size(), 1u);
        engine::Ref<FastFoodMouseWeaponScript> mouse = All<FastFoodMouseWeaponScript>()[0];
        // Ends when the mouse is gone or flagged as destroyed, at the latest after 300 steps; the
        // objective's state below then decides.
        for (int i = 0; i < 300 && mouse && !mouse->isDestroyed; ++i) Step();
        EXPECT_EQ(StateOf(fastfood::kTrapObjective), ObjectiveState::Completed);
    }
}

TEST_F(FastFood, ABladeSweptOverTheDinerTouchesEveryPropOnEveryScreenShape) {
    for (const ScreenLayout layout : {ScreenLayout::Normal, ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        stage_ = dynamic_cast<FastFoodStageScript*>(Spawn(StageID::FastFood, layout));
        ASSERT_TRUE(stage_);
        // The tile is opened first because the part beneath it cannot be taken before that, and a
        // closed tile would leave it among the props missed.
        Tap(*Prop<FastFoodMouseTileScript>());  // the part under the tile comes out
        StepSeconds(0.5f);
        const std::vector<std::string> missed = StageReach::Untouched(*stage_);
        // The names are printed on failure, so that it is clear which prop the blade did not reach
        // in which layout.
        EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed);
    }
}

}  // namespace
}  // namespace game::testing

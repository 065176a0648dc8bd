// The fish market's root script and its thrown goods: what moves and where everything stands on
// each screen shape (seen and inside the room), the boss's attack cycle (the clock, the hops, the
// choice of hand, the throws), the taps on items in flight and their objectives, the hit on the
// screen with its crack and coin loss, and the held item that waits out a knock-out.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/play/StageRoom.h"
#include "game/stages/fishmarket/FishMarketScreenCrackScript.h"
#include "game/ui/MapStageActions.h"
#include "tests/fish_market/FishMarketFixture.h"
#include "tests/stages/StageReach.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Hand = FishMarketStageScript::Hand;

class FishMarketStage : public FishMarketFixture {};

TEST_F(FishMarketStage, TheMarketEntersFromTheMapAndOnlyThe43ScreenMovesItsPieces) {
    EXPECT_TRUE(MapStageActions::HasStageScene(StageID::FishMarket));
    struct Case {
        ScreenLayout layout;
        bool moved;
    };
    for (const Case c : {Case{ScreenLayout::Normal, false}, Case{ScreenLayout::Wide, false}, Case{ScreenLayout::FourByThree, true}}) {
        SCOPED_TRACE(static_cast<int>(c.layout));
        stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket, c.layout));
        ASSERT_TRUE(stage_);
        const FishMarketStageScript& s = *stage_;
        ASSERT_TRUE(s.layoutPiece1 && s.layoutPiece2 && s.layoutPiece3 && s.layoutPiece4);
        EXPECT_EQ(s.transform().localPosition() == s.rootPosition43, c.moved);
        EXPECT_EQ(s.layoutPiece1->transform().localPosition() == s.piece1Position43, c.moved);
        EXPECT_EQ(s.layoutPiece2->transform().localPosition() == s.piece2Position43, c.moved);
        EXPECT_EQ(s.layoutPiece3->transform().localPosition() == s.piece3Position43, c.moved);
        EXPECT_EQ(s.layoutPiece3->transform().localScale() == s.piece3Scale43, c.moved);
        EXPECT_EQ(s.layoutPiece4->transform().localPosition() == s.piece4Position43, c.moved);
        ASSERT_EQ(s.itemTransforms.size(), s.items.size());
        ASSERT_FALSE(s.items.empty());
        for (int i = 0; i < static_cast<int>(s.items.size()); ++i) {
            ASSERT_NE(Item(i), nullptr) << i;
            EXPECT_TRUE(Item(i)->checkReady());
            EXPECT_NE(Item(i)->getObject(), nullptr);
        }
        // The stall's goods sit in reach of a boss standing on the floor: hands at about -0.35.
        for (const auto& item : s.itemTransforms) EXPECT_LT(std::abs(item->position().y - (-0.35f - (c.moved ? 0.333f : 0.0f))), 0.38f);
    }
}

// Where a thing of the market stands in the world: its collider's box when it has one (what a
// finger or a weapon meets), else its picture's.
engine::Bounds WorldBox(const engine::GameObject& object) {
    if (const auto* collider = object.GetComponent<engine::Collider>()) return collider->bounds();
    const auto* art = object.GetComponent<engine::SpriteRenderer>();
    if (art == nullptr) return engine::Bounds(object.transform().position(), Vector3::zero);
    const engine::Bounds local = art->GetBounds();
    engine::Bounds box(object.transform().TransformPoint(local.center), Vector3::zero);
    for (const float sx : {-1.0f, 1.0f}) {
        for (const float sy : {-1.0f, 1.0f}) {
            box.Encapsulate(object.transform().TransformPoint(local.center + Vector3{sx * local.extents.x, sy * local.extents.y, 0.0f}));
        }
    }
    return box;
}

TEST_F(FishMarketStage, EveryThingOfTheMarketStandsOnScreenAndInsideTheRoomOnEveryShape) {
    // The props a finger works and the goods the boss grabs must be seen (their box's middle on
    // screen, half of it at least showing) and reached (inside the walls); the sign only seen. The
    // octopus can, placed for 16:9, stood past the right edge of narrower screens.
    struct Thing {
        const char* path;
        bool inRoom;
    };
    const Thing things[] = {{"Crate", true},           {"CoffeeStand", true},         {"OctopusCan", true},
                            {"CatchTray", true},       {"Stall/GoodsFish", true},     {"Stall/GoodsLobster", true},
                            {"Stall/GoodsClam", true}, {"Stall/GoodsGoldFish", true}, {"FishSign", false}};
    struct Shape {
        ScreenLayout layout;
        float aspect;
    };
    for (const Shape shape : {Shape{ScreenLayout::FourByThree, 4.0f / 3.0f}, Shape{ScreenLayout::Normal, 1.5f},
                              Shape{ScreenLayout::Normal, 1.6f}, Shape{ScreenLayout::Wide, 16.0f / 9.0f},
                              Shape{ScreenLayout::Wide, 21.0f / 9.0f}}) {
        SCOPED_TRACE(shape.aspect);
        StageScript* stage = Spawn(StageID::FishMarket, shape.layout, shape.aspect);
        ASSERT_NE(stage, nullptr);
        const std::optional<StageRoom> room = StageRoom::Of(*stage);
        ASSERT_TRUE(room.has_value());
        const Vector3 eye = mainCamera_->transform().position();
        const float halfH = mainCamera_->orthographicSize, halfW = halfH * mainCamera_->aspect();
        const auto onScreen = [&](const Vector3& at) { return std::abs(at.x - eye.x) < halfW && std::abs(at.y - eye.y) < halfH; };
        EXPECT_TRUE(room->Contains(stage->bossSpawnPosition + stage->transform().position()));
        EXPECT_TRUE(onScreen(stage->bossSpawnPosition + stage->transform().position()));
        for (const Thing& thing : things) {
            SCOPED_TRACE(thing.path);
            const engine::GameObject* object = Find(thing.path);
            ASSERT_NE(object, nullptr);
            const engine::Bounds box = WorldBox(*object);
            EXPECT_TRUE(onScreen(box.center)) << "at " << box.center.x << ", " << box.center.y << "; the view reaches " << eye.x + halfW;
            EXPECT_TRUE(!thing.inRoom || room->Contains(box.center)) << "room " << room->left << " to " << room->right;
        }
    }
}

TEST_F(FishMarketStage, AHeadDrivenIntoTheRoofIsPushedBackDownNotThroughIt) {
    // A hard hop can drive the boss's head into the roof, past the middle of a thin board: pushed
    // out of its far side, it hung above the roof for good, his hop never landing.
    for (const ScreenLayout layout : {ScreenLayout::Wide, ScreenLayout::FourByThree}) {
        SCOPED_TRACE(static_cast<int>(layout));
        Spawn(StageID::FishMarket, layout);
        engine::GameObject* roof = Find("Roof");
        ASSERT_NE(roof, nullptr);
        const engine::Bounds box = roof->GetComponent<engine::Collider>()->bounds();
        const float face = box.center.y - box.extents.y;
        engine::Physics::SetGravity({0.0f, -9.81f, 0.0f});
        auto* head = boss_->head->GetComponent<engine::Rigidbody>();
        head->isKinematic = false;
        head->useGravity = true;
        boss_->head->transform().SetPosition({0.0f, face + 0.2f, -0.5f});
        head->SetVelocity({0.0f, 0.0f, 0.0f});
        StepSeconds(1.0f);
        EXPECT_LT(boss_->head->transform().position().y, face) << "face at " << face;
        head->isKinematic = true;
        engine::Physics::SetGravity({0.0f, 0.0f, 0.0f});
    }
}

TEST_F(FishMarketStage, TheHandsPickTheNearestReadyItemAndTheLowerIndexOnTies) {
    ParkItems();
    boss_->leftHand->transform().SetPosition({-1.0f, 0.0f, -0.5f});
    boss_->rightHand->transform().SetPosition({1.0f, 0.0f, -0.5f});
    stage_->bossLeftHand = &boss_->leftHand->transform();
    stage_->bossRightHand = &boss_->rightHand->transform();
    const Vector3 left{-1.0f, 0.0f, -0.5f};
    const Vector3 right{1.0f, 0.0f, -0.5f};
    // Items 0 and 1 equally far from the left hand (in the plane; depth does not count), item 2 by
    // the right hand, item 3 cooling down on top of the right hand.
    PlaceItem(0, left + Vector3{0.25f, 0.0f, 3.0f});
    PlaceItem(1, left + Vector3{-0.25f, 0.0f, 0.0f});
    PlaceItem(2, right + Vector3{0.0f, 0.5f, 0.0f});
    PlaceItem(3, right);
    Item(3)->isReady = false;
    FishMarketStageScript::Reach reach = stage_->NearestReadyItems();
    EXPECT_TRUE(reach.found);
    EXPECT_EQ(reach.left, 0);
    EXPECT_NEAR(reach.leftSqr, 0.0625f, 1e-5f);
    EXPECT_EQ(reach.right, 2);
    EXPECT_NEAR(reach.rightSqr, 0.25f, 1e-5f);
    // Nothing ready: nothing found, whatever lies near.
    SetAllReady(false);
    reach = stage_->NearestReadyItems();
    EXPECT_FALSE(reach.found);
    EXPECT_EQ(reach.left, -1);
    EXPECT_EQ(reach.right, -1);
}

TEST_F(FishMarketStage, AnAttackHopsTowardTheGoodsThenThrowsWithTheNearerHand) {
    // The goods out of reach on the right: the boss hops toward them.
    ParkItems();
    PlaceItem(0, boss_->body->transform().position() + Vector3{1.0f, 0.0f, 0.2f});
    RestartClock(1.0f);
    StepSeconds(1.0f + 2.1f);
    EXPECT_TRUE(stage_->isAttacking);
    EXPECT_TRUE(boss_->isHopping) << "a hop toward the item";
    EXPECT_EQ(fishmarket::tally.bossThrows, 0);
    // The item within the right hand's reach (nearer to it than to the left): the next turn grabs
    // it, hides it on the stall and puts the thrown copy in that hand.
    boss_->isPlayingAction = boss_->isHopping = false;
    PlaceItem(0, boss_->rightHand->transform().position() + Vector3{0.1f, 0.1f, 0.2f});
    StepSeconds(2.0f + FishMarketStageScript::kGrabTime + 0.1f);
    EXPECT_FALSE(stage_->isAttacking);
    EXPECT_FALSE(Item(0)->checkReady());
    EXPECT_FLOAT_EQ(Item(0)->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f);
    EXPECT_EQ(fishmarket::tally.bossThrows, 1);
    ASSERT_EQ(HeldIn(*boss_->rightHand).size(), 1u);
    EXPECT_TRUE(HeldIn(*boss_->leftHand).empty());
    // The held item stays out of the hand's body, and on the play plane's depth in front.
    const FishMarketThrowingScript& held = *HeldIn(*boss_->rightHand)[0];
    EXPECT_NE(held.GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NEAR(held.transform().position().z, boss_->rightHand->transform().position().z - 0.54f, 0.05f);
    // After its cooldown the item is ready and shown again.
    StepSeconds(Item(0)->cooldownTime);
    EXPECT_TRUE(Item(0)->checkReady());
    EXPECT_FLOAT_EQ(Item(0)->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);
}

TEST_F(FishMarketStage, ABossLeaningOverStillHopsUpAndTowardTheGoods) {
    // Leaning 30 degrees to the left (as against the left wall), the goods well to his right: a
    // push along his own axes would carry him up and to the left, into the wall, hop after hop.
    ParkItems();
    engine::Transform& body = boss_->body->transform();
    body.SetPosition(body.position() + Vector3{0.0f, 0.8f, 0.0f});
    PlaceItem(0, body.position() + Vector3{1.5f, 0.0f, 0.2f});
    body.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
    RestartClock(1.0f);
    // Free (and kept at his lean) just before the hop, above the floor: kinematic, he would not move.
    StepSeconds(1.0f + FishMarketStageScript::kHopPause - 0.05f);
    ASSERT_FALSE(boss_->isHopping);
    auto* rb = boss_->body->GetComponent<engine::Rigidbody>();
    rb->useGravity = false;
    rb->isKinematic = false;
    rb->SetFreezeRotation(true);
    StepSeconds(0.1f);
    ASSERT_TRUE(boss_->isHopping);
    const Vector3 v = rb->velocity();
    // Up and to the right in the world, as for a boss standing straight (50 a unit away, 250 up;
    // the stand-up help adds a little more up).
    EXPECT_GT(v.y, 0.0f);
    EXPECT_GT(v.x, 0.2f * v.y) << "toward the goods";
}

TEST_F(FishMarketStage, OneItemInReachOfBothHandsIsThrownOnceAndTheRightHandWinsATie) {
    ParkItems();
    stage_->twoHandChance = 1.0f;  // a two-handed throw whenever two items could go
    // Hands and item where the planar distances are exactly equal.
    boss_->leftHand->transform().SetPosition({-0.25f, 0.5f, -0.5f});
    boss_->rightHand->transform().SetPosition({0.25f, 0.5f, -0.5f});
    PlaceItem(0, {0.0f, 0.625f, -0.3f});
    RestartClock(1.0f);
    StepSeconds(1.0f + 2.0f + FishMarketStageScript::kGrabTime + FishMarketStageScript::kSecondHandDelay + 0.2f);
    EXPECT_EQ(fishmarket::tally.bossThrows, 1);
    EXPECT_EQ(HeldIn(*boss_->rightHand).size(), 1u);
    EXPECT_TRUE(HeldIn(*boss_->leftHand).empty());
}

TEST_F(FishMarketStage, ATwoHandedThrowSendsTheLeftHalfASecondLaterAndDropsItWhenTheBossIsBusyOrDown) {
    struct Case {
        const char* what;
        bool busy, down;
        int throws;
    };
    for (const Case c : {Case{"free", false, false, 2}, Case{"busy", true, false, 1}, Case{"knocked out", false, true, 1}}) {
        SCOPED_TRACE(c.what);
        fishmarket::tally = {};
        stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket));
        ASSERT_TRUE(stage_);
        boss_->isPlayingAction = false;
        boss_->bossState = BossState::Alive;
        stage_->boss = boss_;
        stage_->StartCoroutine(stage_->throwItem(0, Hand::Right, 0.0f));
        stage_->StartCoroutine(stage_->throwItem(1, Hand::Left, FishMarketStageScript::kSecondHandDelay));
        StepSeconds(FishMarketStageScript::kGrabTime + 0.05f);
        EXPECT_EQ(fishmarket::tally.bossThrows, 1) << "the right hand at once";
        boss_->isPlayingAction = c.busy;
        if (c.down) boss_->bossState = BossState::KnockedOut;
        StepSeconds(FishMarketStageScript::kSecondHandDelay + 0.1f);
        EXPECT_EQ(fishmarket::tally.bossThrows, c.throws);
        EXPECT_EQ(Item(1)->checkReady(), c.throws == 1);
        for (auto* held : HeldIn(*boss_->rightHand)) engine::Object::Destroy(&held->gameObject());
        for (auto* held : HeldIn(*boss_->leftHand)) engine::Object::Destroy(&held->gameObject());
    }
    boss_->bossState = BossState::Alive;
    boss_->isPlayingAction = false;
}

TEST_F(FishMarketStage, TheClockWaitsAtLeastASecondPausesUnderTheMapAndStartsNothingWhileNothingIsReady) {
    ParkItems();
    PlaceItem(0, boss_->body->transform().position() + Vector3{1.0f, 0.0f, 0.0f});
    RestartClock(0.2f);  // drawn below one second: raised to one
    StepSeconds(0.9f);
    EXPECT_FALSE(stage_->isAttacking);
    StepSeconds(0.2f);
    EXPECT_TRUE(stage_->isAttacking);
    // Under the map nothing starts, however long it stays open.
    stage_->isAttacking = false;
    stage_->StopCoroutine("startHopping");
    play_scene_->isPlaySceneCovered = true;
    RestartClock(1.0f);
    StepSeconds(5.0f);
    EXPECT_FALSE(stage_->isAttacking);
    play_scene_->isPlaySceneCovered = false;
    StepSeconds(1.1f);
    EXPECT_TRUE(stage_->isAttacking);
    // With every item cooling down the cycle ends at its first search, without a hop.
    stage_->isAttacking = false;
    stage_->StopCoroutine("startHopping");
    SetAllReady(false);
    RestartClock(1.0f);
    StepSeconds(1.05f);
    EXPECT_TRUE(stage_->isAttacking);
    StepSeconds(2.0f);
    EXPECT_FALSE(stage_->isAttacking);
    EXPECT_FALSE(boss_->isHopping);
    EXPECT_EQ(fishmarket::tally.bossThrows, 0);
}

TEST_F(FishMarketStage, NoGoodsOrNoBossAtTheStartMeansNoAttackEver) {
    // No boss when the market opens.
    bossHandler_->currentBoss = nullptr;
    stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket));
    ASSERT_TRUE(stage_);
    bossHandler_->currentBoss = boss_;
    stage_->attackDelayMin = stage_->attackDelayMax = 1.0f;
    StepSeconds(60.0f);
    EXPECT_FALSE(stage_->isAttacking);
    // A market whose stall is empty.
    stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket));
    ASSERT_TRUE(stage_);
    stage_->items.clear();
    stage_->itemTransforms.clear();
    RestartClock(1.0f);
    StepSeconds(10.0f);
    EXPECT_FALSE(stage_->isAttacking);
    EXPECT_EQ(fishmarket::tally.bossThrows, 0);
}

TEST_F(FishMarketStage, ABossSwitchedAwayWhileKnockedOutLeavesTheNextOneToBeAttacked) {
    ParkItems();
    boss_->bossState = BossState::KnockedOut;
    BossScript::onBossDeath.Invoke(true, boss_->bossID, WeaponID::NoWeapon, nullptr);
    EXPECT_TRUE(stage_->bossKnockedOut);
    RestartClock(1.0f);
    StepSeconds(1.1f);
    EXPECT_FALSE(stage_->isAttacking) << "no attack on a knocked-out boss";
    // He is switched for a fresh boss: no woke-up event ever comes for the old one.
    engine::Object::Destroy(&boss_->gameObject());
    Step();
    BossScript& fresh = MakeHandedBoss({0.5f, 0.3f, -0.5f});
    boss_ = &fresh;
    PlaceItem(0, fresh.rightHand->transform().position() + Vector3{0.1f, 0.0f, 0.0f});
    StepSeconds(1.0f + 2.0f + FishMarketStageScript::kGrabTime + 0.1f);
    EXPECT_EQ(stage_->boss.Get(), &fresh);
    EXPECT_FALSE(stage_->bossKnockedOut);
    EXPECT_EQ(fishmarket::tally.bossThrows, 1);
    EXPECT_EQ(HeldIn(*fresh.rightHand).size(), 1u);
}

// --- the thrown item ----------------------------------------------------------------------------

TEST_F(FishMarketStage, OnlyAnItemInFlightTakesATap) {
    struct Case {
        int state;
        bool smashed;
    };
    for (const Case c : {Case{FishMarketThrowingScript::Held, false}, Case{FishMarketThrowingScript::Flying, true},
                         Case{FishMarketThrowingScript::Done, false}}) {
        SCOPED_TRACE(c.state);
        fishmarket::tally = {};
        FishMarketThrowingScript& thrown = Thrown();
        engine::Ref<engine::GameObject> item = &thrown.gameObject();
        Step();
        thrown.StopAllCoroutines();
        thrown.throwState = c.state;
        thrown.velocityX = thrown.velocityY = 0.0f;
        thrown.flightTime = 100.0f;
        thrown.ClickAction(thrown.transform().position(), thrown.transform().position());
        Step();
        EXPECT_EQ(!item, c.smashed);
        EXPECT_EQ(fishmarket::tally.itemsTapped, c.smashed ? 1 : 0);
        if (item) engine::Object::Destroy(item.Get());
    }
}

TEST_F(FishMarketStage, TapsOpenAThreeSecondWindowTheSecondTapCompletesBackToBackAndTheWindowIsNotRenewed) {
    Show(fishmarket::kTapObjective);
    auto flying = [&] {
        FishMarketThrowingScript& thrown = Thrown();
        Step();
        thrown.StopAllCoroutines();
        thrown.throwState = FishMarketThrowingScript::Flying;
        thrown.flightTime = 100.0f;
        return &thrown;
    };
    flying()->ClickAction({}, {});
    EXPECT_EQ(StateOf(fishmarket::kTapObjective), ObjectiveState::Completed);
    EXPECT_EQ(StateOf(fishmarket::kBackToBackObjective), ObjectiveState::Unlocked) << "16 unlocks 18";
    EXPECT_TRUE(stage_->hitBackToBack());
    Show(fishmarket::kBackToBackObjective);  // collected in the panel, 18 comes on show
    StepSeconds(1.0f);
    flying()->ClickAction({}, {});
    EXPECT_EQ(StateOf(fishmarket::kBackToBackObjective), ObjectiveState::Completed);
    StepSeconds(1.0f);
    flying()->ClickAction({}, {});
    EXPECT_TRUE(stage_->hitBackToBack()) << "the third tap also finds the window open";
    StepSeconds(1.1f);
    EXPECT_FALSE(stage_->hitBackToBack()) << "closed three seconds after the first tap";
    EXPECT_EQ(fishmarket::tally.itemsTapped, 3);
}

TEST_F(FishMarketStage, BothItemsOfATwoHandedThrowFlyWithinTheWindowSoCatchingThemCompletesBackToBack) {
    // A goods item by each hand: the next attack throws from both. The left one, ready half a
    // second after the right, waits for the boss's wave to end before it flies; caught as each
    // flies, the two catches still fall within the 3 s window.
    ParkItems();
    stage_->twoHandChance = 1.0f;
    PlaceItem(0, boss_->rightHand->transform().position() + Vector3{0.05f, 0.05f, 0.2f});
    PlaceItem(1, boss_->leftHand->transform().position() + Vector3{-0.05f, 0.05f, 0.2f});
    model_->catalogues.FindObjectiveInfo(fishmarket::kTapObjective)->objectiveState = ObjectiveState::Collected;
    Show(fishmarket::kBackToBackObjective);
    RestartClock(1.0f);
    std::vector<float> caught;
    float now = 0.0f;
    for (int frame = 0; frame < 900 && caught.size() < 2; ++frame, now += kStep) {
        Step();
        for (FishMarketThrowingScript* thrown : scene_->FindObjectsOfType<FishMarketThrowingScript>()) {
            if (thrown->throwState != FishMarketThrowingScript::Flying) continue;
            thrown->ClickAction(thrown->transform().position(), thrown->transform().position());
            caught.push_back(now);
        }
    }
    EXPECT_EQ(fishmarket::tally.bossThrows, 2);
    ASSERT_EQ(caught.size(), 2u) << "both items flew";
    EXPECT_LT(caught[1] - caught[0], FishMarketStageScript::kWindow);
    EXPECT_EQ(StateOf(fishmarket::kBackToBackObjective), ObjectiveState::Completed);
}

TEST_F(FishMarketStage, TheFirstCatchUnlocksBackToBackOnlyWhileItIsLocked) {
    struct Case {
        ObjectiveState before, after;
    };
    for (const Case c : {Case{ObjectiveState::Locked, ObjectiveState::Unlocked}, Case{ObjectiveState::Showing, ObjectiveState::Showing},
                         Case{ObjectiveState::Completed, ObjectiveState::Completed}}) {
        SCOPED_TRACE(static_cast<int>(c.before));
        stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket));
        Show(fishmarket::kTapObjective);
        model_->catalogues.FindObjectiveInfo(fishmarket::kBackToBackObjective)->objectiveState = c.before;
        FishMarketThrowingScript& thrown = Thrown();
        Step();
        thrown.StopAllCoroutines();
        thrown.throwState = FishMarketThrowingScript::Flying;
        thrown.ClickAction({}, {});
        EXPECT_EQ(StateOf(fishmarket::kTapObjective), ObjectiveState::Completed);
        EXPECT_EQ(StateOf(fishmarket::kBackToBackObjective), c.after);
    }
    // Not on show: a catch completes and unlocks nothing.
    stage_ = dynamic_cast<FishMarketStageScript*>(Spawn(StageID::FishMarket));
    model_->catalogues.FindObjectiveInfo(fishmarket::kTapObjective)->objectiveState = ObjectiveState::Locked;
    model_->catalogues.FindObjectiveInfo(fishmarket::kBackToBackObjective)->objectiveState = ObjectiveState::Locked;
    FishMarketThrowingScript& thrown = Thrown();
    Step();
    thrown.StopAllCoroutines();
    thrown.throwState = FishMarketThrowingScript::Flying;
    thrown.ClickAction({}, {});
    EXPECT_EQ(StateOf(fishmarket::kTapObjective), ObjectiveState::Locked);
    EXPECT_EQ(StateOf(fishmarket::kBackToBackObjective), ObjectiveState::Locked);
}

TEST_F(FishMarketStage, AHitOnTheScreenTakesAtMostTheBalance) {
    struct Case {
        float balance;
        int drawn;
        float lost;
    };
    for (const Case c : {Case{0.0f, 7, 0.0f}, Case{-2.0f, 7, 0.0f}, Case{3.7f, 10, 3.7f}, Case{5.0f, 10, 5.0f}, Case{7.5f, 5, 5.0f},
                         Case{7.5f, 10, 7.5f}, Case{100.0f, 10, 10.0f}, Case{100.0f, 5, 5.0f}}) {
        SCOPED_TRACE(c.balance);
        EXPECT_FLOAT_EQ(FishMarketThrowingScript::CoinLoss(c.balance, c.drawn), c.lost);
    }
}

TEST_F(FishMarketStage, AnItemReachingTheScreenCracksItDropsTheLostCoinsAndSlidesAway) {
    struct Case {
        float balance;
        int pickups;
    };
    // No boss to laugh and hold on to the next item: the hit is the same without him.
    engine::Object::Destroy(&boss_->gameObject());
    bossHandler_->currentBoss = nullptr;
    Step();
    for (const Case c : {Case{0.0f, 0}, Case{3.7f, 3}, Case{7.5f, -1}, Case{100.0f, -1}}) {
        SCOPED_TRACE(c.balance);
        fishmarket::tally = {};
        PlayScene::ClearDropRing();
        play_scene_->coinDropPrefab = engine::Resources::LoadPrefab("prefabs/play/CoinPickup");
        model_->playerInfo().coins = c.balance;
        FishMarketThrowingScript& thrown = Thrown({0.3f, 0.2f, -1.0f});
        engine::Ref<engine::GameObject> item = &thrown.gameObject();
        StepSeconds(thrown.windUpTime + 0.05f);
        EXPECT_EQ(thrown.throwState, FishMarketThrowingScript::Flying);
        StepSeconds(thrown.flightTime + 0.1f);
        ASSERT_TRUE(item);
        EXPECT_EQ(thrown.throwState, FishMarketThrowingScript::Done);
        // It grew to full size over the flight and stopped inside the screen's central 80 %.
        EXPECT_NEAR(thrown.transform().localScale().x, 1.0f, 0.05f);
        EXPECT_LE(std::abs(thrown.transform().position().x), 0.8f * mainCamera_->aspect() + 0.05f);
        EXPECT_LE(std::abs(thrown.transform().position().y), 0.85f);
        EXPECT_EQ(fishmarket::tally.screenHits, 1);
        EXPECT_GE(model_->playerInfo().coins, 0.0f) << "never below zero";
        const float lost = c.balance - model_->playerInfo().coins;
        EXPECT_FLOAT_EQ(fishmarket::tally.coinsLost, lost);
        if (c.balance >= 5.0f) {
            EXPECT_GE(lost, 5.0f);
            EXPECT_LE(lost, std::min(10.0f, c.balance));
        } else {
            EXPECT_FLOAT_EQ(lost, c.balance);
        }
        StepSeconds(1.0f);
        int dropped = 0;
        for (const auto& pickup : PlayScene::dropItems) dropped += pickup ? 1 : 0;
        EXPECT_EQ(dropped, c.pickups >= 0 ? c.pickups : static_cast<int>(lost));
        // The crack hangs under the camera, just inside its near plane.
        auto* crack = mainCamera_->transform().children().empty()
                          ? nullptr
                          : mainCamera_->transform().children().back()->gameObject().GetComponent<FishMarketScreenCrackScript>();
        ASSERT_NE(crack, nullptr);
        EXPECT_LT(crack->transform().position().z, -9.0f);
        EXPECT_FALSE(thrown.GetComponent<engine::Collider>()->enabled);
        StepSeconds(1.1f);
        ASSERT_TRUE(item);
        EXPECT_FALSE(thrown.GetComponent<engine::Rigidbody>()->isKinematic) << "slides down after two seconds";
        StepSeconds(2.1f);
        EXPECT_FALSE(item) << "gone two seconds later";
        engine::Ref<engine::GameObject> crackObject = &crack->gameObject();
        StepSeconds(crack->holdTime + crack->fadeTime);
        EXPECT_FALSE(crackObject) << "the crack fades and goes";
    }
}

TEST_F(FishMarketStage, AnItemHeldThroughAKnockOutWaitsInTheHandUntilTheBossIsUp) {
    FishMarketThrowingScript& thrown = Thrown(boss_->leftHand->transform().position());
    thrown.transform().SetParent(&boss_->leftHand->transform());
    boss_->bossState = BossState::KnockedOut;
    StepSeconds(thrown.windUpTime + 2.5f);
    EXPECT_EQ(thrown.throwState, FishMarketThrowingScript::Held);
    EXPECT_EQ(thrown.transform().parent(), &boss_->leftHand->transform());
    boss_->bossState = BossState::Alive;
    StepSeconds(0.55f);
    EXPECT_EQ(thrown.throwState, FishMarketThrowingScript::Flying) << "tested every second";
    EXPECT_EQ(thrown.transform().parent(), nullptr);
}

TEST_F(FishMarketStage, TheThrowsAimIsNarrowerOnA43Screen) {
    // The flight ends at minus the aspect times a draw of at most 0.8: the sideways reach scales
    // with the screen's shape.
    engine::Object::Destroy(&boss_->gameObject());  // no boss to wait for
    bossHandler_->currentBoss = nullptr;
    Step();
    float widest169 = 0.0f;
    for (const float aspect : {16.0f / 9.0f, 4.0f / 3.0f}) {
        SCOPED_TRACE(aspect);
        mainCamera_->SetAspect(aspect);
        std::vector<FishMarketThrowingScript*> items;
        for (int i = 0; i < 20; ++i) {
            items.push_back(&Thrown({0.0f, 0.0f, -1.0f}));
            items.back()->windUpTime = 0.0f;
        }
        Step(2);
        for (FishMarketThrowingScript* item : items) {
            ASSERT_EQ(item->throwState, FishMarketThrowingScript::Flying);
            const float reach = std::abs(item->velocityX * item->flightTime);
            EXPECT_LE(reach, 0.8f * aspect + 1e-4f);
            if (aspect > 1.5f) widest169 = std::max(widest169, reach);
            engine::Object::Destroy(&item->gameObject());
        }
        Step();
    }
    EXPECT_GT(widest169, 0.8f * 4.0f / 3.0f) << "a 16:9 throw goes wider than any 4:3 one can";
}

}  // namespace
}  // namespace game::testing

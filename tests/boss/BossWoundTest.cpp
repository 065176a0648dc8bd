// Wounds building up per part and kind, and the battered look that follows the hit points.

#include "tests/boss/BossFixture.h"

#include "game/boss/WoundScript.h"

namespace game::testing {
namespace {

constexpr WeaponID kMachete = static_cast<WeaponID>(2);

using BossWounds = BossScene;

int LiveWounds(const BodyPart& part) {
    int n = 0;
    for (const auto& w : part.wounds) n += (w && !engine::Scene::IsBeingDestroyed(*w.Get())) ? 1 : 0;
    return n;
}

TEST_F(BossWounds, PartWoundsNeedMoreThanFortyGatheredDamage) {
    BossScript& boss = MakeBoss();
    Step();
    for (int hit = 1; hit <= 4; ++hit) boss.AttackBoss(10.0f, 0.0f, WoundID::Cut, kMachete, boss.head);
    EXPECT_EQ(LiveWounds(*boss.head), 0);  // 40 gathered: not yet
    boss.AttackBoss(10.0f, 0.0f, WoundID::Cut, kMachete, boss.head);
    EXPECT_EQ(boss.head->GetWoundLevelByType(WoundID::Cut), 0);
    EXPECT_FLOAT_EQ(boss.damageSinceWound, 0.0f);
    boss.AttackBoss(40.0f, 0.0f, WoundID::Cut, kMachete, boss.head);
    EXPECT_EQ(boss.head->GetWoundLevelByType(WoundID::Cut), 0);  // 40 again is not enough
    boss.AttackBoss(1.0f, 0.0f, WoundID::Cut, kMachete, boss.head);
    EXPECT_EQ(boss.head->GetWoundLevelByType(WoundID::Cut), 1);  // the next level of the same kind
}

TEST_F(BossWounds, WoundsAreKeptPerKindAndTheLastLevelOnlyRestartsItsTimer) {
    BossScript& boss = MakeBoss();
    Step();
    BodyPart& body = *boss.body;
    body.ApplyWound(WoundID::Cut);
    body.ApplyWound(WoundID::Cut);  // the art has two levels of cuts: 0 and 1
    body.ApplyWound(WoundID::Gash);
    Step();
    EXPECT_EQ(body.GetWoundLevelByType(WoundID::Cut), 1);
    EXPECT_EQ(body.GetWoundLevelByType(WoundID::Gash), 0);
    EXPECT_EQ(LiveWounds(body), 2);
    const engine::GameObject* last = body.wounds[static_cast<int>(WoundID::Cut)].Get();
    StepSeconds(4.0f);
    body.ApplyWound(WoundID::Cut);  // no level 2: same object, lifetime restarted
    EXPECT_EQ(body.wounds[static_cast<int>(WoundID::Cut)].Get(), last);
    StepSeconds(4.0f);
    EXPECT_EQ(body.GetWoundLevelByType(WoundID::Cut), 1);  // 8 s after the first, still there
    EXPECT_EQ(body.GetWoundLevelByType(WoundID::Gash), -1);  // gone after 5 s and its fade
    body.RemoveAllWounds();
    Step();
    EXPECT_EQ(LiveWounds(body), 0);
}

TEST_F(BossWounds, HiddenPartsAndMissingPartsGetNoWound) {
    BossScript& boss = MakeBoss();
    Step();
    boss.partState[static_cast<int>(BodyPartType::Head)] = 1;
    boss.AttackBoss(50.0f, 0.0f, WoundID::Scorch, kMachete, boss.body);  // every part
    for (const auto& part : boss.bodyParts) {
        EXPECT_EQ(part->GetWoundLevelByType(WoundID::Scorch), part->bodyPartType == BodyPartType::Head ? -1 : 0)
            << engine::EnumName(part->bodyPartType);
    }
    boss.damageSinceWound = 0.0f;
    boss.AttackBoss(50.0f, 0.0f, WoundID::Bruise, kMachete, nullptr);  // no part: nothing drawn
    for (const auto& part : boss.bodyParts) EXPECT_EQ(part->GetWoundLevelByType(WoundID::Bruise), -1);
}

TEST_F(BossWounds, WoundLookFollowsHitPointsAndOnlyWorsensBetweenWakeUps) {
    struct Case {
        int variant;
        float hp;
        int index;
    };
    for (const Case c : {Case{0, 200.0f, 0}, Case{0, 130.0f, 1}, Case{0, 60.0f, 2}, Case{0, -20.0f, 3},
                         Case{7, 200.0f, 4}, Case{7, 0.0f, 7}, Case{2, 100.0f, 9}}) {
        SCOPED_TRACE(c.variant * 1000 + static_cast<int>(c.hp));
        BossScript& boss = MakeBoss(c.hp);
        boss.woundVariant = c.variant;
        boss.woundSequenceIndex = 0;
        boss.UpdateWoundSequence(true);
        EXPECT_EQ(boss.woundSequenceIndex, c.index);
    }
    BossScript& boss = MakeBoss(10.0f);
    boss.UpdateWoundSequence(true);
    ASSERT_EQ(boss.woundSequenceIndex, 2);
    boss.currentHP = 200.0f;
    boss.UpdateWoundSequence(false);
    EXPECT_EQ(boss.woundSequenceIndex, 2);  // healing does not mend the look
}

TEST_F(BossWounds, FreezeWatchResetsFiveSecondsAfterTheLastFreezingHit) {
    BossScript& boss = MakeBoss();
    Step();
    boss.AttackBoss(50.0f, 0.0f, WoundID::Freeze, kMachete, boss.body);
    EXPECT_EQ(boss.freezeLevel, 1);
    StepSeconds(4.0f);
    boss.AttackBoss(50.0f, 0.0f, WoundID::Freeze, kMachete, boss.body);
    EXPECT_EQ(boss.freezeLevel, 2);
    StepSeconds(4.0f);
    EXPECT_EQ(boss.freezeLevel, 2);  // the second hit kept it
    StepSeconds(2.5f);
    EXPECT_EQ(boss.freezeLevel, 0);
    EXPECT_FLOAT_EQ(boss.lastFreezeTime, 0.0f);
}

TEST_F(BossWounds, HardContactsHurtOnlyHeadAndBodyAboveTheSpeedThreshold) {
    AddFloor();
    engine::GameObject& hurting = scene_->CreateGameObject("Brick");
    hurting.SetLayer(BodyPart::kHurtingLayer);
    hurting.transform().SetPosition({0.0f, -0.6f, -0.5f});
    hurting.AddComponent<engine::BoxCollider>()->size = {3.0f, 0.1f, 1.0f};
    BossScript& boss = MakeBoss(200.0f, {0.0f, 6.0f, -0.5f});  // falls about 6 m onto the brick
    // Lying on its side, so the body strikes the brick itself (feet first, the joints would
    // brake it on its legs).
    boss.transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 90.0f));
    for (const auto& part : boss.bodyParts) BodyOf(part).drag = 0.0f;
    boss.isHealing = false;
    BossScript::canStandUp = false;
    const float before = boss.currentHP;
    StepSeconds(1.5f);
    EXPECT_LT(boss.currentHP, before);  // the body (and maybe the head) hit hard
    BossScript::canStandUp = true;
    EXPECT_EQ(boss.LastAttack, static_cast<WeaponID>(-1));
}

}  // namespace
}  // namespace game::testing

#include "game/boss/HitBossBox.h"
#include "game/boss/UpwardStandupForce.h"

namespace game::testing {
namespace {

TEST_F(BossWounds, HitBoxBumpsTheCurrentBossOnlyForBossParts) {
    BossScript& boss = MakeBoss(200.0f, {0.0f, 0.3f, -0.5f});
    boss.isHealing = false;
    BossScript::canStandUp = false;
    engine::GameObject& box = scene_->CreateGameObject("Box");
    box.transform().SetPosition({0.0f, -0.4f, -0.5f});
    box.AddComponent<engine::BoxCollider>()->size = {2.0f, 0.1f, 1.0f};
    box.AddComponent<HitBossBox>();
    engine::GameObject& ball = scene_->CreateGameObject("Ball");  // not a boss part
    ball.transform().SetPosition({1.5f, 0.0f, -0.5f});
    ball.AddComponent<engine::SphereCollider>()->radius = 0.05f;
    ball.AddComponent<engine::Rigidbody>();
    engine::GameObject& shelf = scene_->CreateGameObject("Shelf");
    shelf.transform().SetPosition({1.5f, -0.4f, -0.5f});
    shelf.AddComponent<engine::BoxCollider>()->size = {0.5f, 0.1f, 1.0f};
    shelf.AddComponent<HitBossBox>();
    boss.MakeBossKinematic(true);
    StepSeconds(1.0f);  // the ball lands on the shelf, the held boss touches nothing
    EXPECT_FLOAT_EQ(boss.currentHP, 200.0f);
    boss.MakeBossKinematic(false);
    StepSeconds(1.0f);
    BossScript::canStandUp = true;
    EXPECT_LT(boss.currentHP, 200.0f);
    EXPECT_GT(boss.currentHP, 190.0f);  // one point per part that touched
    EXPECT_EQ(boss.LastAttack, static_cast<WeaponID>(-1));
}

TEST_F(BossWounds, UpwardPushComesEveryInterval) {
    engine::GameObject& go = scene_->CreateGameObject("Balloon");
    go.AddComponent<engine::SphereCollider>()->radius = 0.1f;
    auto* rb = go.AddComponent<engine::Rigidbody>();
    rb->useGravity = false;
    auto* push = go.AddComponent<UpwardStandupForce>();
    push->force = 50.0f;
    StepSeconds(1.0f);
    // About four or five pushes of 50 * 0.02 = 1 m/s each in a second.
    EXPECT_GT(rb->velocity().y, 3.5f);
    EXPECT_LT(rb->velocity().y, 5.5f);
}

}  // namespace
}  // namespace game::testing

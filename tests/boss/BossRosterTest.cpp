// The roster: spawning from the boss prefab, switching with hit points kept, resets, the
// remembered hit points and removal.

#include "tests/boss/BossFixture.h"

#include "game/boss/BossHandler.h"

namespace game::testing {
namespace {

// Takes BossHandler through spawning, switching, resetting, remembering and removal, and reads the
// outcome from the current boss, the bosses list and the hit points. SetUp adds the handler to an
// object in scene_, so the base class's SetUp has to run first. Where a boss should be gone, the
// tests hold an engine::Ref to it, which reads as false after destruction, and run a Step before
// looking.
class BossRoster : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        handler_ = scene_->CreateGameObject("PlayScene").AddComponent<BossHandler>();
    }
    BossHandler* handler_ = nullptr;
};

TEST_F(BossRoster, SpawnBuildsTheRigAtBossDepthAndAnnouncesIt) {
    std::vector<BossID> spawned;
    const auto token = BossHandler::onSpawnBoss.Subscribe([&](BossID id) { spawned.push_back(id); });
    BossScript* boss = handler_->SpawnBoss(BossID::Principal, {0.3f, 0.1f, 5.0f});
    // The event is static and outlives this test, and the callback writes to a local vector, so it
    // is unsubscribed before an ASSERT can leave the function early.
    BossHandler::onSpawnBoss.Unsubscribe(token);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(handler_->GetCurrentBoss(), boss);
    EXPECT_EQ(spawned, std::vector<BossID>{BossID::Principal});
    EXPECT_FLOAT_EQ(boss->currentHP, 200.0f);
    EXPECT_EQ(boss->bossState, BossState::Alive);
    // The spawn point asked for depth 5.0; the boss takes its x and y from there but goes to -0.5.
    EXPECT_NEAR(boss->transform().position().z, -0.5f, 1e-6f);
    for (const auto& part : boss->bodyParts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->boss.Get(), boss);
        EXPECT_NE(part->GetComponent<engine::Rigidbody>(), nullptr);
    }
    EXPECT_EQ(boss->jointObjects.size(), 5u);
}

TEST_F(BossRoster, SwitchKeepsTheHitPointsAndRemovesTheOldBoss) {
    BossScript* first = handler_->SpawnBoss(BossID::Principal, {0, 0, 0});
    ASSERT_NE(first, nullptr);
    // 37 differs from the 200 of a new boss, so the replacement can only have it from the old one.
    first->currentHP = 37.0f;
    const engine::Ref<BossScript> old(first);
    handler_->SwitchBoss(BossID::Principal, {0.5f, 0, 0});
    BossScript* now = handler_->GetCurrentBoss();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, first);
    EXPECT_FLOAT_EQ(now->currentHP, 37.0f);
    Step();
    EXPECT_FALSE(old);
    EXPECT_EQ(handler_->bosses.size(), 1u);
}

TEST_F(BossRoster, MissingPrefabSpawnsTheDefaultBossAndLogsBothProblems) {
    int errors = 0;
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    const BossID unknown = static_cast<BossID>(42);  // e.g. from a newer save: no prefab has it
    BossScript* boss = handler_->SpawnBoss(unknown, {1, 1, 0}, true, 55.0f);
    // The sink holds a reference to the local counter, so it is removed before the ASSERT, which
    // returns from the test when it fails.
    engine::Log::RemoveSink(sink);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->bossID, BossID::Principal);
    EXPECT_FLOAT_EQ(boss->currentHP, 200.0f);  // the default, not the asked-for hit points
    EXPECT_EQ(errors, 2);
}

TEST_F(BossRoster, ResetRespawnsALivingBossAndOnlyMovesAKnockedOutOne) {
    BossScript* boss = handler_->SpawnBoss(BossID::Principal, {0, 0, 0});
    ASSERT_NE(boss, nullptr);
    // 80 tells the two outcomes apart: a respawned boss has 200 again, while one that was merely
    // moved would keep 80.
    boss->currentHP = 80.0f;
    const engine::Ref<BossScript> first(boss);
    handler_->ResetBosses(true);
    Step();
    EXPECT_FALSE(first);
    BossScript* second = handler_->GetCurrentBoss();
    ASSERT_NE(second, nullptr);
    EXPECT_FLOAT_EQ(second->currentHP, 200.0f);

    second->KillBoss();
    // Moves the body well off in x, so that ending within 0.2 of the spawn point shows that the
    // reset brought it back.
    second->body->transform().SetPosition({5.0f, 3.0f, -0.5f});
    handler_->ResetBosses(false);
    Step();
    EXPECT_EQ(handler_->GetCurrentBoss(), second);  // not respawned
    EXPECT_EQ(second->bossState, BossState::KnockedOut);
    EXPECT_NEAR(second->body->transform().position().x, 0.0f, 0.2f);  // back at the spawn point
}

TEST_F(BossRoster, RememberedKnockOutCarriesOverToTheNextSpawn) {
    BossScript* boss = handler_->SpawnBoss(BossID::Principal, {0, 0, 0});
    ASSERT_NE(boss, nullptr);
    handler_->RememberBossHP();
    EXPECT_FLOAT_EQ(handler_->rememberedHP, 200.0f);
    boss->KillBoss();
    handler_->RememberBossHP();
    // A knocked-out boss is remembered by the marker kKnockedOutHP. The spawn below is given 200
    // hit points, yet the marker wins and the new boss comes up knocked out.
    EXPECT_FLOAT_EQ(handler_->rememberedHP, BossHandler::kKnockedOutHP);
    handler_->RemoveAllBosses();
    handler_->StartCoroutine(handler_->SpawnNewBossInStage(BossID::Principal, 200.0f));
    Step();
    ASSERT_NE(handler_->GetCurrentBoss(), nullptr);
    EXPECT_EQ(handler_->GetCurrentBoss()->bossState, BossState::KnockedOut);
}

TEST_F(BossRoster, RemovalEmptiesTheRosterAndTheCurrentBossReadsAsNone) {
    handler_->SpawnBoss(BossID::Principal, {0, 0, 0});
    // With false as the third argument the first boss stays, so the roster holds two.
    BossScript* kept = handler_->SpawnBoss(BossID::Principal, {1, 0, 0}, false, 100.0f);
    ASSERT_EQ(handler_->bosses.size(), 2u);
    // Passing false takes the boss off the list without destroying it, which is why the plain
    // pointer may still be used after the step.
    handler_->RemoveBoss(kept, false);
    EXPECT_EQ(handler_->bosses.size(), 1u);
    Step();
    EXPECT_NE(kept->gameObject().name(), "");  // kept alive: not destroyed
    handler_->RemoveAllBosses();
    Step();
    EXPECT_TRUE(handler_->bosses.empty());
    EXPECT_EQ(handler_->GetCurrentBoss(), nullptr);
    handler_->ReviveBoss();  // warns, does nothing
}

}  // namespace
}  // namespace game::testing

// Every boss of the roster from its own prefab on the classroom floor: it spawns without falling
// back to another boss, shows its own art, stands for 5 s, is knocked down and gets up again
// after waking. One case per BossID.

#include "tests/boss/BossFixture.h"

#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/physics/ForceMode.h"
#include "game/boss/BossHandler.h"

namespace game::testing {
namespace {

class BossLineup : public BossScene, public ::testing::WithParamInterface<BossID> {
protected:
    void SetUp() override {
        BossScene::SetUp();
        handler_ = AddClassroomAndRoster();
    }

    /// Upright: the body turned less than about 35 degrees and the head well above it.
    static bool Standing(const BossScript& boss) {
        const engine::Transform& body = boss.body->transform();
        const float headRise = boss.head->transform().position().y - body.position().y;
        return body.up().y > 0.82f && headRise > 0.22f && body.position().y > -0.55f;
    }

    BossHandler* handler_ = nullptr;
};

std::string NameOf(const ::testing::TestParamInfo<BossID>& info) { return std::string(engine::EnumName(info.param)); }

std::vector<BossID> AllBosses() {
    std::vector<BossID> ids;
    for (const auto& member : engine::EnumMembers<BossID>()) ids.push_back(member.value);
    return ids;
}

TEST_P(BossLineup, SpawnsItsOwnRigStandsFallsAndGetsUpAgain) {
    const BossID id = GetParam();
    const std::string name(engine::EnumName(id));
    model_->playerInfo().level = 15;  // 15 s knock-outs
    int errors = 0;
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) { errors += line.level == engine::LogLevel::Error; });
    BossScript* spawned = handler_->SpawnBoss(id, BossHandler::kDefaultSpawnPoint);
    Step();
    engine::Log::RemoveSink(sink);
    ASSERT_NE(spawned, nullptr);
    BossScript& boss = *spawned;
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(boss.bossID, id);
    EXPECT_EQ(boss.gameObject().name().rfind("Boss_" + name, 0), 0u) << boss.gameObject().name();
    for (const auto& part : boss.bodyParts) {
        ASSERT_TRUE(part);
        const engine::SpriteRenderer* sprite = part->GetBodyPartSprite();
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->collection());
        EXPECT_EQ(sprite->collectionAsset.name(), "sprites/Boss_" + name);
        EXPECT_NE(sprite->GetSpriteIdByName(std::string(engine::EnumName(part->bodyPartType)) + "0"), 0);
    }

    StepSeconds(1.0f);  // settles on its feet
    for (int i = 0; i < 8; ++i) {
        StepSeconds(0.5f);
        ASSERT_TRUE(Standing(boss)) << "after " << 1.0f + 0.5f * (i + 1) << " s";
    }
    EXPECT_NEAR(boss.body->transform().position().x, BossHandler::kDefaultSpawnPoint.x, 0.6f);

    BodyOf(boss.head).AddForce({1200.0f, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
    boss.AttackBoss(300.0f, 0.0f, WoundID::Bump, static_cast<WeaponID>(2), boss.head);
    StepSeconds(3.0f);
    ASSERT_EQ(boss.bossState, BossState::KnockedOut);
    EXPECT_FALSE(Standing(boss));

    bool woke = false;
    const auto token = BossScript::onBossWokeUp.Subscribe([&](BossID who) { woke = woke || who == id; });
    StepSeconds(13.0f);  // the 15 s recovery ends, the boss wakes and jumps up
    BossScript::onBossWokeUp.Unsubscribe(token);
    EXPECT_TRUE(woke);
    EXPECT_EQ(boss.bossState, BossState::Alive);
    StepSeconds(3.0f);
    EXPECT_TRUE(Standing(boss));
}

INSTANTIATE_TEST_SUITE_P(EveryBoss, BossLineup, ::testing::ValuesIn(AllBosses()), NameOf);

}  // namespace
}  // namespace game::testing

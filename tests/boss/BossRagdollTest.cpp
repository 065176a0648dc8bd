// The real rag doll from the boss prefab on the classroom floor: it stands, scripted forces and
// hits knock it down, it lies knocked out and gets up again on waking. The run's states are
// written to the test log (and to BOSS_RUN_LOG when set) so they can be read over time.

#include "tests/boss/BossFixture.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/Time.h"
#include "engine/physics/ForceMode.h"
#include "game/boss/BossHandler.h"

namespace game::testing {
namespace {

class BossRagdoll : public BossScene {
protected:
    void SetUp() override {
        BossScene::SetUp();
        handler_ = AddClassroomAndRoster();
    }
    void TearDown() override {
        if (const char* path = std::getenv("BOSS_RUN_LOG")) std::ofstream(path) << log_.str();
        BossScene::TearDown();
    }

    /// The doll stands when its head is well above its body and its body above the floor.
    static bool Standing(const BossScript& boss) {
        const float headY = boss.head->transform().position().y;
        const float bodyY = boss.body->transform().position().y;
        return headY - bodyY > 0.22f && bodyY > -0.55f;
    }

    void Record(const BossScript& boss, const char* note = "") {
        char line[200];
        std::snprintf(line, sizeof line, "t=%5.2f state=%-10s hp=%6.1f body=(%5.2f,%5.2f) head=(%5.2f,%5.2f) %s%s\n",
                      engine::Time::time(), std::string(engine::EnumName(boss.bossState)).c_str(), boss.currentHP,
                      boss.body->transform().position().x, boss.body->transform().position().y,
                      boss.head->transform().position().x, boss.head->transform().position().y,
                      Standing(boss) ? "standing " : "", note);
        log_ << line;
    }

    void Run(BossScript& boss, float seconds) {
        const int frames = static_cast<int>(seconds / kStep + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step();
            if (++frame_ % 25 == 0) Record(boss);
        }
    }

    BossHandler* handler_ = nullptr;
    std::ostringstream log_;
    int frame_ = 0;
};

TEST_F(BossRagdoll, StandsFallsUnderForcesLiesKnockedOutAndGetsUpAgain) {
    model_->playerInfo().level = 15;  // 15 s knock-outs
    BossScript* spawned = handler_->SpawnBoss(BossID::Principal, BossHandler::kDefaultSpawnPoint);
    ASSERT_NE(spawned, nullptr);
    BossScript& boss = *spawned;
    Record(boss, "spawned");
    Run(boss, 3.0f);
    EXPECT_TRUE(Standing(boss)) << log_.str();
    const float standingX = boss.body->transform().position().x;
    EXPECT_NEAR(standingX, 0.0f, 0.6f);

    // A shove from the left, then hits that empty the hit points.
    BodyOf(boss.body).AddForce({900.0f, 150.0f, 0.0f}, engine::ForceMode::Acceleration);
    BodyOf(boss.head).AddForce({1200.0f, 0.0f, 0.0f}, engine::ForceMode::Acceleration);
    Record(boss, "shoved");
    Run(boss, 0.3f);
    boss.AttackBoss(120.0f, 1.0f, WoundID::Bump, static_cast<WeaponID>(2), boss.head);
    boss.AttackBoss(120.0f, 1.0f, WoundID::Bump, static_cast<WeaponID>(2), boss.body);
    Record(boss, "hit");
    Run(boss, 3.0f);
    EXPECT_EQ(boss.bossState, BossState::KnockedOut);
    EXPECT_FALSE(Standing(boss)) << log_.str();
    Run(boss, 10.0f);
    EXPECT_FALSE(Standing(boss)) << log_.str();  // no stand-up force while knocked out

    Run(boss, 3.0f);  // the 15 s recovery ends, the boss wakes and jumps up
    EXPECT_EQ(boss.bossState, BossState::Alive);
    Run(boss, 3.0f);
    EXPECT_TRUE(Standing(boss)) << log_.str();
    std::printf("%s", log_.str().c_str());
}

}  // namespace
}  // namespace game::testing

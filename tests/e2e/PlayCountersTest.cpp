// The run counters the report reads: what counts as damage dealt and as a collected pickup,
// and that nothing is recorded without a live counter.

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayCounters.h"

namespace game {
namespace {

TEST(PlayCounters, CountsHitsOnAStandingBossOnly) {
    engine::Scene scene;
    auto* boss = scene.CreateGameObject("Boss").AddComponent<BossScript>();
    PlayCounters::RecordHit(*boss, 5.0f);  // no counter yet: ignored, and no crash
    auto* counters = scene.CreateGameObject("PlayCounters").AddComponent<PlayCounters>();
    ASSERT_EQ(PlayCounters::instance.Get(), counters);

    struct Case {
        BossState state;
        float damage;
        float counted;
    };
    const Case cases[] = {
        {BossState::Alive, 5.0f, 5.0f},       {BossState::Flattened, 8.0f, 8.0f},
        {BossState::KnockedOut, 5.0f, 0.0f},  {BossState::Recovering, 5.0f, 0.0f},
        {BossState::Alive, 0.0f, 0.0f},       {BossState::Alive, -3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        boss->bossState = c.state;
        const float before = counters->damageDealt;
        PlayCounters::RecordHit(*boss, c.damage);
        EXPECT_FLOAT_EQ(counters->damageDealt - before, c.counted) << static_cast<int>(c.state) << " " << c.damage;
    }

    PlayCounters::RecordPickup(1, 1.0f);
    PlayCounters::RecordPickup(2, 5.0f);
    EXPECT_EQ(counters->pickupsCollected, 2);

    // Without a game model nothing has loaded, so no snapshot is claimed.
    scene.RunFrames(2);
    EXPECT_FALSE(counters->loaded);

    engine::Object::Destroy(&counters->gameObject());
    scene.RunFrame();
    EXPECT_EQ(PlayCounters::instance.Get(), nullptr);
    PlayCounters::RecordPickup(1, 1.0f);  // the counter is gone: ignored
}

}  // namespace
}  // namespace game

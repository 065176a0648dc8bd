// The small fragments that hit the boss on their own once their object has broken, burst or gone
// off (shards, candy, seeds, peels, bulb halves, tea drops): each is heard and seen when it hits
// him, at both levels, with blood on and off.
#include <string>

#include "engine/resources/Resources.h"
#include "game/play/WeaponScript.h"
#include "tests/thrown/ThrownFixture.h"

namespace game::testing {
namespace {

class FragmentHitTest : public ThrownFixture {};

TEST_F(FragmentHitTest, EveryFragmentThatHitsTheBossHasAHitSoundAndAHitEffect) {
    const char* const fragments[] = {
        "Shard1",       "Shard4",          "GlassShard1",  "BulbShard2", "PopShard3",        "TeapotShard4",
        "MolotovShard1", "Candy1",         "PumpkinChunk", "BananaPeelStick", "BrokenLightBulb", "TeaDrop",
    };
    for (const char* name : fragments) {
        SCOPED_TRACE(name);
        engine::GameObject* prefab = engine::Resources::LoadPrefab(std::string("prefabs/weapons/thrown/") + name);
        ASSERT_NE(prefab, nullptr);
        const auto* fragment = prefab->GetComponent<WeaponScript>();
        ASSERT_NE(fragment, nullptr);
        ASSERT_FALSE(fragment->bossHitSound.empty()) << "a silent hit";
        for (const auto& clip : fragment->bossHitSound) EXPECT_TRUE(clip) << "a clip that did not load";
        for (std::size_t level = 0; level < 2; ++level) {
            EXPECT_TRUE(fragment->explosionPrefabsOnBoss[level]) << "no hit effect at level " << level;
            EXPECT_TRUE(fragment->ratedRExplosionPrefabsOnBoss[level]) << "no rated hit effect at level " << level;
        }
    }
}

}  // namespace
}  // namespace game::testing

// The effects a weapon or a stage object leaves at a spot (a blast, a splat, a puff where it broke
// or appeared) go away on their own: one that lasts hangs in the air for the rest of the play and
// piles up with every hit. Every prefab in data/ is read for the fields that name such effects,
// and each effect named is made and run for ten seconds.
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/play/PlayFixture.h"

namespace game::testing {
namespace {

// Fields whose effect is made where something happened and then left alone (not parented to
// the weapon, not moved or stopped by it).
const std::set<std::string> kLeftAtASpot = {
    "destroyEffectPrefab",   "spawnEffectPrefab",      "vanishEffectPrefab",          "explosionPrefabsOnBoss",
    "explosionPrefabsOnWall", "ratedRExplosionPrefabsOnBoss", "ratedRExplosionPrefabsOnWall", "breakEffectPrefabs",
    "blastEffectPrefabs",    "blastPrefabs",           "explosionPrefab",             "hitEffectPrefab",
    "landingEffectPrefab",   "landingEffect",          "slamEffectPrefab",            "moleSpawnEffectPrefab",
    "finalBlastPrefab",      "wreckExplosionPrefab",   "bigPunchEffectPrefab",        "powerHitEffects",
    "emptyDestroyEffect",
};

void Collect(const nlohmann::json& node, const std::string& file, std::map<std::string, std::string>& named) {
    if (node.is_array()) {
        for (const auto& item : node) Collect(item, file, named);
        return;
    }
    if (!node.is_object()) return;
    for (const auto& [key, value] : node.items()) {
        if (kLeftAtASpot.contains(key)) {
            const auto note = [&](const nlohmann::json& ref) {
                if (ref.is_object() && ref.contains("prefab") && ref["prefab"].is_string()) {
                    named.emplace(ref["prefab"].get<std::string>(), file + " (" + key + ")");
                }
            };
            if (value.is_array()) {
                for (const auto& ref : value) note(ref);
            } else {
                note(value);
            }
        }
        Collect(value, file, named);
    }
}

/// Each effect named in a left-at-a-spot field, with the first prefab and field naming it.
std::map<std::string, std::string> EffectsLeftAtASpot() {
    std::map<std::string, std::string> named;
    const std::filesystem::path root = std::filesystem::path(BRAKKEL_DATA_DIR) / "prefabs";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !entry.path().string().ends_with(".prefab.json")) continue;
        std::ifstream in(entry.path());
        const nlohmann::json prefab = nlohmann::json::parse(in, nullptr, false);
        if (prefab.is_discarded()) continue;  // the data check reports a broken prefab
        Collect(prefab, std::filesystem::relative(entry.path(), root).string(), named);
    }
    return named;
}

class LeftEffectsTest : public PlayFixture {};

TEST_F(LeftEffectsTest, EveryEffectLeftAtASpotGoesAwayOnItsOwn) {
    const auto named = EffectsLeftAtASpot();
    ASSERT_GT(named.size(), 10u);  // the fields are still spelled as the prefabs spell them
    std::map<std::string, engine::Ref<engine::GameObject>> made;
    for (const auto& [path, by] : named) {
        engine::GameObject* prefab = engine::Resources::LoadPrefab(path);
        ASSERT_NE(prefab, nullptr) << path << ", named by " << by;
        made[path] = engine::Ref<engine::GameObject>(engine::Object::Instantiate(prefab, {0.0f, 0.0f, 0.0f}, engine::Quaternion::identity));
    }
    StepSeconds(10.0f);
    for (const auto& [path, effect] : made) EXPECT_FALSE(effect) << path << " lasts; named by " << named.at(path);
}

}  // namespace
}  // namespace game::testing

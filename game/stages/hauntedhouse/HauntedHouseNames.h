#pragma once
// The haunted house's shared names and numbers (its stage, the objectives its props complete, the
// named paths its flyers follow) and what its residents did in this run, for the run report.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/state/StageID.h"

namespace game::hauntedhouse {

inline constexpr StageID kStage = StageID::HauntedHouse;
inline constexpr int kMonsterObjective = 40;
inline constexpr int kCreatureObjective = 54;
inline constexpr int kOwlObjective = 56;
inline constexpr int kDrinkObjective = 57;
inline constexpr int kWitchObjective = 65;
inline constexpr std::string_view kBatPathA = "batPathA";
inline constexpr std::string_view kBatPathB = "batPathB";
inline constexpr std::string_view kWitchPath = "witchPath";

/// What the bats, the owl and the witch did since the run started (the crypt's residents keep
/// theirs in `cryptTally`).
struct Stats {
    int batFlights = 0, owlThrows = 0, owlLaughs = 0, witchThrows = 0, witchDrops = 0, witchShotDown = 0;
    /// The owl's and the witch's thrown and dropped objects, for the count of those still alive.
    std::vector<engine::Ref<engine::GameObject>> thrown;

    /// Keeps OBJECT among the thrown ones (the ones gone are dropped from the list on the way).
    void Track(engine::GameObject* object) {
        std::erase_if(thrown, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
        if (object != nullptr) thrown.emplace_back(object);
    }
    int LiveThrown() const {
        int live = 0;
        for (const auto& ref : thrown) live += ref ? 1 : 0;
        return live;
    }
};
inline Stats stats;

}  // namespace game::hauntedhouse

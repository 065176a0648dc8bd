#pragma once
// The blood overlay that a held blade wears: a child of a fixed name made from the weapon's blood
// prefab at the first bloody hit, whose sprite shows the stage and which clears itself when no
// blood has been added for a while.
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BladeBlood {
public:
    static constexpr std::string_view kObjectName = "Blood";

    /// The blade's overlay child, or null when it has none (or it is on its way out).
    static engine::Transform* Find(engine::Transform& blade);
    /// Adds a stage: makes the overlay at local z from `prefab` (stage 0) or raises `stage` by one.
    /// Returns the overlay, or null when none could be made.
    static engine::GameObject* AddStage(engine::Transform& blade, const engine::GameObject* prefab, float localZ,
                                        int& stage);
    /// Counts a bloody hit: true when it adds a stage. Certain on hit 3 x `every` (the count
    /// starts over), 30 % from hit 2 x `every`, 10 % from hit `every`.
    static bool CountHit(int& hitCount, int every);
    /// Shows `spriteName` on the overlay when its atlas has it and restarts its clearing countdown.
    static void Show(engine::GameObject& overlay, std::string_view spriteName);
};

}  // namespace game

#pragma once
// A bat hanging in the haunted house. A tap sends it off with a screech along one of the two bat
// paths, through the boss's head; after a few seconds it flies home and hangs there again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace game {

class BatAttackScript : public StageObjectScript {
    BRAKKEL_COMPONENT(BatAttackScript, StageObjectScript)
public:
    /// The name its flights are counted under in the run report, whichever bat flies.
    static constexpr std::string_view kPropName = "Bat";
    static constexpr float kOutwardTime = 10.3f;
    static constexpr float kWaitMin = 5.0f;
    static constexpr float kWaitMax = 10.0f;
    static constexpr float kReturnTime = 5.3f;
    /// The bat is ready again this long into its return flight, a second before it lands.
    static constexpr float kReadyAfter = 4.3f;
    static constexpr std::size_t kLeastNodes = 6;
    static constexpr int kHeadNode = 5;

    stages::Clip screechSound;
    std::string restingSprite;
    bool canAttack = true;

    static void Reflect(engine::TypeBuilder<BatAttackScript>& type);

    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
    engine::Coroutine WaitReturn(engine::Vector3 home);
    /// A copy of the named path's nodes; empty when the registry has no such path.
    static std::vector<engine::Vector3> GetPaths(std::string_view name);
    /// The outward flight from FROM along NODES of path A (IS_A) or B, through HEAD: node 0 the
    /// start, node 1 (A) or 2 (B) and node 5 the head. Empty when the path is too short.
    static std::vector<engine::Vector3> FlightNodes(std::vector<engine::Vector3> nodes, bool isA,
                                                    const engine::Vector3& from, const engine::Vector3& head);

private:
    /// A bad path is logged at the first tap only, not at every one.
    bool loggedBadPath_ = false;
};

}  // namespace game

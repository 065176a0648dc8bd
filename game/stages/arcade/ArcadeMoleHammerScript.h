#pragma once
// The hammer a tapped mole calls down: it falls from the top, slams, and flies off; on its way
// it scores on every mole it strikes and throws the boss once.
#include <string>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/stages/arcade/ArcadeKit.h"

namespace game {

class ArcadeMoleHammerScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(ArcadeMoleHammerScript, engine::Behaviour)
public:
    engine::Ref<engine::GameObject> hitEffectPrefab, slamEffectPrefab;
    arcade::Clip bossHitSound, slamSound;
    /// Names the moles: an object whose name contains this one's is a mole. The mole prefab
    /// names the hammer it drops, so the hammer's prefab names the moles by moleName instead
    /// (a prefab cannot name one that names it back); molePrefab, when set, wins.
    engine::Ref<engine::GameObject> molePrefab;
    std::string moleName = "Mole";
    bool hasHitBoss = false;
    engine::Vector3 startPosition;
    /// The moles this hammer has scored on: its squash and its flight back up leave and enter a
    /// mole's box again, which is no second blow.
    std::vector<engine::Ref<engine::GameObject>> struckMoles;

    static void Reflect(engine::TypeBuilder<ArcadeMoleHammerScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Coroutine slamHammer();
};

}  // namespace game

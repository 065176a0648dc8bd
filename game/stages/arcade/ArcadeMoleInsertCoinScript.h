#pragma once
// The whack-a-mole table's coin slot: a paid game (which takes the machine lock) puts a mole in
// every hole, each first rising 5, 10, 15 ... seconds after the coin in a random order; after a
// minute the moles sink and leave and the lock is given back.
#include <vector>

#include "game/stages/arcade/ArcadeMachineInsertCoinScript.h"

namespace engine {
class Transform;
}

namespace game {

class ArcadeMoleInsertCoinScript : public ArcadeMachineInsertCoinScript {
    BRAKKEL_COMPONENT(ArcadeMoleInsertCoinScript, ArcadeMachineInsertCoinScript)
public:
    static constexpr float kSinkTime = 2.0f;
    static constexpr float kLeaveTime = 1.0f;

    engine::Ref<engine::GameObject> molePrefab;
    std::vector<engine::Ref<engine::Transform>> holes;
    std::vector<engine::Ref<engine::GameObject>> moles;
    engine::Ref<engine::GameObject> moleSpawnEffectPrefab;
    engine::Ref<engine::GameObject> screenObject;
    float gameDuration = 60.0f;

    static void Reflect(engine::TypeBuilder<ArcadeMoleInsertCoinScript>& type);

    void Start() override;
    engine::Coroutine endGame();

protected:
    int SavedSlot() const override;
    bool TakesLock() const override { return true; }
    engine::Coroutine runGame() override;
};

}  // namespace game

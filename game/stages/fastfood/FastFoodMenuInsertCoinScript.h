#pragma once
// The menu board's coin slot: each paid coin serves a meal of three random dishes that pop up
// from the counter in a fan (up and right, straight up, up and left) onto the front weapon plane.
#include <vector>

#include "engine/core/Ref.h"
#include "game/play/InsertCoinScript.h"

namespace engine {
class GameObject;
}

namespace game {

class FastFoodMenuInsertCoinScript : public InsertCoinScript {
    BRAKKEL_COMPONENT(FastFoodMenuInsertCoinScript, InsertCoinScript)
public:
    static constexpr int kDishes = 3;
    static constexpr float kFanAngle = 25.0f;
    static constexpr float kSpacing = 0.32f;
    static constexpr float kPopPush = 100.0f;
    static constexpr float kRiseTime = 0.1f;

    std::vector<engine::Ref<engine::GameObject>> foodPrefabs;
    engine::Ref<engine::GameObject> spawnPoint;

    static void Reflect(engine::TypeBuilder<FastFoodMenuInsertCoinScript>& type);
    void InsertCoinAction() override;

    /// The board can serve: it has a dish and a place to serve it.
    bool CanServe() const;
    /// One meal of three dishes in the fan, paid or not.
    void ServeMeal();

private:
    void Serve(int index);
};

}  // namespace game

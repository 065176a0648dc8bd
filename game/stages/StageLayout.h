#pragma once
// Placing a stage's pieces for the screen's layout kind (normal, wide, 4:3), chosen once at
// start-up: a stage script asks which kind it runs on and moves, shifts or stretches its pieces.
// Missing pieces are skipped, so a prefab may leave a layout slot empty.
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "game/state/GameModel.h"

namespace engine {
class GameObject;
}

namespace game {

class StageLayout {
public:
    static ScreenLayout Kind() { return static_cast<ScreenLayout>(GameModel::screenRatio); }
    static bool IsNormal() { return Kind() == ScreenLayout::Normal; }
    static bool IsFourThree() { return Kind() == ScreenLayout::FourByThree; }

    /// Local position of PIECE := LOCAL.
    static void PlaceLocal(const engine::Ref<engine::GameObject>& piece, const engine::Vector3& local);
    /// Local scale of PIECE := SCALE.
    static void ScaleLocal(const engine::Ref<engine::GameObject>& piece, const engine::Vector3& scale);
    /// World x of PIECE += DX (y and z kept).
    static void ShiftWorldX(const engine::Ref<engine::GameObject>& piece, float dx);
};

}  // namespace game

#pragma once
// The loose floor tile: the first tap lifts it and uncovers the hole and what lay under it; from
// then on a mouse peeks out every 7 to 13 s for 3.5 s. A tap while it peeks lets it loose (one
// mouse a peek), which completes objective 19 and unlocks objective 21 while 19 shows.
#include "engine/core/Ref.h"
#include "game/play/StageObjectScript.h"
#include "game/stages/StageKit.h"

namespace game {

class FastFoodMouseTileScript : public StageObjectScript {
    BRAKKEL_COMPONENT(FastFoodMouseTileScript, StageObjectScript)
public:
    static inline const engine::Vector3 kReleaseOffset{0.0f, -0.1f, 0.0f};

    engine::Ref<engine::GameObject> openTileObject;
    engine::Ref<engine::GameObject> closedTileObject;
    engine::Ref<engine::GameObject> peekingMouseObject;
    engine::Ref<engine::GameObject> hiddenObject;
    engine::Ref<engine::GameObject> mousePrefab;
    stages::Clip openSound;
    bool isOpen = false;
    bool isPeeking = false;
    float peekIntervalMean = 10.0f;
    float peekIntervalSpread = 3.0f;
    float peekDuration = 3.5f;
    float waitTimer = 10.0f;
    float peekTimer = 0.0f;

    static void Reflect(engine::TypeBuilder<FastFoodMouseTileScript>& type);

    void Start() override;
    void Update() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;

private:
    void Open();
    void ReleaseMouse();
    void DrawWait();
};

}  // namespace game

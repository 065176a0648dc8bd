#pragma once
// The key hidden in the right-hand desk: shown while the desk is open, dragged onto the door it
// unlocks and opens it and is gone for good.
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolKeyScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolKeyScript, StageObjectScript)
public:
    engine::Ref<engine::GameObject> door;
    bool isUsed = false;

    static void Reflect(engine::TypeBuilder<HighSchoolKeyScript>& type);

    void Start() override;
    void ApplyStageObjectAction(engine::GameObject* target) override;
    void Hide();
    void Show();
    void SetColliderEnabled(bool enabled);
};

}  // namespace game

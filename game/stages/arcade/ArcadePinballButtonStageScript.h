#pragma once
// The pinball table's button: a tap works the flipper.
#include "game/play/StageObjectScript.h"

namespace game {

class ArcadePinballButtonStageScript : public StageObjectScript {
    BRAKKEL_COMPONENT(ArcadePinballButtonStageScript, StageObjectScript)
public:
    engine::Ref<engine::GameObject> flipperObject;

    static void Reflect(engine::TypeBuilder<ArcadePinballButtonStageScript>& type) {
        type.Field("flipperObject", &ArcadePinballButtonStageScript::flipperObject);
    }
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
};

}  // namespace game

#pragma once
// The lid lying beside the open trash can: a click on it closes the can.
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolCanLidScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolCanLidScript, StageObjectScript)
public:
    static void Reflect(engine::TypeBuilder<HighSchoolCanLidScript>&) {}
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
};

}  // namespace game

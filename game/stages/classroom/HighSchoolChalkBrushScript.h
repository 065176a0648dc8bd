#pragma once
// The chalk brush on the board's ledge: a click takes it away for good (classroom saved slot 1).
#include "game/play/StageObjectScript.h"

namespace game {

class HighSchoolChalkBrushScript : public StageObjectScript {
    BRAKKEL_COMPONENT(HighSchoolChalkBrushScript, StageObjectScript)
public:
    static void Reflect(engine::TypeBuilder<HighSchoolChalkBrushScript>&) {}
    void Start() override;
    void ClickAction(const engine::Vector3& start, const engine::Vector3& end) override;
};

}  // namespace game

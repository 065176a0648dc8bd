/*
 * Hides the brush on a click and stores 1 in its saved slot; Start reads that slot, so a brush
 * once taken stays hidden when the stage starts again.
 */
#include "game/stages/classroom/HighSchoolChalkBrushScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "game/play/StageProps.h"
#include "game/stages/classroom/ClassroomNames.h"

namespace game {

using namespace classroom;

void HighSchoolChalkBrushScript::Start() {
    if (StageProps::SavedValue(kStage, kBrushSlot) == 1) gameObject().SetActive(false);
}

void HighSchoolChalkBrushScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    gameObject().SetActive(false);
    StageProps::SetSavedValue(kStage, kBrushSlot, 1);
    engine::Log::Debug("Chalk brush taken");
}

}  // namespace game

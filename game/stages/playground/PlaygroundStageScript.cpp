/*
 * Applies the 4:3 layout once, in Start, after the base class has started; on other screens it
 * returns early and leaves the scene's own placement alone.
 */
#include "game/stages/playground/PlaygroundStageScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stages/StageLayout.h"

namespace game {

void PlaygroundStageScript::Reflect(engine::TypeBuilder<PlaygroundStageScript>& type) {
    type.Field("layoutObject1", &PlaygroundStageScript::layoutObject1)
        .Field("layoutObject2", &PlaygroundStageScript::layoutObject2)
        .Field("rootPosition43", &PlaygroundStageScript::rootPosition43)
        .Field("object1Scale43", &PlaygroundStageScript::object1Scale43)
        .Field("object2Scale43", &PlaygroundStageScript::object2Scale43);
}

void PlaygroundStageScript::Start() {
    StageScript::Start();
    if (!StageLayout::IsFourThree()) return;  // only the 4:3 screen moves anything
    // Replaces the root's local position rather than adding to it, so by default it ends at y
    // -0.297 wherever it stood before.
    transform().SetLocalPosition(rootPosition43);
    StageLayout::ScaleLocal(layoutObject1, object1Scale43);
    StageLayout::ScaleLocal(layoutObject2, object2Scale43);
}

}  // namespace game

#include "game/stages/playground/PlaygroundStageScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/state/GameModel.h"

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
    if (GameModel::screenRatio != 2) return;  // only the 4:3 screen moves anything
    transform().SetLocalPosition(rootPosition43);
    if (layoutObject1) layoutObject1->transform().SetLocalScale(object1Scale43);
    if (layoutObject2) layoutObject2->transform().SetLocalScale(object2Scale43);
}

}  // namespace game

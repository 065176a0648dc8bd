/*
 * Fits the stage to the screen once, at its start: after the base stage's own start it moves the
 * optional pieces of the normal layout, or the root, two other pieces and the camera's bounds on
 * the 4:3 one. A layout of neither kind keeps the positions it was built with.
 */
#include "game/stages/hauntedhouse/HauntedHouseStageScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/stages/StageLayout.h"
#include "game/toolkit/CameraFollowScript.h"

namespace game {

void HauntedHouseStageScript::Reflect(engine::TypeBuilder<HauntedHouseStageScript>& type) {
    type.Field("layoutObject1", &HauntedHouseStageScript::layoutObject1)
        .Field("layoutObject2", &HauntedHouseStageScript::layoutObject2)
        .Field("layoutObject3", &HauntedHouseStageScript::layoutObject3)
        .Field("layoutObject4", &HauntedHouseStageScript::layoutObject4)
        .Field("rootPosition43", &HauntedHouseStageScript::rootPosition43)
        .Field("object3Position43", &HauntedHouseStageScript::object3Position43)
        .Field("object4Position43", &HauntedHouseStageScript::object4Position43)
        .Field("object1PositionNormal", &HauntedHouseStageScript::object1PositionNormal)
        .Field("object2PositionNormal", &HauntedHouseStageScript::object2PositionNormal);
}

void HauntedHouseStageScript::Start() {
    StageScript::Start();
    // A missing floor is only logged; the placing below goes on regardless.
    if (!floor) engine::Log::Error("Stage " + gameObject().name() + " has no floor");
    if (StageLayout::IsNormal()) {
        StageLayout::PlaceLocal(layoutObject1, object1PositionNormal);
        StageLayout::PlaceLocal(layoutObject2, object2PositionNormal);
    } else if (StageLayout::IsFourThree()) {
        // The root itself is shifted here, while the pieces below get positions local to their own
        // parents.
        transform().SetLocalPosition(rootPosition43);
        if (!layoutObject3 || !layoutObject4) engine::Log::Error("Stage " + gameObject().name() + " lacks a 4:3 piece");
        StageLayout::PlaceLocal(layoutObject3, object3Position43);
        StageLayout::PlaceLocal(layoutObject4, object4Position43);
        // The taller view lets the camera follow the boss up and down over the extra third.
        if (auto* follow = GetComponent<CameraFollowScript>()) {
            // The lower bound is scaled from its set value, so -0.5 becomes about -0.667, while
            // the upper one is replaced outright by 1.333.
            follow->minY *= kFourThreeHalfHeight;
            follow->maxY = kFourThreeHalfHeight;
        }
    }
}

}  // namespace game

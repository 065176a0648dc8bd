/*
 * Registers a stage's follow settings by name and adapts the horizontal dead zone to the screen
 * layout when the object starts.
 */
#include "game/toolkit/CameraFollowScript.h"

#include "engine/core/TypeBuilder.h"
#include "game/state/GameModel.h"

namespace game {

void CameraFollowScript::Reflect(engine::TypeBuilder<CameraFollowScript>& type) {
    type.Field("bossBoundX", &CameraFollowScript::bossBoundX)
        .Field("bossBoundY", &CameraFollowScript::bossBoundY)
        .Field("minX", &CameraFollowScript::minX)
        .Field("maxX", &CameraFollowScript::maxX)
        .Field("minY", &CameraFollowScript::minY)
        .Field("maxY", &CameraFollowScript::maxY)
        .Field("followBossX", &CameraFollowScript::followBossX)
        .Field("followBossY", &CameraFollowScript::followBossY)
        .Field("parallaxX", &CameraFollowScript::parallaxX)
        .Field("parallaxY", &CameraFollowScript::parallaxY);
}

void CameraFollowScript::Start() {
    // Scales the field in place: a bossBoundX of 1.0 becomes 0.8. CameraScript copies the value
    // when it handles a stage change, so this must have run by then.
    if (GameModel::screenRatio == static_cast<int>(ScreenLayout::Normal)) bossBoundX *= 0.8f;
}

}  // namespace game

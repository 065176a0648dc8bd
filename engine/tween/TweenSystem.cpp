/*
 * Reads the scaled frame time once and advances plain tweens before path tweens; a closing scene
 * ends both kinds.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Time.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/Tween.h"

namespace engine {

void TweenSystem::AfterUpdate(Scene&) {
    const float deltaTime = Time::deltaTime();
    Tween::Update(deltaTime);
    PathTween::Update(deltaTime);
}

void TweenSystem::OnSceneClosing(Scene&) {
    Tween::Clear();
    PathTween::StopAll();
}

}  // namespace engine

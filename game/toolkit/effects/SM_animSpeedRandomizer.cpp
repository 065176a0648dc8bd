/*
 * Draws one speed and stores it in the state of the object's default clip. Start sets the speed
 * only and makes no call to play the clip.
 */
#include "game/toolkit/effects/SM_animSpeedRandomizer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"

namespace game {

void SM_animSpeedRandomizer::Reflect(engine::TypeBuilder<SM_animSpeedRandomizer>& type) {
    type.Field("minSpeed", &SM_animSpeedRandomizer::minSpeed).Field("maxSpeed", &SM_animSpeedRandomizer::maxSpeed);
}

void SM_animSpeedRandomizer::Start() {
    // Drawn before the look-up, so the random sequence advances by one draw even when no clip is
    // found.
    const float speed = engine::Random::Range(minSpeed, maxSpeed);
    engine::Animation* animation = GetComponent<engine::Animation>();
    // A missing animation component and a missing default clip both end as null here.
    engine::Animation::State* state = animation != nullptr ? animation->clipState() : nullptr;
    if (state == nullptr) {
        engine::Log::Warning("SM_animSpeedRandomizer: the object has no default animation clip", name());
        return;
    }
    state->speed = speed;
}

}  // namespace game

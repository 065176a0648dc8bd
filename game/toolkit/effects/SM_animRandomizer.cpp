/*
 * Picks a clip name, plays that clip and then sets the speed on its state. A step that fails logs
 * a warning and ends Start, so the speed is touched only once the clip plays.
 */
#include "game/toolkit/effects/SM_animRandomizer.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Animation.h"

namespace game {

void SM_animRandomizer::Reflect(engine::TypeBuilder<SM_animRandomizer>& type) {
    type.Field("clips", &SM_animRandomizer::clips)
        .Field("chosenClip", &SM_animRandomizer::chosenClip)
        .Field("minSpeed", &SM_animRandomizer::minSpeed)
        .Field("maxSpeed", &SM_animRandomizer::maxSpeed);
}

void SM_animRandomizer::Start() {
    if (clips.empty()) {
        // Range(0, 0) is 0, which would read past the end of an empty list.
        engine::Log::Warning("SM_animRandomizer: no clips to choose from", name());
        return;
    }
    // The integer Range leaves out its upper bound, so three clips give an index of 0, 1 or 2.
    chosenClip = clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))];
    engine::Animation* animation = GetComponent<engine::Animation>();
    // The null test must come first, as Play is called through the pointer. After a failure
    // chosenClip still holds the name that was tried.
    if (animation == nullptr || !animation->Play(chosenClip)) {
        engine::Log::Warning("SM_animRandomizer: cannot play clip '" + chosenClip + "'", name());
        return;
    }
    if (engine::Animation::State* state = animation->GetState(chosenClip)) {
        state->speed = engine::Random::Range(minSpeed, maxSpeed);
    }
}

}  // namespace game

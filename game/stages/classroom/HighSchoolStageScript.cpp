/*
 * Fits the classroom's layout to the screen shape and then lets the stage mumble at random
 * intervals. Start places the objects, draws the first delay and starts DelayMumble, which loops:
 * it waits, picks a speaker through SpeakerFor, shows sound waves there, plays the sound and draws
 * the next delay. The delay range must be worked out before the coroutine starts, since each later
 * draw uses it.
 */
#include "game/stages/classroom/HighSchoolStageScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/stages/StageLayout.h"
#include "game/stages/classroom/HighSchoolSpeakerScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void HighSchoolStageScript::Reflect(engine::TypeBuilder<HighSchoolStageScript>& type) {
    type.Field("mumbleSound", &HighSchoolStageScript::mumbleSound)
        .Field("firstSpeaker", &HighSchoolStageScript::firstSpeaker)
        .Field("secondSpeaker", &HighSchoolStageScript::secondSpeaker)
        .Field("layoutObject1", &HighSchoolStageScript::layoutObject1)
        .Field("layoutObject2", &HighSchoolStageScript::layoutObject2)
        .Field("layoutObject3", &HighSchoolStageScript::layoutObject3)
        .Field("layoutObject4", &HighSchoolStageScript::layoutObject4)
        .Field("layoutObject5", &HighSchoolStageScript::layoutObject5)
        .Field("layoutShift", &HighSchoolStageScript::layoutShift)
        .Field("mumbleDelayMax", &HighSchoolStageScript::mumbleDelayMax)
        .Field("mumbleDelayMin", &HighSchoolStageScript::mumbleDelayMin)
        .Field("rootPosition43", &HighSchoolStageScript::rootPosition43)
        .Field("object1Position43", &HighSchoolStageScript::object1Position43)
        .Field("object2Position43", &HighSchoolStageScript::object2Position43)
        .Field("object5PositionNormal", &HighSchoolStageScript::object5PositionNormal);
}

void HighSchoolStageScript::Start() {
    StageScript::Start();
    // On the normal layout the first two objects move by the full shift towards negative x, and
    // the next two by half of it the other way. With a shift of 0.4 that is -0.4 and +0.2. A
    // screen that is neither normal nor 4:3 keeps the positions set in the scene.
    if (StageLayout::IsNormal()) {
        StageLayout::ShiftWorldX(layoutObject1, -layoutShift);
        StageLayout::ShiftWorldX(layoutObject2, -layoutShift);
        StageLayout::ShiftWorldX(layoutObject3, layoutShift / 2.0f);
        StageLayout::ShiftWorldX(layoutObject4, layoutShift / 2.0f);
        StageLayout::PlaceLocal(layoutObject5, object5PositionNormal);
    } else if (StageLayout::IsFourThree()) {
        transform().SetLocalPosition(rootPosition43);
        StageLayout::PlaceLocal(layoutObject1, object1Position43);
        StageLayout::PlaceLocal(layoutObject2, object2Position43);
    }
    mumbleDelayRange = mumbleDelayMax - mumbleDelayMin;
    // Scales the random value into the range from minimum to maximum: with 5 and 15, a value of
    // 0.5 gives a delay of 10 s.
    mumbleDelay = engine::Random::value() * mumbleDelayRange + mumbleDelayMin;
    StartCoroutine(DelayMumble());
}

// A draw above 0.5 picks the first speaker while it works. Once that one is broken or missing, the
// second gets each mumble, whether or not it is broken itself. The result is null if there is no
// second speaker.
HighSchoolSpeakerScript* HighSchoolStageScript::SpeakerFor(float r) const {
    if (r > 0.5f && firstSpeaker && !firstSpeaker->IsBroken()) return firstSpeaker.Get();
    return secondSpeaker.Get();
}

engine::Coroutine HighSchoolStageScript::DelayMumble() {
    while (true) {
        co_await engine::WaitForSeconds(mumbleDelay);
        // While the scene is covered, the same delay is waited out again, so a mumble that falls
        // due then is put off and not played the moment the cover goes.
        while (PlayScene::instance && PlayScene::instance->isPlaySceneCovered) {
            co_await engine::WaitForSeconds(mumbleDelay);
        }
        if (HighSchoolSpeakerScript* speaker = SpeakerFor(engine::Random::value())) speaker->playSoundWavePS();
        // Played without a position and even when no speaker was found, so the mumble does not
        // depend on the waves.
        if (mumbleSound) OrloTool::PlaySound(mumbleSound.shared());
        ++mumbles;
        mumbleDelay = engine::Random::value() * mumbleDelayRange + mumbleDelayMin;
    }
}

}  // namespace game

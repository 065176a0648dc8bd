#include "game/stages/classroom/HighSchoolStageScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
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
        .Field("mumbleDelayMin", &HighSchoolStageScript::mumbleDelayMin);
}

void HighSchoolStageScript::Start() {
    StageScript::Start();
    const int layout = GameModel::screenRatio;
    if (layout == 0) {
        auto shift = [](engine::GameObject* object, float dx) {
            if (object == nullptr) return;
            engine::Vector3 p = object->transform().position();
            p.x += dx;
            object->transform().SetPosition(p);
        };
        shift(layoutObject1.Get(), -layoutShift);
        shift(layoutObject2.Get(), -layoutShift);
        shift(layoutObject3.Get(), layoutShift / 2.0f);
        shift(layoutObject4.Get(), layoutShift / 2.0f);
        if (layoutObject5) layoutObject5->transform().SetLocalPosition(object5PositionNormal);
    } else if (layout == 2) {
        transform().SetLocalPosition(rootPosition43);
        if (layoutObject1) layoutObject1->transform().SetLocalPosition(object1Position43);
        if (layoutObject2) layoutObject2->transform().SetLocalPosition(object2Position43);
    }
    mumbleDelayRange = mumbleDelayMax - mumbleDelayMin;
    mumbleDelay = engine::Random::value() * mumbleDelayRange + mumbleDelayMin;
    StartCoroutine(DelayMumble());
}

HighSchoolSpeakerScript* HighSchoolStageScript::SpeakerFor(float r) const {
    if (r > 0.5f && firstSpeaker && !firstSpeaker->IsBroken()) return firstSpeaker.Get();
    return secondSpeaker.Get();
}

engine::Coroutine HighSchoolStageScript::DelayMumble() {
    while (true) {
        co_await engine::WaitForSeconds(mumbleDelay);
        while (PlayScene::instance && PlayScene::instance->isPlaySceneCovered) {
            co_await engine::WaitForSeconds(mumbleDelay);
        }
        if (HighSchoolSpeakerScript* speaker = SpeakerFor(engine::Random::value())) speaker->playSoundWavePS();
        if (mumbleSound) OrloTool::PlaySound(mumbleSound.shared());
        ++mumbles;
        mumbleDelay = engine::Random::value() * mumbleDelayRange + mumbleDelayMin;
    }
}

}  // namespace game

/*
 * Runs one alarm at a time, from click to timeout. Start makes the light transparent and hangs an
 * idle sprinkler under the alarm. A click turns on light, sounds and spray, then starts two
 * coroutines that run side by side: one ends the alarm after its duration, the other lays the
 * puddles. The isOn flag ties them together, blocking clicks while the alarm rings and telling
 * SwitchImage which way to flip.
 */
#include "game/stages/classroom/HighSchoolAlarmScript.h"

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/stages/classroom/HighSchoolChalkStickScript.h"
#include "game/toolkit/AudioRepeatScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace classroom;

void HighSchoolAlarmScript::Reflect(engine::TypeBuilder<HighSchoolAlarmScript>& type) {
    // The sprinkler object and its emitter are not registered, because SetupWaterPS makes and
    // finds them at run time.
    type.Field("sirenSound", &HighSchoolAlarmScript::sirenSound)
        .Field("bellSound", &HighSchoolAlarmScript::bellSound)
        .Field("puddleSpot1", &HighSchoolAlarmScript::puddleSpot1)
        .Field("puddleSpot2", &HighSchoolAlarmScript::puddleSpot2)
        .Field("puddleSpot3", &HighSchoolAlarmScript::puddleSpot3)
        .Field("chalkStick", &HighSchoolAlarmScript::chalkStick)
        .Field("puddlePrefab", &HighSchoolAlarmScript::puddlePrefab)
        .Field("sprinklerPrefab", &HighSchoolAlarmScript::sprinklerPrefab)
        .Field("alarmDuration", &HighSchoolAlarmScript::alarmDuration);
}

void HighSchoolAlarmScript::Start() {
    isOn = false;
    OrloTool::SetNewColor(GetComponent<engine::SpriteRenderer>(), {0.0f, 0.0f, 0.0f, 0.0f});
    SetupWaterPS();
}

void HighSchoolAlarmScript::SetupWaterPS() {
    // Without a prefab the emitter stays null and SetSpraying does nothing, so the alarm still
    // rings but sprays no water.
    if (!sprinklerPrefab) return;
    sprinkler = Instantiate(sprinklerPrefab.Get(), kSprinklerPosition, engine::Quaternion::identity);
    if (!sprinkler) return;
    sprinkler->transform().SetParent(&transform());
    sprinklerEmitter = sprinkler->GetComponent<engine::ParticleSystem>();
    SetSpraying(false);
}

void HighSchoolAlarmScript::SetSpraying(bool on) {
    if (sprinklerEmitter) sprinklerEmitter->enableEmission = on;
}

// Flips away from the state isOn still holds: true gives a transparent light, false a white one.
// Callers must therefore call it before they change isOn; in the other order the light would stay
// as it was.
void HighSchoolAlarmScript::SwitchImage() {
    const engine::Color light = isOn ? engine::Color{0.0f, 0.0f, 0.0f, 0.0f} : engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
    OrloTool::SetNewColor(GetComponent<engine::SpriteRenderer>(), light);
}

void HighSchoolAlarmScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (isOn) return;
    SwitchImage();
    if (auto* bell = GetComponent<AudioRepeatScript>()) bell->StartLoop();
    if (bellSound) OrloTool::PlaySound(bellSound.shared());
    if (sirenSound) OrloTool::PlaySound(sirenSound.shared(), 0.2f);
    SetSpraying(true);
    StartCoroutine(DelayStopAlarm(alarmDuration));
    isOn = true;
    if (chalkStick) {
        if (auto* chalk = chalkStick->GetComponent<HighSchoolChalkStickScript>()) chalk->FadeOutPS();
    }
    StageProps::CompleteIfShowing(kAlarmObjective);
    StartCoroutine(CreateWater());
}

engine::Coroutine HighSchoolAlarmScript::DelayStopAlarm(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    SetSpraying(false);
    if (auto* bell = GetComponent<AudioRepeatScript>()) bell->StopLoop();
    SwitchImage();
    isOn = false;
}

engine::Coroutine HighSchoolAlarmScript::CreateWater() {
    const engine::Ref<engine::Transform> spots[] = {puddleSpot1, puddleSpot2, puddleSpot3};
    for (const auto& spot : spots) {
        co_await engine::WaitForSeconds(engine::Random::value() + 1.0f);
        engine::GameObject* puddle = WeaponManagerHandler::InstantiateWeapon(puddlePrefab.Get());
        // A puddle that could not be made is not counted, and the next spot still gets its own
        // wait.
        if (puddle == nullptr) continue;
        ++puddlesMade;
        if (spot) puddle->transform().SetPosition(spot->position());
    }
}

}  // namespace game

/*
 * Runs the vice-principal's visits as a loop of named coroutines that wait and then start one
 * another. Start launches DelayTryToWalkIn, which either draws a new wait or brings him in and
 * schedules the arm swings and DelayWalkOut; the latter sends him back and starts the next try.
 * isIn marks the time in which OnTriggerEnter accepts a hit, and isHit then blocks further hits
 * until the next try. resetTheVP cuts the loop short, puts him home and starts it afresh.
 */
#include "game/stages/classroom/HighSchoolVPScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponScript.h"
#include "game/stages/classroom/ClassroomNames.h"
#include "game/stages/classroom/HighSchoolRightDoorScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using namespace classroom;

// The coroutines are registered under the same names that StartCoroutine and StopCoroutine are
// given below, so a rename has to change both places.
void HighSchoolVPScript::Reflect(engine::TypeBuilder<HighSchoolVPScript>& type) {
    type.Field("leaveSound", &HighSchoolVPScript::leaveSound)
        .Field("hitSounds", &HighSchoolVPScript::hitSounds)
        .Field("hitSprites", &HighSchoolVPScript::hitSprites)
        .Field("normalSprite", &HighSchoolVPScript::normalSprite)
        .Field("door", &HighSchoolVPScript::door)
        .Field("arm", &HighSchoolVPScript::arm)
        .Field("walkInDelayMax", &HighSchoolVPScript::walkInDelayMax)
        .Field("walkInDelayMin", &HighSchoolVPScript::walkInDelayMin)
        .Field("walkInOffset", &HighSchoolVPScript::walkInOffset)
        .Field("walkInRotation", &HighSchoolVPScript::walkInRotation)
        .Field("walkTime", &HighSchoolVPScript::walkTime)
        .Field("stayTime", &HighSchoolVPScript::stayTime)
        .Field("armSwingTime", &HighSchoolVPScript::armSwingTime)
        .Field("armSwingRotation", &HighSchoolVPScript::armSwingRotation)
        .Coroutine("DelayTryToWalkIn", &HighSchoolVPScript::DelayTryToWalkIn)
        .Coroutine("DelayWalkOut", &HighSchoolVPScript::DelayWalkOut)
        .Coroutine("DoneWalkOut", &HighSchoolVPScript::DoneWalkOut)
        .Coroutine("DelayRotateArm", &HighSchoolVPScript::DelayRotateArm);
}

// With the default limits the range is 30, so a draw of 0.5 gives 0.5 * 30 + 30 = 45 seconds.
// Start must have set walkInDelayRange first.
float HighSchoolVPScript::DrawWalkInDelay() const { return engine::Random::value() * walkInDelayRange + walkInDelayMin; }

void HighSchoolVPScript::Start() {
    isHit = false;
    isIn = false;
    homePosition = transform().localPosition();
    walkInDelayRange = walkInDelayMax - walkInDelayMin;
    walkInDelay = DrawWalkInDelay();
    StartCoroutine("DelayTryToWalkIn");
}

engine::Coroutine HighSchoolVPScript::DelayTryToWalkIn() {
    co_await engine::WaitForSeconds(walkInDelay);
    // The hit picture stays up through the whole pause and is cleared here, ahead of the door
    // check, so it goes even when the door is shut.
    if (isHit) {
        OrloTool::SwitchImageTo(gameObject(), normalSprite);
        isHit = false;
    }
    if (door && door->isDoorOpen()) {
        OrloTool::MoveBy(gameObject(), walkInOffset, walkTime);
        OrloTool::RotateBy(gameObject(), walkInRotation, walkTime);
        // Set as the walk begins, not when it ends, so he can already be hit on his way in.
        isIn = true;
        engine::Log::Info("Vice-principal steps in at frame " + std::to_string(engine::Time::frameCount()));
        armSwingCount = 0;
        StartCoroutine("DelayRotateArm", walkTime);
        // With the default times the arm starts at 1 s, when he has arrived, and he turns back at
        // 1 + 3 = 4 s.
        StartCoroutine("DelayWalkOut", walkTime + stayTime);
    } else {
        walkInDelay = DrawWalkInDelay();
        StartCoroutine("DelayTryToWalkIn");
    }
}

engine::Coroutine HighSchoolVPScript::DelayRotateArm(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (arm) {
        // Even counts swing by the negative rotation and odd ones by the positive, so the four
        // swings (-20, +20, -20, +20 degrees) cancel out and leave the arm where it began.
        const engine::Vector3 swing = armSwingCount % 2 == 0 ? armSwingRotation * -1.0f : armSwingRotation;
        OrloTool::RotateBy(*arm, swing, armSwingTime);
    }
    armSwingCount += 1;
    if (armSwingCount < kArmSwings) StartCoroutine("DelayRotateArm", armSwingTime);
}

engine::Coroutine HighSchoolVPScript::DelayWalkOut(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    OrloTool::MoveBy(gameObject(), walkInOffset * -1.0f, walkTime);
    OrloTool::RotateBy(gameObject(), walkInRotation * -1.0f, walkTime);
    StartCoroutine("DoneWalkOut", walkTime);
    // The next try is timed from the start of the walk back, so walkTime is added to keep the full
    // drawn pause after he is out.
    walkInDelay = DrawWalkInDelay() + walkTime;
    StartCoroutine("DelayTryToWalkIn");
}

engine::Coroutine HighSchoolVPScript::DoneWalkOut(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared once the walk back is over, so he can still be hit while leaving.
    isIn = false;
}

void HighSchoolVPScript::OnTriggerEnter(engine::Collider& other) {
    // One hit a visit: isHit stays set until the next try to walk in.
    if (isHit || !isIn) return;
    if (const auto* weapon = other.gameObject().GetComponent<WeaponScript>()) {
        engine::Log::Debug("Vice-principal hit by " + weapon->gameObject().name());
    }
    isHit = true;
    // Counted before the picture list is looked at, so a hit counts even with no hit pictures.
    StageProps::CountHit(gameObject());
    if (hitSprites.empty()) return;
    const int i = engine::Random::Range(0, static_cast<int>(hitSprites.size()));
    OrloTool::SwitchImageTo(gameObject(), hitSprites[static_cast<std::size_t>(i)]);
    // The prefab gives one sound per picture; a shorter list stays quiet past its end.
    if (i < static_cast<int>(hitSounds.size()) && hitSounds[static_cast<std::size_t>(i)]) {
        OrloTool::PlaySound(hitSounds[static_cast<std::size_t>(i)].shared(), transform().position());
    }
}

// The pending steps are stopped before the loop is started again; otherwise an old DelayWalkOut
// would still move him and start a second loop beside the new one.
void HighSchoolVPScript::resetTheVP() {
    StopCoroutine("DelayTryToWalkIn");
    StopCoroutine("DelayRotateArm");
    StopCoroutine("DelayWalkOut");
    // Running moves and turns are ended before the position and rotation are set below, or they
    // would carry him away from home again.
    OrloTool::StopAnimation(gameObject());
    if (arm) OrloTool::StopAnimation(*arm);
    if (isIn) {
        if (leaveSound) OrloTool::PlaySound(leaveSound.shared(), transform().position());
        isIn = false;
        StageProps::CompleteIfShowing(kVicePrincipalObjective);
    }
    transform().SetLocalPosition(homePosition);
    transform().SetLocalRotation(engine::Quaternion::identity);
    if (arm) arm->transform().SetLocalRotation(engine::Quaternion::identity);
    walkInDelay = DrawWalkInDelay();
    StartCoroutine("DelayTryToWalkIn");
}

}  // namespace game

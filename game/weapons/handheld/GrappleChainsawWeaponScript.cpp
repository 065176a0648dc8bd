/*
 * Grabbing the saw starts the blades and, after grappleArmDelay, arms the grapple; Update then
 * looks for the boss's head at intervals and launches the hook when the distance fits.
 * grappleArmed says a shot is wanted, isGrappling that one is under way, and BringHookHome closes
 * each shot. Releasing the saw cancels the running timers, drops any held part and starts the
 * run-down that stops the blades. Blood on the blade is kept apart from this, as a stage plus a
 * count of seconds still owed by the clearing waits.
 */
#include "game/weapons/handheld/GrappleChainsawWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BossScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloScaledRopeScript.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/handheld/GrappleChainsawHookScript.h"
#include "game/weapons/handheld/GrappleChainsawSawScript.h"

namespace game {

void GrappleChainsawWeaponScript::Reflect(engine::TypeBuilder<GrappleChainsawWeaponScript>& type) {
    type.Field("hookHome", &GrappleChainsawWeaponScript::hookHome)
        .Field("hook", &GrappleChainsawWeaponScript::hook)
        .Field("saw", &GrappleChainsawWeaponScript::saw)
        .Field("rope", &GrappleChainsawWeaponScript::rope)
        .Field("grappleSound", &GrappleChainsawWeaponScript::grappleSound)
        .Field("bladeSpriteObject", &GrappleChainsawWeaponScript::bladeSpriteObject)
        .Field("grappleArmDelay", &GrappleChainsawWeaponScript::grappleArmDelay)
        .Field("hookStayTime", &GrappleChainsawWeaponScript::hookStayTime)
        .Field("minGrappleDistance", &GrappleChainsawWeaponScript::minGrappleDistance)
        .Field("maxGrappleDistance", &GrappleChainsawWeaponScript::maxGrappleDistance)
        .Field("grappleCheckInterval", &GrappleChainsawWeaponScript::grappleCheckInterval);
}

void GrappleChainsawWeaponScript::Start() {
    ChainsawWeaponScript::Start();
    if (auto* cutter = saw ? saw->GetComponent<GrappleChainsawSawScript>() : nullptr) {
        cutter->SetSawLevel(weaponLevelInInt());
    }
}

GrappleChainsawHookScript* GrappleChainsawWeaponScript::Hook() const {
    return hook ? hook->GetComponent<GrappleChainsawHookScript>() : nullptr;
}

void GrappleChainsawWeaponScript::Update() {
    ChainsawWeaponScript::Update();
    if (!grappleArmed || isGrappling || !(engine::Time::fixedTime() - lastGrappleCheckTime > grappleCheckInterval)) return;
    lastGrappleCheckTime = engine::Time::time();
    const BossScript* boss = PlayScene::CurrentBoss();
    const engine::Transform* head = boss != nullptr ? boss->headTransform() : nullptr;
    if (head != nullptr) {
        const engine::Vector3 here = transform().position();
        const engine::Vector3 target = head->position();
        const float dx = here.x - target.x;
        const float dy = here.y - target.y;
        // Distance is compared squared and in the x-y plane only, so depth does not matter. With
        // the default limits of 0.8 and 2.5 the square must lie strictly between 0.64 and 6.25: a
        // head 1.5 across and 1.0 up gives 3.25 and is shot at.
        const float d2 = dx * dx + dy * dy;
        if (minGrappleDistance * minGrappleDistance < d2 && d2 < maxGrappleDistance * maxGrappleDistance) {
            // Set before the coroutine starts, so no later Update can launch a second shot, and so
            // OnDragEnd knows there is a hook to bring back.
            isGrappling = true;
            StartCoroutine(grappleLaunch(target));
        }
    }
    // A saw that keeps looking for the head does not expire.
    ResetDestroyTimer();
}

void GrappleChainsawWeaponScript::RestartTimers() {
    RestartOwnCoroutines();
    // The blood-clearing waits were cut short too: one fresh wait clears the blade.
    if (bloodClearCount > 0) {
        // The count must match the single wait started here. With two stages pending it stood at
        // 30; left so, one wait would lower it to 15, undoBlood would return early and the blade
        // would stay bloody.
        bloodClearCount = kBloodClearTime;
        StartCoroutine(undoBlood());
    }
}

void GrappleChainsawWeaponScript::OnDragBegin() {
    PointTowardsBossActionMeleeWeapon::OnDragBegin();
    StartCoroutine(revUpGrappleEnum());
    // needsCordPull is true again only once a run-down has finished. A grab before that finds the
    // blades still turning and takes the path below, without the cord sound or a new rev-up.
    if (needsCordPull) {
        needsCordPull = false;
        if (pullCordSound) OrloTool::PlaySound(pullCordSound.shared(), transform().position());
        startBlades();
        StartCoroutine(revUpEnum(revUpTime));
        return;
    }
    // A grab during the run-on cancels it.
    RestartTimers();
    // RestartTimers has just cancelled the arming wait started at the top, so it has to be started
    // again or the grapple would not arm on this grab.
    StartCoroutine(revUpGrappleEnum());
}

void GrappleChainsawWeaponScript::OnDragEnd() {
    // Disarming comes first so that Update launches nothing after the release. The run-down must
    // start after RestartTimers, which would otherwise cancel it along with the rest.
    grappleArmed = false;
    SwordActionMeleeWeaponScript::OnDragEnd();
    if (auto* grapple = Hook()) grapple->EndGrapple();
    RestartTimers();
    // A shot under way was cancelled with the timers: the hook comes home now, not never.
    if (isGrappling) BringHookHome();
    StartCoroutine(grappleRevDownEnum(revDownTime[static_cast<std::size_t>(weaponLevelInInt())]));
}

void GrappleChainsawWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    MeleeWeaponScript::OnCollisionEnter(contact);
}

// Without this empty override the inherited stay handler would run for the body as well as the
// saw's own trigger.
void GrappleChainsawWeaponScript::OnCollisionStay(const engine::Collision&) {}

void GrappleChainsawWeaponScript::publicRunHitCoolDownTimer() { StartCoroutine("RunHitCoolDownTimer"); }

void GrappleChainsawWeaponScript::SetBladesRunning(bool running) {
    ChainsawWeaponScript::SetBladesRunning(running);
    // This flag is what the saw's trigger handlers test first, so the cutting stops and starts
    // together with the blades.
    if (auto* cutter = saw ? saw->GetComponent<GrappleChainsawSawScript>() : nullptr) cutter->isActive = running;
}

engine::Coroutine GrappleChainsawWeaponScript::revUpGrappleEnum() {
    co_await engine::WaitForSeconds(grappleArmDelay);
    grappleArmed = true;
}

engine::Coroutine GrappleChainsawWeaponScript::grappleRevDownEnum(float time) {
    co_await engine::WaitForSeconds(time);
    isRevved = false;
    needsCordPull = true;
    if (stopSound) OrloTool::PlaySound(stopSound.shared());
    stopBlades();
    BringHookHome();
}

void GrappleChainsawWeaponScript::ShowHookSprite() const {
    if (auto* sprite = hook ? hook->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->SetSprite(kHookSprite);
}

// The hook is disarmed before it is moved, so parts it meets at home take no damage. Clearing
// isGrappling last lets Update look for the head again. Calling it with the hook already home just
// sets the same state again.
void GrappleChainsawWeaponScript::BringHookHome() {
    if (auto* grapple = Hook()) grapple->isArmed = false;
    if (hook && hookHome) hook->transform().SetPosition(hookHome->transform().position());
    if (auto* line = rope ? rope->GetComponent<OrloScaledRopeScript>() : nullptr) line->RetractRope();
    ShowHookSprite();
    isGrappling = false;
}

// The target is the head's position at launch and is not updated, so a moving head can be missed.
// The hook keeps its own z, and it is armed before the move so that the contact at the target
// counts. Without a hook object the wait still runs and isGrappling is still cleared.
engine::Coroutine GrappleChainsawWeaponScript::grappleLaunch(engine::Vector3 target) {
    if (hook) {
        target.z = hook->transform().position().z;
        if (auto* grapple = Hook()) grapple->isArmed = true;
        if (grappleSound) OrloTool::PlaySound(grappleSound.shared(), transform().position());
        hook->transform().SetPosition(target);
        if (auto* line = rope ? rope->GetComponent<OrloScaledRopeScript>() : nullptr) line->RescaleRope();
        ShowHookSprite();
    }
    co_await engine::WaitForSeconds(hookStayTime);
    // A caught part follows the hook home through its joint until that breaks or lets go.
    BringHookHome();
}

void GrappleChainsawWeaponScript::AddBlood() {
    if (GameModel::IsNoBlood()) return;
    bloodStage += 1;
    // The first stage still shows the clean blade; the second shows sprite A and the third and
    // later ones sprite B. If the lookup gives no id above 0, the blade keeps its present sprite.
    const std::string name = bloodStage >= 3   ? bloodSpritePrefix + "B"
                             : bloodStage == 2 ? bloodSpritePrefix + "A"
                                               : std::string(kCleanBladeSprite);
    auto* sprite = bladeSpriteObject ? bladeSpriteObject->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (sprite != nullptr && sprite->GetSpriteIdByName(name) > 0) sprite->SetSprite(name);
    StartCoroutine(undoBlood());
    bloodClearCount += kBloodClearTime;
}

// Each stage has its own wait, and only the one that brings the count to 0 cleans the blade. With
// hits at 0 s and 10 s the count is 30; at 15 s it falls to 15 and nothing changes, and at 25 s it
// reaches 0 and the blade is cleaned.
engine::Coroutine GrappleChainsawWeaponScript::undoBlood() {
    co_await engine::WaitForSeconds(static_cast<float>(kBloodClearTime));
    bloodClearCount -= kBloodClearTime;
    if (bloodClearCount > 0) co_return;
    if (auto* sprite = bladeSpriteObject ? bladeSpriteObject->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->SetSprite(kCleanBladeSprite);
    }
    bloodStage = 0;
}

}  // namespace game

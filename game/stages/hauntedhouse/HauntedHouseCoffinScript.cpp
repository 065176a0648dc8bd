/*
 * Runs the coffin's door and the transformations of whatever is held inside it. OnTriggerStay adds
 * up how long a dragged boss part or creature stays in; once that is enough and the coffin is open
 * and idle, a Start method shrinks the captive and launches a coroutine. The coroutine shuts the
 * door, shakes and smokes, reopens it and calls the matching End method, which sets the captive
 * free. The flag isBusy spans all of this, so one transformation runs at a time, and OnDestroy
 * uses it to tell whether a captive must be released.
 */
#include "game/stages/hauntedhouse/HauntedHouseCoffinScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponScript.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/toolkit/AutoShakeScript.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/quibbs/QuibbsWeaponScript.h"

namespace game {

using engine::Vector3;

namespace {

/// The object that carries what is held: the collider's own, or its body's.
engine::GameObject& CoffinHeldObject(const engine::Collider& other) {
    // A draggable collider object is taken as it is; otherwise the rigidbody's object is used, and
    // with no body the collider's own again.
    if (other.gameObject().GetComponent<DraggableObject>() == nullptr) {
        if (engine::Rigidbody* body = other.attachedRigidbody().Get()) return body->gameObject();
    }
    return other.gameObject();
}

bool CoffinIsDragged(const engine::GameObject& object) {
    const auto* drag = object.GetComponent<DraggableObject>();
    return drag != nullptr && drag->isBeingDragged;
}

// Boss parts are tested on the collider's own object, without the step to its body that creatures
// get.
bool CoffinDraggedBossPart(const engine::Collider& other) {
    return stages::IsBossPart(other.gameObject()) && CoffinIsDragged(other.gameObject());
}

bool CoffinDraggedCreature(const engine::Collider& other) {
    const engine::GameObject& held = CoffinHeldObject(other);
    const auto* weapon = held.GetComponent<WeaponScript>();
    return weapon != nullptr && static_cast<int>(weapon->weaponID) == HauntedHouseCoffinScript::kCreatureWeapon &&
           CoffinIsDragged(held);
}

}  // namespace

void HauntedHouseCoffinScript::Reflect(engine::TypeBuilder<HauntedHouseCoffinScript>& type) {
    type.Field("door", &HauntedHouseCoffinScript::door)
        .Field("insidePoint", &HauntedHouseCoffinScript::insidePoint)
        .Field("doorSound", &HauntedHouseCoffinScript::doorSound)
        .Field("shakeSound", &HauntedHouseCoffinScript::shakeSound)
        .Field("doneSound", &HauntedHouseCoffinScript::doneSound)
        .Field("monsterPrefab", &HauntedHouseCoffinScript::monsterPrefab)
        .Field("coffinParticles", &HauntedHouseCoffinScript::coffinParticles)
        .Field("stayTimeNeeded", &HauntedHouseCoffinScript::stayTimeNeeded)
        .Field("monsterizeTime", &HauntedHouseCoffinScript::monsterizeTime);
}

void HauntedHouseCoffinScript::Start() {
    if (door) door->transform().SetLocalPosition(kDoorRest);
    SetShaking(false);
    SetSmoke(false);
}

void HauntedHouseCoffinScript::SetLayers(engine::GameObject& object, int layer) {
    object.SetLayer(layer);
    for (engine::Transform* child : object.transform().children()) SetLayers(child->gameObject(), layer);
}

// The particle object may carry either kind of component or both, so each is looked up and
// switched separately.
void HauntedHouseCoffinScript::SetSmoke(bool on) {
    if (!coffinParticles) return;
    if (auto* system = coffinParticles->GetComponent<engine::ParticleSystem>()) {
        system->enableEmission = on;
        if (on) system->Play();
    }
    if (auto* emitter = coffinParticles->GetComponent<engine::ParticleEmitter>()) emitter->emit = on;
}

void HauntedHouseCoffinScript::SetShaking(bool on) {
    if (!door) return;
    if (auto* shake = door->GetComponent<AutoShakeScript>()) shake->isShaking = on;
}

Vector3 HauntedHouseCoffinScript::InsidePosition() const {
    // Without an inside point the coffin's own position serves.
    const Vector3 inside = insidePoint ? insidePoint->transform().position() : transform().position();
    return inside + Vector3::back * 0.03f;
}

// --- the door ----------------------------------------------------------------------------------

void HauntedHouseCoffinScript::OpenCoffin(float t) {
    // The door is marked open when its swing starts, not when it ends: a second opening inside
    // the swing (a tap while a transformation has it shut, then the transformation's own reopening)
    // would otherwise move it open twice, and it would stay off its hinge for good.
    if (isOpen || doorOpen_) return;
    doorOpen_ = true;
    // The argument only delays isOpen; the swing below takes 1 s whatever its value. The handle is
    // kept so that CloseCoffin can stop the wait.
    openSoon_ = StartCoroutine(OpenCoffinTrueSoon(t));
    if (door) {
        OrloTool::MoveBy(*door, Vector3::right * 0.3f, 1.0f);
        OrloTool::RotateBy(*door, {0.0f, 0.0f, -25.0f}, 1.0f);
    }
    stages::PlayAt(doorSound, transform().position());
}

engine::Coroutine HauntedHouseCoffinScript::OpenCoffinTrueSoon(float t) {
    co_await engine::WaitForSeconds(t);
    isOpen = true;
}

void HauntedHouseCoffinScript::CloseCoffin(float /*t*/) {
    // A door still on its way open has isOpen false, so it cannot be closed yet.
    if (!isOpen) return;
    isOpen = false;
    doorOpen_ = false;
    StopCoroutine(openSoon_);
    if (door) {
        // The moves are relative, so they must mirror those in OpenCoffin exactly (0.3 and 25
        // degrees), or the door would drift a little with every cycle.
        OrloTool::MoveBy(*door, Vector3::left * 0.3f, 1.0f);
        OrloTool::RotateBy(*door, {0.0f, 0.0f, 25.0f}, 1.0f);
    }
    stages::PlayAt(doorSound, transform().position());
}

void HauntedHouseCoffinScript::ClickAction(const Vector3& start, const Vector3& end) {
    StageObjectScript::ClickAction(start, end);
    // This must come before OpenCoffin, which sets doorOpen_. The door's position is set outright
    // here, so it is done only with the door shut and the coffin idle, and the relative swing then
    // starts from a known place.
    if (!isOpen && !doorOpen_ && !isBusy) {
        if (door) door->transform().SetLocalPosition(kDoorFront);
        SetLayers(gameObject(), kFrontLayer);
    }
    OpenCoffin(1.0f);
}

// --- holding something inside ------------------------------------------------------------------

bool HauntedHouseCoffinScript::AddHeldTime() {
    // The call itself adds the time, even when the coffin is shut or busy. In OnTriggerStay it
    // therefore stands after the drag test, so that other colliders add nothing.
    stayTimer += engine::Time::fixedDeltaTime();
    return stayTimer + kHoldSlack >= stayTimeNeeded && !isBusy && isOpen;
}

void HauntedHouseCoffinScript::OnTriggerStay(engine::Collider& other) {
    if (CoffinDraggedBossPart(other) && AddHeldTime()) {
        stayTimer = 0.0f;
        StartBossMonsterize();
    }
    if (CoffinDraggedCreature(other) && AddHeldTime()) {
        stayTimer = 0.0f;
        // StartSpikieMonsterize reads this reference and gives up if it is null, so it is set
        // first.
        creature = &CoffinHeldObject(other);
        StartSpikieMonsterize();
        StageProps::CompleteIfShowing(kCreatureObjective);
    }
}

void HauntedHouseCoffinScript::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject& held = CoffinHeldObject(other);
    const bool draggedCreature = held.GetComponent<QuibbsWeaponScript>() != nullptr && CoffinIsDragged(held);
    // Pulling the dragged part or Quibbs out wipes the time gathered, so the next hold starts from
    // zero.
    if (CoffinDraggedBossPart(other) || draggedCreature) stayTimer = 0.0f;
}

// --- the boss ----------------------------------------------------------------------------------

void HauntedHouseCoffinScript::StartBossMonsterize() {
    BossScript* boss = PlayScene::CurrentBoss();
    // Leaving before isBusy is set keeps the coffin usable when there is no boss.
    if (boss == nullptr) return;
    isBusy = true;
    boxedBoss_ = boss;
    boss->LockBoss(true);
    boss->transform().SetPosition(InsidePosition());
    boss->transform().SetLocalScale({kInsideScale, kInsideScale, kInsideScale});
    // Noted on the way in, because MonsterizeBoss chooses the ending by it only after the
    // transformation.
    bossWasKnockedOut = boss->IsBossDead();
    StageProps::CountHit(kPropName);
    StartCoroutine(MonsterizeBoss(monsterizeTime));
}

void HauntedHouseCoffinScript::ShakeCry(BossScript* boss) {
    if (boss == nullptr) return;
    // The second draw splits the remaining 60 percent: Ouch0 comes up 40 percent of the time,
    // Ouch1 about 20 (0.6 x 0.34) and Ouch2 about 40.
    if (engine::Random::value() < 0.4f) {
        boss->PlaySound(BossSound::Ouch0);
    } else {
        boss->PlaySound(engine::Random::value() < 0.34f ? BossSound::Ouch1 : BossSound::Ouch2);
    }
}

engine::Coroutine HauntedHouseCoffinScript::MonsterizeBoss(float t) {
    // With t = 1 each wait is a third of a second: smoke starts at 0.33 s, the door reopens at
    // 1.33 s and the end comes at 1.67 s. The closing swing takes a fixed 1 s, so with t below
    // 0.75 the reopening would begin before it is over.
    const float s = t / 3.0f;
    CloseCoffin(s);
    co_await engine::WaitForSeconds(s);
    SetSmoke(true);
    SetShaking(true);
    for (int i = 0; i < 3; ++i) {
        // The boss is fetched anew after every wait, since he may be gone by then; the coffin's
        // own show runs on without him.
        ShakeCry(boxedBoss_.Get());
        stages::PlayAt(shakeSound, transform().position());
        co_await engine::WaitForSeconds(s);
    }
    // The change is made before OpenCoffin, while the door still hides him.
    if (BossScript* boss = boxedBoss_.Get()) boss->PlayBossTurnsIntoMonsterAction(monsterPrefab.Get());
    SetShaking(false);
    SetSmoke(false);
    OpenCoffin(s);
    co_await engine::WaitForSeconds(s);
    ++hauntedhouse::cryptTally.coffinMonsters;
    if (bossWasKnockedOut) {
        StageProps::CompleteIfShowing(kMonsterObjective);
    } else {
        if (BossScript* boss = boxedBoss_.Get()) boss->SetBossExpression(BossExpression::Pain, false, 1.5f);
        stages::PlayAt(doneSound, transform().position());
    }
    EndBossMonsterization();
}

void HauntedHouseCoffinScript::EndBossMonsterization() {
    // AddHeldTime goes on counting during a transformation, so the timer is cleared again;
    // otherwise leftover time could set off the next one at once.
    stayTimer = 0.0f;
    isBusy = false;
    BossScript* boss = boxedBoss_.Get();
    // Cleared before the null test, so the coffin is idle and empty even if the boss has vanished.
    boxedBoss_ = nullptr;
    if (boss == nullptr) return;
    boss->UnlockBoss();
    const Vector3 at = boss->transform().position();
    OrloTool::MoveTo(boss->gameObject(), {at.x - kStepOut, at.y, -0.5f}, 0.1f);
    OrloTool::ScaleTo(boss->gameObject(), Vector3::one, 0.4f);
}

// --- the creature ------------------------------------------------------------------------------

void HauntedHouseCoffinScript::StartSpikieMonsterize() {
    engine::GameObject* held = creature.Get();
    if (held == nullptr) return;
    isBusy = true;
    // The creature reference stays set after the creature is let out, so this flag is what tells
    // OnDestroy that it is still inside.
    creatureInside_ = true;
    held->transform().SetPosition(InsidePosition());
    held->transform().SetLocalScale({kInsideScale, kInsideScale, kInsideScale});
    // Kinematic, so that physics does not move it out of the coffin; both EndSpikieMonsterization
    // and OnDestroy undo this.
    if (auto* body = held->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
    held->transform().SetRotation(engine::Quaternion::identity);
    StageProps::CountHit(kPropName);
    StartCoroutine(MonsterizeSpikie(monsterizeTime));
}

engine::Coroutine HauntedHouseCoffinScript::MonsterizeSpikie(float t) {
    // The same timetable as MonsterizeBoss, but nothing is swapped behind the door, and the
    // shaking lasts until EndSpikieMonsterization.
    const float s = t / 3.0f;
    CloseCoffin(s);
    co_await engine::WaitForSeconds(s);
    SetSmoke(true);
    SetShaking(true);
    for (int i = 0; i < 3; ++i) {
        stages::PlayAt(shakeSound, transform().position());
        co_await engine::WaitForSeconds(s);
    }
    SetSmoke(false);
    OpenCoffin(s);
    co_await engine::WaitForSeconds(s);
    stages::PlayAt(doneSound, transform().position());
    EndSpikieMonsterization();
}

void HauntedHouseCoffinScript::EndSpikieMonsterization() {
    stayTimer = 0.0f;
    isBusy = false;
    SetShaking(false);
    creatureInside_ = false;
    engine::GameObject* held = creature.Get();
    // The coffin's own state is already reset by now, so a creature destroyed inside leaves it
    // ready for use, merely uncounted.
    if (held == nullptr) return;
    ++hauntedhouse::cryptTally.coffinCreatures;
    if (auto* body = held->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
    const Vector3 at = held->transform().position();
    OrloTool::MoveTo(*held, {at.x - kStepOut, at.y, WeaponScript::kBackDepth}, 0.1f);
    OrloTool::ScaleTo(*held, {kCreatureOutScale, kCreatureOutScale, kCreatureOutScale}, 0.4f);
}

// A transformation cut off (the stage left while the boss is kept) would leave him locked and
// shrunk, or the creature frozen small: the coffin lets them go at their size when it goes.
void HauntedHouseCoffinScript::OnDestroy() {
    // When idle there is no captive to restore.
    if (!isBusy) return;
    isBusy = false;
    if (BossScript* boss = boxedBoss_.Get()) {
        boxedBoss_ = nullptr;
        boss->UnlockBoss();
        boss->transform().SetLocalScale(Vector3::one);
    }
    if (engine::GameObject* held = creature.Get(); creatureInside_ && held != nullptr) {
        creatureInside_ = false;
        if (auto* body = held->GetComponent<engine::Rigidbody>()) body->isKinematic = false;
        // A creature released early gets size 1, not the 2 of a finished transformation.
        held->transform().SetLocalScale(Vector3::one);
    }
}

}  // namespace game

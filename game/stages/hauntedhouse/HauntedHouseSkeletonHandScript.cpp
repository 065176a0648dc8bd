/*
 * Runs the hand as an endless cycle of two coroutines: MoveHandUp waits, raises the hand and arms
 * shownTimer, Update counts that timer down, and MoveHandDown sinks the hand and starts MoveHandUp
 * again. isDown ties them together: the countdown and the taps work only while it is false. A tap
 * turns the visible fingers into projectiles and sets the timer to zero, so the hand sinks by the
 * same path as one whose time ran out. Hidden parts are only made transparent, so their transforms
 * can still be read.
 */
#include "game/stages/hauntedhouse/HauntedHouseSkeletonHandScript.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/StageProps.h"
#include "game/play/WeaponManagerHandler.h"
#include "game/stages/hauntedhouse/HauntedHouseCryptTally.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/guns/ArrowWeaponScript.h"

namespace game {

using engine::Vector3;

void HauntedHouseSkeletonHandScript::Reflect(engine::TypeBuilder<HauntedHouseSkeletonHandScript>& type) {
    // The two coroutines are registered under the very names StartCoroutine is given below, so a
    // rename has to be made in both places. shownTimer and isDown are running state and are not
    // listed.
    type.Field("fingers", &HauntedHouseSkeletonHandScript::fingers)
        .Field("palmSprite", &HauntedHouseSkeletonHandScript::palmSprite)
        .Field("fingerProjectilePrefab", &HauntedHouseSkeletonHandScript::fingerProjectilePrefab)
        .Field("fingerUpImage", &HauntedHouseSkeletonHandScript::fingerUpImage)
        .Field("fingerDownImage", &HauntedHouseSkeletonHandScript::fingerDownImage)
        .Field("hiddenTimeBase", &HauntedHouseSkeletonHandScript::hiddenTimeBase)
        .Field("hiddenTimeJitter", &HauntedHouseSkeletonHandScript::hiddenTimeJitter)
        .Field("shownTimeBase", &HauntedHouseSkeletonHandScript::shownTimeBase)
        .Field("shownTimeJitter", &HauntedHouseSkeletonHandScript::shownTimeJitter)
        .Field("riseHeight", &HauntedHouseSkeletonHandScript::riseHeight)
        .Field("riseTime", &HauntedHouseSkeletonHandScript::riseTime)
        .Field("shootForce", &HauntedHouseSkeletonHandScript::shootForce)
        .Coroutine("MoveHandUp", &HauntedHouseSkeletonHandScript::MoveHandUp)
        .Coroutine("MoveHandDown", &HauntedHouseSkeletonHandScript::MoveHandDown);
}

// Hides by colour, not by switching the object off. An empty reference or an object without a
// sprite is passed over.
void HauntedHouseSkeletonHandScript::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (!object) return;
    if (auto* sprite = object->GetComponent<engine::SpriteRenderer>()) {
        sprite->color = shown ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
}

void HauntedHouseSkeletonHandScript::ShowAllFingers(bool shown) {
    for (const auto& finger : fingers) Show(finger, shown);
}

void HauntedHouseSkeletonHandScript::SetCollider(bool on) {
    if (auto* collider = GetComponent<engine::Collider>()) collider->enabled = on;
}

// An id of 0 counts as no such sprite, and the finger then keeps the image it has.
void HauntedHouseSkeletonHandScript::setFingerImages(const std::string& name) {
    for (const auto& finger : fingers) {
        if (!finger) continue;
        if (auto* sprite = finger->GetComponent<engine::SpriteRenderer>()) {
            if (const int id = sprite->GetSpriteIdByName(name); id != 0) sprite->SetSprite(id);
        }
    }
}

void HauntedHouseSkeletonHandScript::Start() {
    setFingerImages(fingerDownImage);
    SetCollider(false);
    StartCoroutine("MoveHandUp");
}

engine::Coroutine HauntedHouseSkeletonHandScript::MoveHandUp() {
    // The draw of 0 to 1 becomes plus or minus the jitter: 0.75 gives 15 + 0.25 * 2 * 5 = 17.5 s.
    co_await engine::WaitForSeconds(hiddenTimeBase + (engine::Random::value() - 0.5f) * 2.0f * hiddenTimeJitter);
    ShowAllFingers(true);
    // The first finger goes with the palm, so it is hidden again until the hand is half way up.
    if (!fingers.empty()) Show(fingers.front(), false);
    const float half = riseTime / 2.0f;
    OrloTool::MoveBy(gameObject(), Vector3::up * (riseHeight / 2.0f), half);
    co_await engine::WaitForSeconds(half);
    Show(palmSprite, true);
    if (!fingers.empty()) Show(fingers.front(), true);
    OrloTool::MoveBy(gameObject(), Vector3::up * (riseHeight / 2.0f), half);
    co_await engine::WaitForSeconds(half);
    // From here to the end there is no wait, so Update cannot find isDown false with the timer
    // still unset.
    setFingerImages(fingerUpImage);
    isDown = false;
    SetCollider(true);
    shownTimer = shownTimeBase + (engine::Random::value() - 0.5f) * 2.0f * shownTimeJitter;
}

void HauntedHouseSkeletonHandScript::Update() {
    StageObjectScript::Update();
    if (isDown) return;
    shownTimer -= engine::Time::deltaTime();
    // MoveHandDown sets isDown before its first wait, which stops this countdown and keeps the
    // descent from being started again on later frames.
    if (shownTimer <= 0.0f) StartCoroutine("MoveHandDown");
}

// The rise in reverse, with the hand closed to taps before it moves. Fingers already fired stay
// hidden on the way down; the next MoveHandUp shows them again.
engine::Coroutine HauntedHouseSkeletonHandScript::MoveHandDown() {
    setFingerImages(fingerDownImage);
    isDown = true;
    SetCollider(false);
    const float half = riseTime / 2.0f;
    OrloTool::MoveBy(gameObject(), Vector3::down * (riseHeight / 2.0f), half);
    co_await engine::WaitForSeconds(half);
    Show(palmSprite, false);
    if (!fingers.empty()) Show(fingers.front(), false);
    OrloTool::MoveBy(gameObject(), Vector3::down * (riseHeight / 2.0f), half);
    co_await engine::WaitForSeconds(half);
    ShowAllFingers(false);
    StartCoroutine("MoveHandUp");
}

void HauntedHouseSkeletonHandScript::ClickAction(const Vector3& start, const Vector3& end) {
    StageObjectScript::ClickAction(start, end);
    // A spent hand (shown time already run out, the descent starting at the next frame) has no
    // fingers left to fire: a second tap in the same frame would fire hidden ones again.
    if (isDown || !fingerProjectilePrefab || shownTimer <= 0.0f) return;
    int fired = 0;
    for (const auto& fingerRef : fingers) {
        engine::GameObject* finger = fingerRef.Get();
        if (finger == nullptr) continue;
        // The shot starts at the finger's x and y, but its depth is replaced by the weapon
        // plane's.
        Vector3 p = finger->transform().position();
        p.z = kFingerDepth;
        const engine::Quaternion turn = finger->transform().rotation();
        engine::GameObject* shot = WeaponManagerHandler::InstantiateWeapon(fingerProjectilePrefab.Get(), p);
        if (shot == nullptr) {
            engine::Log::Warning("skeleton hand: no projectile made for a finger; that finger stays");
            continue;
        }
        shot->transform().SetRotation(turn);
        if (auto* arrow = shot->GetComponent<ArrowWeaponScript>()) arrow->InitWeaponScript(p, 1);
        if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
            // The push goes along the finger's own up direction: a finger turned 90 degrees about
            // z shoots along -x, with (-300, 0, 0) at the default force. Acceleration mode makes
            // it independent of the projectile's mass.
            body->AddForce((turn * Vector3::up) * shootForce, engine::ForceMode::Acceleration);
        }
        // Hidden only once its shot exists, so a finger whose projectile failed stays in view.
        Show(fingerRef, false);
        ++fired;
        ++hauntedhouse::cryptTally.fingersFired;
    }
    // One tap counts as one hit however many fingers flew, while the tally above counts them
    // singly.
    if (fired > 0) StageProps::CountHit(kPropName);
    shownTimer = 0.0f;
}

}  // namespace game

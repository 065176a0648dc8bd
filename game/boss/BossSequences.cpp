// The scripted reactions: dances, waving, flapping, flying, twitching, the slicing-bonus shake,
// electrocution, the kick, the sound attack, the monster, the fat-food burst, hiding the body,
// the exploding head and being buried. Each checks its guard, sets its pose and runs one
// coroutine of timed pushes (accelerations, so the parts' masses do not matter), waits and tweens.
// A sequence stopped from outside leaves gravity, colliders and masses as they were then.
#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RigidbodyConstraints.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;

namespace {
// Limbs move in the stage plane (z fixed, no turning out of it); a held pose also stops turning.
constexpr auto kLimbFree = static_cast<engine::RigidbodyConstraints>(56);
// 120 is 56 + 64, so the held value keeps the bits of the free one and adds a single bit. Going
// back to kLimbFree drops that bit and nothing else.
constexpr auto kLimbHeld = static_cast<engine::RigidbodyConstraints>(120);
// A pose moves the hands by minus this and its closing coroutine by plus this, so both ends must
// use the same value or the hands drift in depth.
constexpr float kPoseDepth = 0.1f;
constexpr int kPhotoBoss = 8;
constexpr std::string_view kPhotoFaceName = "PhotoFace";

// Gives null both for a missing part and for a part without a Rigidbody. The helpers below turn
// that null into a no-op, so the sequences can name limbs without checking them first.
Rigidbody* SequenceBodyOf(BodyPart* part) { return part != nullptr ? part->GetComponent<Rigidbody>() : nullptr; }

void SetGravity(BodyPart* part, bool on) {
    if (Rigidbody* rb = SequenceBodyOf(part)) rb->useGravity = on;
}

// Needs its own null check because it looks up a Collider and does not go through SequenceBodyOf.
void SetCollider(BodyPart* part, bool on) {
    if (part == nullptr) return;
    if (auto* collider = part->GetComponent<engine::Collider>()) collider->enabled = on;
}

// Read the mass here before SetMass overwrites it, because nothing else in these sequences
// remembers the old value. The fallback stands in when the part or its Rigidbody is missing.
float MassOf(BodyPart* part, float fallback) {
    const Rigidbody* rb = SequenceBodyOf(part);
    return rb != nullptr ? rb->mass : fallback;
}

void SetMass(BodyPart* part, float mass) {
    if (Rigidbody* rb = SequenceBodyOf(part)) rb->mass = mass;
}

void SetConstraints(BodyPart* part, engine::RigidbodyConstraints constraints) {
    if (Rigidbody* rb = SequenceBodyOf(part)) rb->constraints = constraints;
}

// The shift is relative, so each call needs a matching one with the opposite sign. Two shifts of
// -0.1 followed by one of +0.1 would leave the part 0.1 off.
void MoveLocalZ(BodyPart* part, float dz) {
    if (part == nullptr) return;
    Vector3 p = part->transform().localPosition();
    p.z += dz;
    part->transform().SetLocalPosition(p);
}

// Turns a limb about the stage's forward axis to angle plus the body's own turn.
void TurnLimb(BodyPart* part, float angle, float bodyAngle) {
    // This sets the local rotation outright, with no x or y turn left. With the body at 10
    // degrees, an angle of 330 gives 340, so the pose leans with the body.
    if (part != nullptr) part->transform().SetLocalEulerAngles({0.0f, 0.0f, angle + bodyAngle});
}

void FadeSprites(GameObject* root, float alpha, float time) {
    if (root == nullptr) return;
    // The true argument takes in inactive children too, so a sprite switched off during a fade
    // still gets the same target alpha.
    for (engine::SpriteRenderer* sprite : root->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        OrloTool::FadeTo(&sprite->gameObject(), alpha, time);
    }
}
/// HAND turned by DEGREES about the view axis through the point its joint holds (its middle when
/// it has none).
void TurnAtWrist(BodyPart* hand, float degrees) {
    if (hand == nullptr) return;
    engine::Transform& at = hand->transform();
    const auto* joint = hand->GetComponent<engine::ConfigurableJoint>();
    // The anchor is stored in the hand's local space and has to be converted to a world point.
    // Turning about that point leaves it where it is, so repeated small turns keep using the same
    // wrist.
    const Vector3 wrist = joint != nullptr ? at.TransformPoint(joint->anchor) : at.position();
    at.RotateAround(wrist, Vector3::forward, degrees);
}

}  // namespace

// Runs after a tween has brought a limb back to normal size, as for the monster's hands and the
// exploded head. The limb comes in as a Ref because it has to be looked up again after the wait.
engine::Coroutine BossScript::ReseatLimb(engine::Ref<BodyPart> limb) {
    BodyPart* b = body.Get();
    BodyPart* l = limb.Get();
    auto* joint = l != nullptr ? l->GetComponent<engine::ConfigurableJoint>() : nullptr;
    // The body is the reference the other limbs are placed against, so it cannot be reseated
    // itself. A limb without a ConfigurableJoint has nothing to join again.
    if (b == nullptr || joint == nullptr || l == b) co_return;
    // A scaled limb's joint was rebuilt around the stretched pose it was in: put the limb back
    // where the rig holds it, hold it there for one step, then join it again from that pose.
    const engine::Ref<Rigidbody> anchor = joint->connectedBody;
    // The joint is let go before the limb moves. Still connected, it would pull against the new
    // position during the physics step below.
    joint->connectedBody = nullptr;
    const engine::Quaternion turn = b->transform().rotation();
    // The offset between the two start positions is turned with the body. An offset of (2, 1) with
    // the body at 90 degrees about z becomes (-1, 2), so the limb lands in its place on a leaning
    // boss.
    l->transform().SetPosition(b->transform().position() + turn * (l->startPosition - b->startPosition));
    l->transform().SetRotation(turn);
    co_await engine::WaitForFixedUpdate();
    // The limb may have been destroyed during the wait, and its joint with it, so the Ref is
    // tested before the joint pointer is used again.
    if (limb) joint->connectedBody = anchor;
}

void BossScript::PushRelative(BodyPart* part, const Vector3& acceleration) {
    // The push follows the part's own axes. A hand turned by 90 degrees about z that is pushed
    // with (0, 100, 0) goes along world (-100, 0, 0).
    if (Rigidbody* rb = SequenceBodyOf(part)) rb->AddRelativeForce(acceleration, engine::ForceMode::Acceleration);
}

// One cycle is a push up, a wait, a push down and a second wait, so it lasts twice the interval: 4
// cycles at 0.18 take 1.44 seconds. The list is taken by value, so the coroutine owns it across
// its waits.
engine::Coroutine BossScript::Shake(Vector3 up, Vector3 down, float interval, int count,
                                    std::vector<engine::Ref<BodyPart>> parts, bool whileElectrified) {
    int done = 0;
    // With whileElectrified set, count is a minimum and the shaking goes on until isElectrified is
    // cleared. The flag is read between cycles, so a cycle that has begun still finishes. A count
    // of 0 without the flag pushes nothing.
    while (done < count || (whileElectrified && isElectrified)) {
        for (const auto& part : parts) PushRelative(part.Get(), up);
        co_await engine::WaitForSeconds(interval);
        for (const auto& part : parts) PushRelative(part.Get(), down);
        co_await engine::WaitForSeconds(interval);
        ++done;
    }
}

// --- dances ------------------------------------------------------------------------------------

void BossScript::PlayDance1Action() {
    idleTimer = idleTime + 2.5f;
    StartCoroutine(PlayDance1ActionEnum());
}

engine::Coroutine BossScript::PlayDance1ActionEnum() {
    float side = 125.0f;
    constexpr float up = 110.0f;
    for (int i = 0; i < 5; ++i) {
        // The sign flips before the first push, so the five steps go -125, 125, -125, 125, -125.
        // The feet get a third of the sideways push, about 41.7, but the full upward one.
        side = -side;
        Push(leftFoot.Get(), {side / 3.0f, up, 0.0f});
        Push(rightFoot.Get(), {side / 3.0f, up, 0.0f});
        Push(body.Get(), {side, up, 0.0f});
        co_await engine::WaitForSeconds(0.55f);
    }
}

void BossScript::PlayDance2Action() {
    if (ActionGuardRefuses()) return;
    PlayHandFlappingAction(4);
    idleTimer = idleTime + 5.0f;
    isPlayingAction = true;
    // Stopping by name before starting by the same name makes a repeated call replace the running
    // sequence. Two copies would push the same limbs and both write isPlayingAction.
    StopCoroutine("PlayDance2ActionEnum");
    StartCoroutine("PlayDance2ActionEnum");
}

engine::Coroutine BossScript::PlayDance2ActionEnum() {
    const Vector3 leftKick{-300.0f, 100.0f, 0.0f};
    const Vector3 rightKick{300.0f, 100.0f, 0.0f};
    constexpr float interval = 0.4f;
    for (int i = 0; i < 2; ++i) {
        PushRelative(leftFoot.Get(), leftKick);
        co_await engine::WaitForSeconds(interval);
        PushRelative(leftFoot.Get(), leftKick);
        co_await engine::WaitForSeconds(interval);
        // The flag is lowered just before the flapping is requested again, since that call goes
        // through its own guard and raises the flag itself when it is let through.
        isPlayingAction = false;
        // Four flaps take 1.44 seconds but the two left kicks only 0.8, so this call can replace a
        // flapping that is still under way. The run that reaches its end gives the hands their
        // gravity and colliders back.
        PlayHandFlappingAction(4);
        PushRelative(rightFoot.Get(), rightKick);
        co_await engine::WaitForSeconds(interval);
        PushRelative(rightFoot.Get(), rightKick);
        co_await engine::WaitForSeconds(interval);
    }
    isPlayingAction = false;
}

void BossScript::PlayDance3Action() {
    if (ActionGuardRefuses()) return;
    idleTimer = idleTime + 8.0f;
    isPlayingAction = true;
    StopCoroutine("PlayDance3ActionEnum");
    StartCoroutine("PlayDance3ActionEnum");
}

// Each pass has four waits of 0.6 seconds, and the second and third add 0.3 for the hands. That
// makes 7.8 seconds, just inside the 8 added to idleTime by the caller.
engine::Coroutine BossScript::PlayDance3ActionEnum() {
    const Vector3 leftKick{-100.0f, 500.0f, 0.0f};
    const Vector3 rightKick{100.0f, 500.0f, 0.0f};
    const Vector3 lift{0.0f, 20.0f, 0.0f};
    constexpr float interval = 0.6f;
    // The masses must be read before the body is made heavy below, or the closing SetMass calls
    // would write the temporary value back.
    const float bodyMass = MassOf(body.Get(), 1.0f);
    const float headMass = MassOf(head.Get(), 1.0f);
    SetBossExpression(BossExpression::Cheeky, true, 3.6f);
    if (Draw() < 0.4f) PlaySound(BossSound::Dumb);
    SetMass(body.Get(), 50.0f);
    for (int i = 0; i < 3; ++i) {
        PushRelative(leftFoot.Get(), leftKick);
        co_await engine::WaitForSeconds(interval);
        PushRelative(leftFoot.Get(), leftKick);
        co_await engine::WaitForSeconds(interval);
        Push(body.Get(), lift);
        // The hands join in from the second pass, the right one 0.3 seconds after the left.
        if (i >= 1) {
            PushRelative(leftHand.Get(), {0.0f, 100.0f, 0.0f});
            co_await engine::WaitForSeconds(0.3f);
            PushRelative(rightHand.Get(), {0.0f, 100.0f, 0.0f});
        }
        PushRelative(rightFoot.Get(), rightKick);
        co_await engine::WaitForSeconds(interval);
        PushRelative(rightFoot.Get(), rightKick);
        co_await engine::WaitForSeconds(interval);
        Push(body.Get(), lift);
    }
    SetMass(head.Get(), headMass);
    SetMass(body.Get(), bodyMass);
    isPlayingAction = false;
}

// --- hands ---------------------------------------------------------------------------------------

void BossScript::PlayWaveHandAction(bool leftHandWaves) {
    if (FullGuardRefuses()) return;
    idleTimer = idleTime;
    isPlayingAction = true;
    StopCoroutine("PlayWaveHandActionEnum");
    // The argument travels in a MessageArg because the coroutine is started by name, so its type
    // has to match the coroutine's parameter.
    StartCoroutine("PlayWaveHandActionEnum", engine::MessageArg(leftHandWaves));
}

engine::Coroutine BossScript::PlayWaveHandActionEnum(bool leftHandWaves) {
    constexpr float interval = 0.18f;
    constexpr int waves = 3;
    // One reading serves both feet at the end, which relies on the two feet having the same mass.
    const float footMass = MassOf(leftFoot.Get(), 0.5f);
    // The laugh is held for exactly as long as the shake below runs: 0.18 * 2 * 3 = 1.08 seconds.
    SetBossExpressionWithSound(BossExpression::Laughing, BossSound::LaughShort0, interval * 2 * waves, true);
    const engine::Ref<BodyPart> hand = leftHandWaves ? leftHand : rightHand;
    // Without gravity and a collider the hand swings evenly up and down and passes other parts
    // without knocking into them. Both are switched back on once the shake is over.
    SetGravity(hand.Get(), false);
    SetCollider(hand.Get(), false);
    SetMass(leftFoot.Get(), 100.0f);  // heavy feet anchor the boss while it waves
    SetMass(rightFoot.Get(), 100.0f);
    std::vector<engine::Ref<BodyPart>> parts{hand};
    co_await Shake(Vector3{0.0f, 100.0f, 0.0f}, Vector3{0.0f, -100.0f, 0.0f}, interval, waves, parts, false);
    SetGravity(hand.Get(), true);
    SetCollider(hand.Get(), true);
    SetMass(leftFoot.Get(), footMass);
    SetMass(rightFoot.Get(), footMass);
    isPlayingAction = false;
}

void BossScript::PlayHandFlappingAction() { PlayHandFlappingAction(5); }

void BossScript::PlayHandFlappingAction(int flaps) {
    if (FullGuardRefuses()) return;
    idleTimer = idleTime;
    isPlayingAction = true;
    StopCoroutine("PlayHandFlappingActionEnum");
    StartCoroutine("PlayHandFlappingActionEnum", engine::MessageArg(flaps));
}

void BossScript::PlayStopHandFlappingAction() { StopCoroutine("PlayHandFlappingActionEnum"); }

engine::Coroutine BossScript::PlayHandFlappingActionEnum(int flaps) {
    constexpr float interval = 0.18f;
    // Zero or a negative number gives no flaps. The laugh then lasts 2 seconds, while Shake
    // returns without waiting and the hands are restored at once.
    const int count = flaps > 0 ? flaps : 0;
    const float duration = count > 0 ? interval * 2 * static_cast<float>(count) : 2.0f;
    SetBossExpressionWithSound(BossExpression::Laughing, BossSound::LaughShort0, duration, true);
    for (BodyPart* hand : {leftHand.Get(), rightHand.Get()}) {
        SetGravity(hand, false);
        SetCollider(hand, false);
    }
    std::vector<engine::Ref<BodyPart>> hands{leftHand, rightHand};
    co_await Shake(Vector3{0.0f, 100.0f, 0.0f}, Vector3{0.0f, -100.0f, 0.0f}, interval, count, hands, false);
    // The hands are fetched from their Refs again after the wait, so one destroyed meanwhile comes
    // back as null and the setters skip it.
    for (BodyPart* hand : {leftHand.Get(), rightHand.Get()}) {
        SetGravity(hand, true);
        SetCollider(hand, true);
    }
    isPlayingAction = false;
}

void BossScript::PlayFlyAction() {
    if (FullGuardRefuses()) return;
    idleTimer = idleTime;
    isPlayingAction = true;
    StopCoroutine("PlayFlyActionEnum");
    StartCoroutine("PlayFlyActionEnum");
}

void BossScript::PlayStopFlyAction() { StopCoroutine("PlayFlyActionEnum"); }

engine::Coroutine BossScript::PlayFlyActionEnum() {
    SetBossExpressionWithSound(BossExpression::Sick, BossSound::LaughLong, 2.0f, true);
    SetGravity(leftHand.Get(), false);
    SetGravity(rightHand.Get(), false);
    SetCollider(leftHand.Get(), false);
    std::vector<engine::Ref<BodyPart>> hands{leftHand, rightHand};
    // The upward push is twice the downward one, so with gravity off the hands gain some upward
    // speed in each cycle. Ten cycles of 0.2 seconds match the 2 seconds of the expression.
    co_await Shake(Vector3{0.0f, 200.0f, 0.0f}, Vector3{0.0f, -100.0f, 0.0f}, 0.1f, 10, hands, false);
    SetGravity(leftHand.Get(), true);
    SetGravity(rightHand.Get(), true);
    SetCollider(leftHand.Get(), true);
    isPlayingAction = false;
}

// --- shaking -----------------------------------------------------------------------------------

void BossScript::PlayTwitchingAction() {
    // While isFruitNinjaKill is set the guard is not consulted at all, so the twitch plays even
    // where the guard would refuse it.
    if (!isFruitNinjaKill && FullGuardRefuses()) return;
    StartTwitching();
}

// Starts the twitch without any guard, so a caller that needs one must check it first, as
// PlayTwitchingAction does.
void BossScript::StartTwitching() {
    idleTimer = idleTime;
    isPlayingAction = true;
    StopCoroutine("PlayTwitchingActionEnum");
    StartCoroutine("PlayTwitchingActionEnum");
}

engine::Coroutine BossScript::PlayTwitchingActionEnum() {
    // 1.2 seconds is the length of the twitch: 12 cycles of two 0.05 second waits.
    SetBossExpression(BossExpression::Dizzy, true, 1.2f);
    co_await TwitchBody(0.05f);
}

// Shared by the plain twitch and the slicing reaction. It lowers isPlayingAction itself at the
// end, so a coroutine that awaits it need not do so.
engine::Coroutine BossScript::TwitchBody(float interval) {
    const float footMass = MassOf(leftFoot.Get(), 0.5f);
    std::vector<engine::Ref<BodyPart>> upper{head, body, leftHand, rightHand};
    co_await Shake(Vector3{30.0f, 90.0f, 0.0f}, Vector3{-30.0f, -110.0f, 0.0f}, interval, 12, upper, false);
    SetMass(leftFoot.Get(), footMass);
    SetMass(rightFoot.Get(), footMass);
    isPlayingAction = false;
}

void BossScript::PlayFruitNinjaAction() {
    if (!isFruitNinjaKill && FullGuardRefuses()) return;
    idleTimer = idleTime;
    isPlayingAction = true;
    StopCoroutine("PlayFruitNinjaActionEnum");
    StartCoroutine("PlayFruitNinjaActionEnum");
}

engine::Coroutine BossScript::PlayFruitNinjaActionEnum() {
    const BossSound ouch = RandomOuchSound();
    // The angry face and its sound depend on the draw, but the twitch below plays either way.
    if (Draw() > 0.6f) SetBossExpressionWithSound(BossExpression::Angry, ouch, 0.5f, true);
    co_await TwitchBody(0.05f);
}

// --- electrocution -----------------------------------------------------------------------------

void BossScript::PlayElectrifiedAction(bool keepGoing) {
    if (ActionGuardRefuses()) return;
    // The flag is raised here but not cleared when keepGoing is false, so a short shock does not
    // end a lasting one. Ending it is left to StopElectrifiedAction.
    if (keepGoing) isElectrified = true;
    idleTimer = idleTime;
    isPlayingAction = true;
    StopCoroutine("PlayElectrifiedActionEnum");
    StartCoroutine("PlayElectrifiedActionEnum");
}

// Nothing is stopped on the spot. The shake and the blinking read the flag between cycles, finish
// their minimum counts and then tidy up after themselves, which stopping the coroutines would
// prevent.
void BossScript::StopElectrifiedAction() { isElectrified = false; }

engine::Coroutine BossScript::PlayElectrifiedActionEnum() {
    // Left limbs have no prefab of their own: they take the right one, and mirrored flips it with
    // an x scale of -1.
    struct Overlay {
        engine::Ref<BodyPart> part;
        engine::Ref<GameObject> prefab;
        bool mirrored;
    };
    const Overlay overlays[] = {{head, bossElectrifiedHeadPrefab, false},
                                {body, bossElectrifiedBodyPrefab, false},
                                {rightHand, bossElectrifiedRightHandPrefab, false},
                                {leftHand, bossElectrifiedRightHandPrefab, true},
                                {rightFoot, bossElectrifiedRightFootPrefab, false},
                                {leftFoot, bossElectrifiedRightFootPrefab, true}};
    std::vector<engine::Ref<engine::SpriteRenderer>> sprites;
    for (const Overlay& overlay : overlays) {
        BodyPart* part = overlay.part.Get();
        GameObject* prefab = overlay.prefab.Get();
        if (part == nullptr || prefab == nullptr) continue;
        GameObject* made = engine::Object::Instantiate(prefab, &part->transform());
        if (made == nullptr) continue;
        // Subtracting the part's world depth puts the overlays at one common depth. A part at z
        // 0.1 gets a local z of -0.64, which is -0.54 in the world while its parents are unscaled
        // and not tilted.
        made->transform().SetLocalPosition({0.0f, 0.0f, -0.54f - part->transform().position().z});
        made->transform().SetLocalRotation(engine::Quaternion::identity);
        if (overlay.mirrored) made->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
        if (auto* sprite = made->GetComponent<engine::SpriteRenderer>()) sprites.emplace_back(sprite);
    }
    // Blinking runs as a separate coroutine because its rhythm differs from the shake's. It also
    // destroys the overlays when it ends.
    StartCoroutine(BlinkElectrifiedPartsEnum(sprites));
    constexpr float interval = 0.07f;
    const float footMass = MassOf(leftFoot.Get(), 0.5f);
    SetBossExpression(BossExpression::Dizzy, true, interval * 2 * 12);
    std::vector<engine::Ref<BodyPart>> upper{head, body, leftHand, rightHand};
    // At least 12 cycles of 0.14 seconds, 1.68 in all, and longer while isElectrified stays set.
    co_await Shake(Vector3{30.0f, 90.0f, 0.0f}, Vector3{-30.0f, -110.0f, 0.0f}, interval, 12, upper, true);
    SetMass(leftFoot.Get(), footMass);
    SetMass(rightFoot.Get(), footMass);
    isPlayingAction = false;
}

engine::Coroutine BossScript::BlinkElectrifiedPartsEnum(std::vector<engine::Ref<engine::SpriteRenderer>> sprites) {
    // A cycle lasts 0.23 seconds, so the shortest run is 1.84 seconds and slightly outlasts the
    // shortest shake.
    for (int cycle = 0; cycle < 8 || isElectrified; ++cycle) {
        co_await engine::WaitForSeconds(0.14f);
        for (const auto& sprite : sprites) {
            if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor({1.0f, 1.0f, 1.0f, 0.1f});
        }
        co_await engine::WaitForSeconds(0.09f);
        for (const auto& sprite : sprites) {
            if (engine::SpriteRenderer* s = sprite.Get()) s->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
    }
    for (const auto& sprite : sprites) {
        // The whole overlay object goes, not just its renderer. The Ref is checked because an
        // overlay is a child of its limb and can vanish with it.
        if (engine::SpriteRenderer* s = sprite.Get()) engine::Object::Destroy(s->gameObject());
    }
}

// --- poses -------------------------------------------------------------------------------------

void BossScript::PlayBossKickInTheNutsAction(float time) {
    if (PoseGuardRefuses()) return;
    SetBossExpression(BossExpression::Surprised, true, time);
    // Read once, so that the four limbs are posed against the same body turn.
    const float bodyAngle = body ? body->transform().localEulerAngles().z : 0.0f;
    TurnLimb(leftFoot.Get(), 330.0f, bodyAngle);
    TurnLimb(leftHand.Get(), 139.0f, bodyAngle);
    TurnLimb(rightFoot.Get(), 52.0f, bodyAngle);
    TurnLimb(rightHand.Get(), 231.0f, bodyAngle);
    MoveLocalZ(leftHand.Get(), -kPoseDepth);
    MoveLocalZ(rightHand.Get(), -kPoseDepth);
    // The limbs are held after they have been turned, so physics cannot swing them out of the pose
    // before the coroutine frees them.
    for (BodyPart* limb : {leftFoot.Get(), leftHand.Get(), rightFoot.Get(), rightHand.Get()}) {
        SetConstraints(limb, kLimbHeld);
    }
    StartCoroutine(PlayBossKickInTheNutsActionEnum(time));
}

// Undoes the pose and has to mirror it: the same two hands moved back by the same depth, and the
// same four limbs freed.
engine::Coroutine BossScript::PlayBossKickInTheNutsActionEnum(float time) {
    co_await engine::WaitForSeconds(time);
    MoveLocalZ(leftHand.Get(), kPoseDepth);
    MoveLocalZ(rightHand.Get(), kPoseDepth);
    for (BodyPart* limb : {leftFoot.Get(), leftHand.Get(), rightFoot.Get(), rightHand.Get()}) {
        SetConstraints(limb, kLimbFree);
    }
}

void BossScript::PlaySoundAttackAction() {
    if (IsBossDead()) return;
    idleTimer = 2.0f;
    isPlayingAction = true;
    // The tint goes to the first boss in the scene, or to this one if none is found, while the
    // expression, tears and pose are this object's own.
    BossScript* current = BossScript::FirstInScene();
    if (current == nullptr) current = this;
    current->changeEntireBossColour({1.0f, 0.5f, 0.5f, 1.0f}, 0.5f, true);
    SetBossExpression(BossExpression::Sick, true, 2.0f);
    ShowTears();
    // Attacks may overlap, so the pose is taken once. A second attack would otherwise move the
    // hands another 0.1, while the single reset at the end gives back just 0.1.
    if (!isSoundAttacked) {
        isSoundAttacked = true;
        const float bodyAngle = body ? body->transform().localEulerAngles().z : 0.0f;
        TurnLimb(leftHand.Get(), 300.0f, bodyAngle);
        TurnLimb(rightHand.Get(), 60.0f, bodyAngle);
        MoveLocalZ(leftHand.Get(), -kPoseDepth);
        MoveLocalZ(rightHand.Get(), -kPoseDepth);
        SetConstraints(leftHand.Get(), kLimbHeld);
        SetConstraints(rightHand.Get(), kLimbHeld);
    }
    // Replacing the running wait starts the 2 seconds afresh, so the pose ends 2 seconds after the
    // last attack and is undone once.
    StopCoroutine("PlaySoundAttackActionEnum");
    StartCoroutine("PlaySoundAttackActionEnum", engine::MessageArg(2.0f));
}

engine::Coroutine BossScript::PlaySoundAttackActionEnum(float time) {
    co_await engine::WaitForSeconds(time);
    BossScript* current = BossScript::FirstInScene();
    if (current == nullptr) current = this;
    current->changeEntireBossColour({1.0f, 1.0f, 1.0f, 1.0f}, 3.0f, true);
    MoveLocalZ(leftHand.Get(), kPoseDepth);
    MoveLocalZ(rightHand.Get(), kPoseDepth);
    SetConstraints(leftHand.Get(), kLimbFree);
    SetConstraints(rightHand.Get(), kLimbFree);
    // Cleared last, so that the next attack takes the pose again.
    isSoundAttacked = false;
}

// --- transformations ---------------------------------------------------------------------------

void BossScript::PlayBossTurnsIntoMonsterAction(GameObject* monsterPrefab) {
    changeEntireBossColour({0.395f, 0.68f, 0.47f, 1.0f}, 0.1f, true);
    // Turned again while still a monster: the new look replaces the old one.
    StopCoroutine(monsterWait_);
    if (GameObject* old = monsterLook_.Get()) engine::Object::Destroy(*old);
    engine::Ref<GameObject> monster;
    if (engine::Transform* h = headTransform(); monsterPrefab != nullptr && h != nullptr) {
        monster = engine::Object::Instantiate(monsterPrefab, h->position() + Vector3::forward * 0.01f, h->rotation());
        if (GameObject* m = monster.Get()) {
            // The boss's scale is applied before the monster gets a parent, so it is not set
            // relative to the head's own scale.
            m->transform().SetLocalScale(transform().localScale());
            m->transform().SetParent(h);
        }
    }
    for (BodyPart* hand : {leftHand.Get(), rightHand.Get()}) {
        // The size is absolute, so turning into a monster twice does not make the hands grow
        // further.
        if (hand != nullptr) hand->transform().SetLocalScale({1.7f, 1.7f, 1.7f});
    }
    monsterLook_ = monster;
    monsterWait_ = StartCoroutine(PlayBossTurnsIntoMonsterActionHelper(monster));
}

// Looks for the boss's death every 0.3 seconds, so the change back can start up to that much late.
engine::Coroutine BossScript::PlayBossTurnsIntoMonsterActionHelper(engine::Ref<GameObject> monster) {
    while (!IsBossDead()) co_await engine::WaitForSeconds(0.3f);
    for (BodyPart* hand : {leftHand.Get(), rightHand.Get()}) {
        if (hand != nullptr) OrloTool::ScaleTo(hand->gameObject(), Vector3::one, 1.0f);
    }
    if (GameObject* m = monster.Get()) engine::Object::Destroy(*m);
    // Slightly longer than the 1 second tween, so the hands are back at normal size before their
    // joints are rebuilt.
    co_await engine::WaitForSeconds(1.05f);
    StartCoroutine(ReseatLimb(leftHand));
    StartCoroutine(ReseatLimb(rightHand));
}

void BossScript::PlayFatFoodExplosionAction() {
    if (ActionGuardRefuses()) return;
    idleTimer = 2.0f;
    isPlayingAction = true;
    SetBossExpression(BossExpression::Annoyed, true, 2.0f);
    // Held false while the body swells and raised again at the burst, when the fat values are
    // reset.
    canGetFat = false;
    StopCoroutine("FatFoodExplosionHelper");
    StartCoroutine("FatFoodExplosionHelper");
}

engine::Coroutine BossScript::FatFoodExplosionHelper() {
    if (BodyPart* b = body.Get()) OrloTool::ScaleTo(b->gameObject(), {2.8f, 2.8f, 2.8f}, 2.0f);
    // Ends 0.05 seconds before the tween does, so the burst comes while the body is still
    // swelling.
    co_await engine::WaitForSeconds(1.95f);
    if (GameObject* prefab = psFatFoodExplodePrefab.Get(); prefab != nullptr && body) {
        if (GameObject* made = engine::Object::Instantiate(prefab, &body->transform())) {
            made->transform().SetLocalPosition({0.0f, 0.0f, -0.1f});
        }
    }
    canGetFat = true;
    // The three fat values go back to 1 together, so none of them carries over from before the
    // burst.
    targetFat = shownFat = overflowFat = 1;
    ++burstCount;
    KillBoss();
    PlayHideBossAndCreateGutsAction();
}

void BossScript::PlayHideBossAndCreateGutsAction() { StartCoroutine(HideBossHelper(3.0f)); }

engine::Coroutine BossScript::HideBossHelper(float time) {
    FadeSprites(&gameObject(), 0.0f, 0.02f);
    // Guts need a prefab, the rated R setting and a body to place them at. Without any one of
    // these the boss is still hidden and shown again.
    if (GameObject* guts = bossGutsPrefab.Get(); guts != nullptr && GameModel::IsRatedR() && body) {
        const auto turn = engine::Quaternion::Euler({0.0f, 0.0f, engine::Random::Range(0.0f, 360.0f)});
        engine::Object::Instantiate(guts, body->transform().position(), turn);
    }
    engine::Ref<GameObject> photoFace;
    // For this one boss the child named by kPhotoFaceName is switched off as an object besides the
    // fade, and switched on again before the sprites fade back in.
    if (static_cast<int>(bossID) == kPhotoBoss) {
        if (engine::Transform* found = transform().Find(kPhotoFaceName)) {
            photoFace = &found->gameObject();
            photoFace->SetActive(false);
        }
    }
    co_await engine::WaitForSeconds(time);
    if (GameObject* face = photoFace.Get()) face->SetActive(true);
    FadeSprites(&gameObject(), 1.0f, 0.1f);
}

void BossScript::HeadExplode() {
    if (IsBossDead()) return;
    StartCoroutine(HeadExplodeEnum());
}

engine::Coroutine BossScript::HeadExplodeEnum() {
    BodyPart* h = head.Get();
    if (h == nullptr) co_return;
    // Kept as a Ref because the waits below give the head time to be destroyed. It is looked up
    // again after the first wait and at the final fade.
    const engine::Ref<GameObject> headObject = &h->gameObject();
    OrloTool::ScaleTo(*headObject, {1.5f, 1.5f, 1.5f}, 2.0f);
    co_await engine::WaitForSeconds(1.95f);
    GameObject* object = headObject.Get();
    if (object == nullptr) co_return;
    if (GameObject* prefab = psExplodePrefab.Get()) {
        if (GameObject* made = engine::Object::Instantiate(prefab, &object->transform())) {
            made->transform().SetLocalPosition({0.0f, 0.0f, -0.1f});
        }
    }
    FadeSprites(object, 0.0f, 0.1f);
    OrloTool::ScaleTo(*object, Vector3::one, 0.1f);
    // Long enough for both 0.1 second tweens, so the head is invisible and at normal size when it
    // jumps back to its place.
    co_await engine::WaitForSeconds(0.15f);
    StartCoroutine(ReseatLimb(head));
    // With the 0.15 seconds above, the head stays away for 2 seconds before it fades back in.
    co_await engine::WaitForSeconds(1.85f);
    FadeSprites(headObject.Get(), 1.0f, 0.1f);
}

void BossScript::PlayGettingBuriedAnimation() { StartCoroutine(GettingBuriedAnimation()); }

// The hands turn 45 degrees one way, back and the first way again, half a second each. The boss is
// held frozen meanwhile (pulled under the floor), so the hands turn at their wrists, where their
// joints hold them: turned about their middles they came off his arms.
engine::Coroutine BossScript::GettingBuriedAnimation() {
    SetBossExpression(BossExpression::Annoyed, true);
    constexpr float kTurnTime = 0.5f;
    for (const float left : {-45.0f, 45.0f, -45.0f}) {
        float turned = 0.0f;
        for (float t = 0.0f; t < kTurnTime;) {
            // Time is capped at the turn's length, so a long frame cannot carry the hands past the
            // 45 degrees.
            t = std::min(kTurnTime, t + engine::Time::deltaTime());
            // The step is the turn due by now minus the turn already made. For -45 degrees, 0.1
            // seconds gives -9, and at 0.25 seconds the total is -22.5, so that step is -13.5.
            // Uneven frames therefore still add up to the full angle.
            const float step = left * t / kTurnTime - turned;
            turned += step;
            TurnAtWrist(leftHand.Get(), step);
            // The right hand gets the opposite sign, so the two hands move as mirror images.
            TurnAtWrist(rightHand.Get(), -step);
            co_await engine::NextFrame{};
        }
    }
}

}  // namespace game

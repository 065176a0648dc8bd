// Cutting limbs off and putting them back, the head carried off screen, and parts hidden for a
// while. A cut frees the limb's joint in the stage plane, so the limb falls away as a body of its
// own; putting it back seats it where the rig holds it and locks the joint again.

#include <array>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BossScript.h"
#include "game/boss/LooseLimbScript.h"
#include "game/play/PlayScene.h"
#include "game/state/GameModel.h"
#include "game/state/Sound.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::ConfigurableJoint;
using engine::ConfigurableJointMotion;
using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;

namespace {
constexpr float kReattachSpread = 2.0f;      // a cut's own re-attachment comes limbReattachTime ± this
constexpr float kBoneBreakDelay = 0.18f;
constexpr float kBodyStillTime = 0.2f;       // the body is held still while a limb snaps back
constexpr float kEffectDepth = 0.01f;
constexpr int kHeadSlot = 0;

struct LimbSlot {
    int slot;
    int turns;  // quarter turns that point an effect out of the cut
};

// The slot indexes jointObjects and all the per-limb arrays, so these numbers must match the order
// of kSlotParts. The left hand is slot 1 with one quarter turn (90 degrees), the right hand slot 2
// with three (270 degrees). The body has no slot, and callers take that as "not a limb".
std::optional<LimbSlot> SlotOf(BodyPartType type) {
    switch (type) {
        case BodyPartType::Head: return LimbSlot{0, 0};
        case BodyPartType::LeftHand: return LimbSlot{1, 1};
        case BodyPartType::RightHand: return LimbSlot{2, 3};
        case BodyPartType::LeftFoot: return LimbSlot{3, 2};
        case BodyPartType::RightFoot: return LimbSlot{4, 2};
        case BodyPartType::Body: break;
    }
    return std::nullopt;
}

// The reverse of SlotOf: entry i is the part whose slot is i.
constexpr std::array<BodyPartType, 5> kSlotParts = {BodyPartType::Head, BodyPartType::LeftHand, BodyPartType::RightHand,
                                                    BodyPartType::LeftFoot, BodyPartType::RightFoot};

// Only movement in x and y and rotation about z are switched; the other axes keep their settings.
// When held again, the rotation becomes Limited and not Locked, so the limb can still swing within
// its joint's range.
void HoldLimbJoint(BodyPart* limb, bool held) {
    auto* joint = limb != nullptr ? limb->GetComponent<ConfigurableJoint>() : nullptr;
    if (joint == nullptr) return;
    joint->xMotion = held ? ConfigurableJointMotion::Locked : ConfigurableJointMotion::Free;
    joint->yMotion = held ? ConfigurableJointMotion::Locked : ConfigurableJointMotion::Free;
    joint->angularZMotion = held ? ConfigurableJointMotion::Limited : ConfigurableJointMotion::Free;
}

// The Ref reads as empty once the effect is gone, so an effect that ended earlier is not destroyed
// twice.
void DestroyIfAlive(const engine::Ref<GameObject>& effect) {
    if (GameObject* e = effect.Get()) engine::Object::Destroy(*e);
}

GameObject* MakeEffect(GameObject* prefab, const Vector3& at, const Quaternion& turn) {
    return prefab != nullptr ? engine::Object::Instantiate(prefab, at, turn) : nullptr;
}
}  // namespace

// Without a game model gore counts as on.
bool BossScript::IsGoreOn() {
    const GameModel* model = GameModel::instance.Get();
    return model == nullptr || model->serverVars().goreEnabled;
}

// --- cutting -----------------------------------------------------------------------------------

void BossScript::SeverBossLimb(BodyPartType part) { SeverBossLimb(part, false); }

void BossScript::SeverBossLimb(BodyPartType part, bool evenWhenKnockedOut) {
    SeverBossLimb(part, Vector3::zero, false, evenWhenKnockedOut);
}

void BossScript::SeverBossLimb(BodyPartType part, const Vector3& force, bool relative) {
    SeverBossLimb(part, force, relative, false);
}

// Draws the time until the limb comes back: with a limbReattachTime of 10 it lies between 8 and 12
// seconds.
void BossScript::SeverBossLimb(BodyPartType part, const Vector3& force, bool relative, bool evenWhenKnockedOut) {
    SeverBossLimb(part, force, relative, evenWhenKnockedOut,
                  limbReattachTime + engine::Random::Range(-kReattachSpread, kReattachSpread));
}

void BossScript::SeverBossLimb(GameObject* part) { SeverBossLimb(part, false); }

void BossScript::SeverBossLimb(GameObject* part, bool evenWhenKnockedOut) {
    SeverBossLimb(part, Vector3::zero, false, evenWhenKnockedOut);
}

void BossScript::SeverBossLimb(GameObject* part, const Vector3& force, bool relative) {
    SeverBossLimb(part, force, relative, false);
}

void BossScript::SeverBossLimb(GameObject* part, const Vector3& force, bool relative, bool evenWhenKnockedOut) {
    if (!IsGoreOn()) return;
    // The object is matched against the current boss's parts (this boss when there is no play
    // scene); anything that is not a limb counts as the body, which is never cut.
    const BossScript* current = PlayScene::CurrentBoss();
    if (current == nullptr) current = this;
    BodyPartType type = BodyPartType::Body;
    for (BodyPartType limb : kSlotParts) {
        const BodyPart* candidate = current->Part(limb);
        // A null or unknown object leaves type at Body, for which the call below finds no slot and
        // returns.
        if (part != nullptr && candidate != nullptr && &candidate->gameObject() == part) type = limb;
    }
    SeverBossLimb(type, force, relative, evenWhenKnockedOut);
}

// The overloads above all end here. The order of the checks matters: refusals come first and
// change nothing, then the flags are raised, then the joint is freed, and the effects and the
// timer come last.
void BossScript::SeverBossLimb(BodyPartType part, const Vector3& force, bool relative, bool evenWhenKnockedOut,
                               float reattachTime) {
    if (isFruitNinjaKill || !IsGoreOn()) return;
    if (IsBossDead() && !evenWhenKnockedOut) {
        engine::Log::Warning("A limb cut was refused: the boss is down", "BossScript");
        return;
    }
    // The body is no limb: asking to cut it changes nothing (not even the busy flag, which
    // only a re-attachment would clear again).
    const std::optional<LimbSlot> slot = SlotOf(part);
    if (!slot) return;
    hasSeveredLimb = true;
    isBusy = true;
    const auto i = static_cast<std::size_t>(slot->slot);
    // A limb that is already off is not cut again, so its count, its effects and its stored seat
    // remain those of the first cut.
    if (severedLimbs[i]) return;
    BodyPart* limb = Part(part);
    if (limb == nullptr) return;
    // The position is taken now, so the delayed sound comes from where the cut happened and not
    // from where the limb has flown to.
    StartCoroutine(PlayBoneBreakSoundDelayed(kBoneBreakDelay, limb->transform().position()));
    auto* joint = limb->GetComponent<ConfigurableJoint>();
    if (joint == nullptr) return;
    GameObject* anchor = i < jointObjects.size() ? jointObjects[i].Get() : nullptr;
    if (anchor != nullptr) {
        // Remember how the limb sat on its anchor, to seat it there again when it comes back.
        const engine::Transform& a = anchor->transform();
        // Both values are stored relative to the anchor, so they still hold after the body has
        // moved. With the anchor at 30 degrees and the limb at 50, the stored turn is 20; if the
        // anchor is at 90 later, SeatLimb puts the limb at 110.
        severedOffsets[i] = a.InverseTransformPoint(limb->transform().position());
        severedTurns[i] = Quaternion::Inverse(a.rotation()) * limb->transform().rotation();
    }
    // The joint is freed before the force is applied, so the push carries the limb away and is not
    // passed on to the body.
    HoldLimbJoint(limb, false);
    if (auto* collider = limb->GetComponent<engine::Collider>()) collider->enabled = true;
    if (auto* rb = limb->GetComponent<Rigidbody>()) {
        // A relative force follows the limb's own axes, otherwise it follows the world's.
        if (relative) {
            rb->AddRelativeForce(force, engine::ForceMode::Acceleration);
        } else {
            rb->AddForce(force, engine::ForceMode::Acceleration);
        }
    }
    severedLimbs[i] = true;
    ++limbsSeveredCount;
    // SeatLimb removes this script again when the limb comes back.
    if (limb->GetComponent<LooseLimbScript>() == nullptr) limb->gameObject().AddComponent<LooseLimbScript>();
    const float quarter = 90.0f * static_cast<float>(slot->turns);
    const BodyPart* b = body.Get();
    // The stump's effect turns with the body and the limb's effect with the limb. For the left
    // hand on a body tilted by 20 degrees, the stump's angle is 90 + 20 = 110.
    const Quaternion bodyTurn =
        Quaternion::Euler(0.0f, 0.0f, quarter + (b != nullptr ? b->transform().rotation().eulerAngles().z : 0.0f));
    const Quaternion limbTurn = Quaternion::Euler(0.0f, 0.0f, quarter + limb->transform().rotation().eulerAngles().z);
    // The effects are placed at the anchor, so without one there is nowhere to put them.
    if (anchor == nullptr) return;
    const Vector3 at = anchor->transform().position() + Vector3(0.0f, 0.0f, kEffectDepth);
    GameObject* stumpPrefab = i == kHeadSlot ? limbSeveredPS.Get() : limbSeveredPSSmall.Get();
    stumpEffects[i] = MakeEffect(stumpPrefab, at, bodyTurn);
    limbEffects[i] = MakeEffect(limbSeveredPSLimb.Get(), at, limbTurn);
    // Parented to the anchor, this effect stays on the body, while the one below is parented to
    // the limb and travels with it. Their turns about x, 270 and 90 degrees, are half a circle
    // apart, so the two face opposite ways.
    if (GameObject* stump = stumpEffects[i].Get()) {
        stump->transform().Rotate({270.0f, 0.0f, 0.0f});
        stump->transform().SetParent(&anchor->transform());
    }
    if (GameObject* cut = limbEffects[i].Get()) {
        cut->transform().Rotate({90.0f, 0.0f, 0.0f});
        cut->transform().SetParent(&limb->transform());
    }
    // With a time of zero or less no timer is started, and the limb stays off until something
    // calls AttachBossLimbs.
    if (reattachTime > 0.0f) StartCoroutine(TimedReattachLimb(limb, reattachTime));
}

// Asking about the body gives false, since it has no slot.
bool BossScript::IsLimbSevered(BodyPartType part) const {
    const std::optional<LimbSlot> slot = SlotOf(part);
    return slot && severedLimbs[static_cast<std::size_t>(slot->slot)];
}

engine::Coroutine BossScript::PlayBoneBreakSoundDelayed(float seconds, Vector3 position) {
    co_await engine::WaitForSeconds(seconds);
    OrloTool::PlaySound(Draw() < 0.5f ? Sound::BoneBreak0 : Sound::BoneBreak1, position, 1.0f);
}

// --- putting limbs back --------------------------------------------------------------------------

void BossScript::SeatLimb(int slot) {
    const auto i = static_cast<std::size_t>(slot);
    BodyPart* limb = Part(kSlotParts[i]);
    GameObject* anchor = i < jointObjects.size() ? jointObjects[i].Get() : nullptr;
    if (limb == nullptr) return;
    // Our joints take their rest pose from the bodies as they stand at the rebuild, so the limb
    // is set back onto its anchor first, at rest.
    if (anchor != nullptr) {
        limb->transform().SetPosition(anchor->transform().TransformPoint(severedOffsets[i]));
        limb->transform().SetRotation(anchor->transform().rotation() * severedTurns[i]);
    }
    // The speed gathered while falling is cleared, otherwise the limb would carry it into the
    // joint that is locked next.
    if (auto* rb = limb->GetComponent<Rigidbody>()) {
        rb->SetVelocity(Vector3::zero);
        rb->SetAngularVelocity(Vector3::zero);
    }
    // Locked only now that the limb is in place, since locking it earlier would fix it wherever it
    // had fallen.
    HoldLimbJoint(limb, true);
    if (auto* loose = limb->GetComponent<LooseLimbScript>()) engine::Object::Destroy(*loose);
}

void BossScript::AttachBossLimbs(BodyPart* part) {
    if (isFruitNinjaKill || part == nullptr) return;
    const std::optional<LimbSlot> slot = SlotOf(part->bodyPartType);
    if (!slot) return;
    const auto i = static_cast<std::size_t>(slot->slot);
    // A limb that is already back ends here, so a TimedReattachLimb that fires late does not count
    // it twice.
    if (!severedLimbs[i]) return;
    StartCoroutine(MakeBodyKinematic());
    SeatLimb(slot->slot);
    DestroyIfAlive(stumpEffects[i]);
    DestroyIfAlive(limbEffects[i]);
    severedLimbs[i] = false;
    hasSeveredLimb = false;
    isBusy = false;
    // The flags were just cleared on the assumption that this was the last limb off, and the scan
    // raises them again if not. With slots 1 and 3 off, putting back slot 1 leaves slot 3, so both
    // flags end up true.
    for (bool off : severedLimbs) {
        if (off) {
            hasSeveredLimb = true;
            isBusy = true;
            break;
        }
    }
    ++limbsReattachedCount;
}

// Puts back every limb that is off in one go. The body is held still once for all of them, and the
// flags need no scan because nothing is left off afterwards.
void BossScript::AttachBossLimbs() {
    if (!hasSeveredLimb) return;
    isBusy = false;
    StartCoroutine(MakeBodyKinematic());
    for (std::size_t i = 0; i < severedLimbs.size(); ++i) {
        if (!severedLimbs[i]) continue;
        SeatLimb(static_cast<int>(i));
        DestroyIfAlive(stumpEffects[i]);
        DestroyIfAlive(limbEffects[i]);
        severedLimbs[i] = false;
        ++limbsReattachedCount;
    }
    hasSeveredLimb = false;
}

engine::Coroutine BossScript::TimedReattachLimb(engine::Ref<BodyPart> part, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // The Ref is tested again because the limb may have been destroyed during the wait.
    if (part) AttachBossLimbs(part.Get());
}

void BossScript::DelayAttachBossLimbs(float seconds) {
    StopCoroutine("DelayedAttachBossLimbs");
    StartCoroutine(DelayedAttachBossLimbs(seconds));
}

engine::Coroutine BossScript::DelayedAttachBossLimbs(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    AttachBossLimbs();
}

// Holds the body for 0.2 seconds, so the limbs snapping into place do not jolt it. The Ref is
// tested again after the wait in case the body was destroyed meanwhile.
engine::Coroutine BossScript::MakeBodyKinematic() {
    const engine::Ref<Rigidbody> rb = body ? body->GetComponent<Rigidbody>() : nullptr;
    if (!rb) co_return;
    rb->isKinematic = true;
    co_await engine::WaitForSeconds(kBodyStillTime);
    if (rb) rb->isKinematic = false;
}

void BossScript::SeverBossHeadOffScreen(float seconds) {
    // Set here as well because the cut below can be refused, for instance with gore off. RepopHead
    // clears it in either case.
    isBusy = true;
    // This cut also starts its own re-attachment timer. Whichever of that and RepopHead comes
    // first seats the head, and the other then finds it no longer severed.
    SeverBossLimb(BodyPartType::Head);
    StopCoroutine("RepopHead");
    StartCoroutine(RepopHead(seconds));
}

engine::Coroutine BossScript::RepopHead(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared here because AttachBossLimbs returns early, before touching isBusy, when no limb is
    // off. The call puts back all limbs, not just the head.
    isBusy = false;
    AttachBossLimbs();
}

// --- hiding parts --------------------------------------------------------------------------------

int BossScript::DecapitateBoss(float seconds) {
    if (!IsGoreOn() || isBusy) return 0;
    // Draws again until the index is 2 or more, so bodyParts must hold at least three entries for
    // the loop to end. Since indices 0 and 1 are never chosen, a return value of 0 can mean that
    // nothing was hidden.
    int index = 0;
    while (index <= 1) index = engine::Random::Range(0, static_cast<int>(bodyParts.size()));
    if (partState[static_cast<std::size_t>(index)] == 1) return 0;
    HidePart(seconds, index);
    return index;
}

// Hides a named part under the same rules: indices 0 and 1 are refused, and so is any request
// while the boss is busy or the part is already hidden.
int BossScript::DecapitateBoss(float seconds, BodyPartType type) {
    const int index = engine::ToInt(type);
    if (!IsGoreOn() || index <= 1 || index >= static_cast<int>(bodyParts.size())) return 0;
    if (partState[static_cast<std::size_t>(index)] == 1 || isBusy) return 0;
    HidePart(seconds, index);
    return index;
}

void BossScript::DecapitateHead(float seconds) {
    if (!IsGoreOn()) return;
    // Hides every part from index 1 upwards, not the head alone, and does so even while isBusy is
    // set. Parts already hidden are skipped and keep their own timer.
    for (std::size_t index = 1; index < bodyParts.size(); ++index) {
        if (partState[index] != 1) HidePart(seconds, static_cast<int>(index));
    }
}

void BossScript::HidePart(float seconds, int index) {
    const auto i = static_cast<std::size_t>(index);
    // Marked before the coroutine starts, so that another request for the same part is refused
    // from here on.
    partState[i] = 1;
    StartCoroutine(Decapitate(seconds, bodyParts[i], index));
}

engine::Coroutine BossScript::Decapitate(float seconds, engine::Ref<BodyPart> part, int index) {
    isBusy = true;
    const engine::Ref<engine::SpriteRenderer> sprite = part ? part->GetBodyPartSprite() : nullptr;
    // The sprite's name is kept before it is swapped, as it is the only record of what to show
    // again afterwards.
    const std::string shown = sprite ? sprite->spriteName() : std::string();
    if (sprite) {
        // The swap is made only if the sprite set knows the hidden picture (an id other than 0).
        // The renderer is switched off in both cases.
        if (sprite->GetSpriteIdByName(kHiddenPartSprite) != 0) sprite->SetSprite(kHiddenPartSprite);
        sprite->enabled = false;
    }
    const engine::Ref<engine::CapsuleCollider> capsule = part ? part->GetComponent<engine::CapsuleCollider>() : nullptr;
    // As a trigger the capsule no longer blocks other bodies, so they pass through the hidden
    // part.
    if (capsule) capsule->isTrigger = true;
    co_await engine::WaitForSeconds(seconds);
    isBusy = false;
    if (sprite) {
        // An empty name means there was nothing to restore, so the renderer is just switched on
        // again.
        if (!shown.empty()) sprite->SetSprite(shown);
        sprite->enabled = true;
    }
    if (capsule) capsule->isTrigger = false;
    // Last step: the part can be hidden again from now on.
    partState[static_cast<std::size_t>(index)] = 0;
}

}  // namespace game

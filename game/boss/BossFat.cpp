// Fatness: a level from 0 to 100 that the rig's shape follows one step at a time (the body
// widens, hands and feet grow, the head's sprites swell, the hand and foot anchors move out with
// their joints rebuilt), draining back to lean without more food; overfeeding fills an overflow
// counter that makes the boss puke in four bands and burst above 250.

#include <array>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "game/boss/BodyPart.h"
#include "game/boss/BodyPartHead.h"
#include "game/boss/BossScript.h"
#include "game/state/GameModel.h"

namespace game {

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr int kDefaultFeeding = 10;
constexpr int kBurstAbove = 250;
constexpr int kPukeRelief = 20;
constexpr float kPukeTime = 2.0f;
// Both ends of a band count, so 40 and 60 are inside the first one while 61 to 89 trigger nothing.
constexpr std::array<std::array<int, 2>, 4> kPukeBands = {{{40, 60}, {90, 110}, {140, 160}, {190, 210}}};
constexpr int kBurstObjective = 14;

// Blends each axis in a straight line from 1 at f = 0 to full at f = 1. A full width of 1.4 at f =
// 0.5 gives 0.4 * 0.5 + 1 = 1.2.
Vector3 ShapeFor(const Vector3& full, float f) {
    return {(full.x - 1.0f) * f + 1.0f, (full.y - 1.0f) * f + 1.0f, (full.z - 1.0f) * f + 1.0f};
}

bool InPukeBand(int overflow) {
    for (const auto& band : kPukeBands) {
        if (overflow >= band[0] && overflow <= band[1]) return true;
    }
    return false;
}

void SetLocalScale(const engine::Ref<BodyPart>& part, const Vector3& scale) {
    if (BodyPart* p = part.Get()) p->transform().SetLocalScale(scale);
}

void SetSpriteScale(engine::SpriteRenderer* sprite, const Vector3& scale) {
    if (sprite != nullptr) sprite->scale = scale;
}
}  // namespace

// The cast truncates, so the small addition keeps a quotient such as 99.99999 from becoming 99
// levels instead of 100. fatScalePerLevel must not be zero.
int BossScript::MaxFat() const { return static_cast<int>(1.0f / fatScalePerLevel + 1e-4f); }

void BossScript::MakeBossFat() { MakeBossFat(kDefaultFeeding); }

// Feeding moves only the goal, targetFat; shownFat is walked towards it by GrowFat. While that
// loop runs, another feeding just raises the goal, and no second loop is started.
void BossScript::MakeBossFat(int amount) {
    const int before = targetFat;
    targetFat = std::min(targetFat + amount, MaxFat());
    if (!isGrowingFat) {
        isGrowingFat = true;
        StartCoroutine(GrowFat());
    }
    // Drain from lean: a feeding the cap cut short must still drain, or the boss would stay fat
    // forever, its shape stepping between the last two levels.
    if (before <= 0 && amount > 0) StartCoroutine(DecreaseTotalFatOverTime(fatShrinkStepTime));
}

// The goal rises at once, even when a growth is already running. In that case CustomBodySizeChange
// returns straight away, and the running loop follows the new goal at its own pace.
void BossScript::MakeBossFat(int amount, float growInterval, float holdTime, float shrinkInterval) {
    targetFat = std::min(targetFat + amount, MaxFat());
    StartCoroutine(CustomBodySizeChange(growInterval, holdTime, shrinkInterval));
}

void BossScript::MakeBossFatWithChanceToPukeAndExplode(int amount) {
    // Only the part of the meal above the cap counts as overflow. With a goal of 95, a cap of 100
    // and an amount of 10, the excess is 5.
    const int excess = amount + targetFat - MaxFat();
    if (excess > 0) {
        overflowFat += excess;
        // overflowFat - excess is the counter before this meal. The drain is started only if that
        // was zero or less, because DecreaseBeyondMaxFatOverTime keeps running while the counter
        // is above zero.
        if (overflowFat - excess <= 0) StartCoroutine(DecreaseBeyondMaxFatOverTime());
    }
    engine::Log::Info("Overfed by " + std::to_string(overflowFat), "BossScript");
    // The flag stays up until the puke is over, so further meals inside the same band do not start
    // another one.
    if (InPukeBand(overflowFat) && !isPukingFromFat) {
        isPukingFromFat = true;
        StartCoroutine(MakeBossPukeBecauseFat());
    }
    if (overflowFat > kBurstAbove) {
        engine::Log::Info("Overfed past bursting", "BossScript");
        PlayFatFoodExplosionAction();
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kBurstObjective));
        }
    }
    // This comes last because the excess above is measured against the goal before the meal.
    MakeBossFat(amount);
}

engine::Coroutine BossScript::GrowFat() {
    do {
        co_await engine::WaitForSeconds(fatGrowStepTime);
        // While canGetFat is off the loop keeps waiting without stepping, and growth resumes from
        // the same level once it is on again.
        if (canGetFat) StepShownFat();
    } while (isGrowingFat);
}

engine::Coroutine BossScript::GrowFat(float interval) {
    do {
        co_await engine::WaitForSeconds(interval);
        StepShownFat();
    } while (isGrowingFat);
}

// Moves one level on every call, even when the goal is already reached: with a goal of 30 the
// shown level goes 30, 29, 30. Reaching zero is what clears isGrowingFat and so ends the GrowFat
// loops.
void BossScript::StepShownFat() {
    shownFat += targetFat > shownFat ? 1 : -1;
    AdjustBossBodyFatness(static_cast<float>(shownFat) * fatScalePerLevel);
    if (shownFat <= 0) isGrowingFat = false;
}

engine::Coroutine BossScript::DecreaseTotalFatOverTime(float interval) {
    do {
        co_await engine::WaitForSeconds(interval);
        if (targetFat > 0) --targetFat;
        // The test includes negative goals because a puke takes 20 off at once. A goal of 15
        // becomes -5, is not lowered further, and still reverts the body and ends the loop.
        if (targetFat <= 0) RevertBossBodySize();
    } while (targetFat > 0);
}

engine::Coroutine BossScript::CustomBodySizeChange(float growInterval, float holdTime, float shrinkInterval) {
    if (isGrowingFat) co_return;
    // Set before GrowFat starts, so that a second call in the meantime leaves at the check above.
    isGrowingFat = true;
    StartCoroutine(GrowFat(growInterval));
    // Without a hold time no drain is started from here.
    if (holdTime <= 0.0f) co_return;
    co_await engine::WaitForSeconds(holdTime);
    StartCoroutine(DecreaseTotalFatOverTime(shrinkInterval));
}

engine::Coroutine BossScript::MakeBossPukeBecauseFat() {
    PlayPukingAction();
    co_await engine::WaitForSeconds(kPukeTime);
    isPukingFromFat = false;
    // The relief comes after the puke and lowers both counters. Leaving the slow drains aside, an
    // overflow of 50 drops to 30, which is below the first band, and a goal of 100 drops to 80.
    overflowFat -= kPukeRelief;
    targetFat -= kPukeRelief;
}

engine::Coroutine BossScript::DecreaseBeyondMaxFatOverTime() {
    do {
        co_await engine::WaitForSeconds(fatShrinkStepTime);
        --overflowFat;
    } while (overflowFat > 0);
}

void BossScript::RebuildAnchor(int slot, const Vector3& localPosition) {
    const auto i = static_cast<std::size_t>(slot);
    GameObject* anchor = i < jointObjects.size() ? jointObjects[i].Get() : nullptr;
    BodyPart* b = body.Get();
    // A slot without an anchor, or a rig without a body, is skipped before anything is destroyed.
    if (anchor == nullptr || b == nullptr) return;
    if (auto* old = anchor->GetComponent<engine::FixedJoint>()) engine::Object::Destroy(*old);
    auto* joint = anchor->AddComponent<engine::FixedJoint>();
    anchor->transform().SetLocalPosition(localPosition);
    // The body is connected only after the anchor has been moved, so the new joint ties the two
    // together at the new place.
    if (joint != nullptr) joint->connectedBody = b->GetComponent<engine::Rigidbody>();
}

void BossScript::AdjustBossBodyFatness(float f) {
    // Written as a negated range so that NaN is refused too, along with values outside 0 to 1.
    if (!(f >= 0.0f && f <= 1.0f)) return;
    SetLocalScale(body, ShapeFor(fatBodyScale, f));
    const Vector3 headShape = ShapeFor(fatHeadScale, f);
    if (BodyPart* h = head.Get()) {
        // The head and its accessories grow through their sprites' scale, while the body, hands
        // and feet grow through their transforms.
        SetSpriteScale(h->GetBodyPartSprite(), headShape);
        if (auto* withAccessories = dynamic_cast<BodyPartHead*>(h)) {
            for (const auto& accessory : {withAccessories->accessory1, withAccessories->accessory2}) {
                if (accessory) SetSpriteScale(accessory->GetComponent<engine::SpriteRenderer>(), headShape);
            }
        }
    }
    const Vector3 feet = ShapeFor(fatFootScale, f);
    SetLocalScale(leftFoot, feet);
    SetLocalScale(rightFoot, feet);
    const auto shifted = [&](int slot, float dx) {
        // The shift is added to the stored rest position and not to the present one, so repeated
        // steps do not pile up. With a joint shift of 0.2 and f = 0.5, slot 3 sits 0.1 to the left
        // of its rest position and slot 4 sits 0.1 to the right.
        const Vector3 at = jointLocalPositions[static_cast<std::size_t>(slot)];
        RebuildAnchor(slot, {at.x + dx, at.y, at.z});
    };
    shifted(3, -fatJointShift1 * f);
    shifted(4, fatJointShift1 * f);
    const Vector3 hands = ShapeFor(fatHandScale, f);
    SetLocalScale(leftHand, hands);
    SetLocalScale(rightHand, hands);
    shifted(1, -fatJointShift2 * f);
    shifted(2, fatJointShift2 * f);
}

void BossScript::RevertBossBodySize() {
    SetLocalScale(body, Vector3::one);
    // All five anchors are rebuilt at their rest positions, including slot 0, which
    // AdjustBossBodyFatness leaves alone. Their rotations are put back as well.
    for (int slot = 0; slot < 5; ++slot) {
        RebuildAnchor(slot, jointLocalPositions[static_cast<std::size_t>(slot)]);
        const auto i = static_cast<std::size_t>(slot);
        if (i < jointObjects.size() && jointObjects[i]) jointObjects[i]->transform().SetLocalRotation(jointLocalRotations[i]);
    }
    for (const auto& part : {head, leftHand, rightHand, leftFoot, rightFoot}) SetLocalScale(part, Vector3::one);
}

}  // namespace game

/*
 * Runs the can as a small state machine on three flags: isOpen, readyToLaunch and isFlaming.
 * ClickAction opens the can and starts the moveTentacle loop, which raises readyToLaunch for the
 * length of each peek. OnTriggerEnter raises isFlaming, and LaunchFlamingOcto starts from
 * whichever side finds both flags up, the loop or the trigger. Launches, flaming or not, go
 * through ApplyStageObjectAction, which refuses while ShowsOwnHair reports a wig.
 */
#include "game/stages/fishmarket/FishMarketOctopusCanScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/play/PlayScene.h"
#include "game/play/StageProps.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponScript.h"
#include "game/stages/StageKit.h"
#include "game/stages/StageLayout.h"
#include "game/stages/fishmarket/FishMarketNames.h"
#include "game/stages/fishmarket/FishMarketOctopusHairScript.h"
#include "game/stages/fishmarket/FishMarketStageScript.h"
#include "game/toolkit/OrloTool.h"

namespace game {

using engine::Vector3;

namespace {

// Writes VALUE to all four channels, so 0 makes a piece fully transparent and 1 shows it untinted.
// The object itself stays active, and a null piece or one without a sprite is passed over.
void Tint(const engine::Ref<engine::GameObject>& piece, float value) {
    if (auto* sprite = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr) {
        sprite->color = engine::Color(value, value, value, value);
    }
}

engine::Transform* Head() {
    const PlayScene* play = PlayScene::instance.Get();
    return play != nullptr ? play->GetBossHeadTransform() : nullptr;
}

}  // namespace

// StartCoroutine and StopCoroutine are called by name in this class, so these strings must match
// the ones used there. DestroyAfterScale takes an argument and is started from its coroutine
// object instead, so it needs no entry.
void FishMarketOctopusCanScript::Reflect(engine::TypeBuilder<FishMarketOctopusCanScript>& type) {
    type.Field("openCanObject", &FishMarketOctopusCanScript::openCanObject)
        .Field("openCanObject2", &FishMarketOctopusCanScript::openCanObject2)
        .Field("closedCanObject", &FishMarketOctopusCanScript::closedCanObject)
        .Field("octopusPrefab", &FishMarketOctopusCanScript::octopusPrefab)
        .Field("tentacleObject", &FishMarketOctopusCanScript::tentacleObject)
        .Field("canSound", &FishMarketOctopusCanScript::canSound)
        .Field("launchSound", &FishMarketOctopusCanScript::launchSound)
        .Field("launchWarmUpSound", &FishMarketOctopusCanScript::launchWarmUpSound)
        .Field("waveInterval", &FishMarketOctopusCanScript::waveInterval)
        .Coroutine("moveTentacle", &FishMarketOctopusCanScript::moveTentacle)
        .Coroutine("LaunchFlamingOcto", &FishMarketOctopusCanScript::LaunchFlamingOcto);
}

// A wig counts by its hasFallen flag, not by its presence. The hair picture is the second test:
// alpha 0 means something covers it. A head without that child, or without a sprite on it, counts
// as showing his own hair.
bool FishMarketOctopusCanScript::ShowsOwnHair(const engine::Transform* head) {
    if (head == nullptr) return false;
    for (const engine::Transform* child : head->children()) {
        if (const auto* wig = child->gameObject().GetComponent<FishMarketOctopusHairScript>(); wig != nullptr && !wig->hasFallen) {
            return false;
        }
    }
    const engine::Transform* hair = head->Find(fishmarket::kHairName);
    const auto* sprite = hair != nullptr ? hair->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    return sprite == nullptr || sprite->color.a != 0.0f;
}

// Takes the right edge to lie at x = aspect. A 3:2 screen gives 1.5 - 0.14 = 1.36, while 16:9
// gives no value and the can stays put. The small tolerance keeps a rounded 16:9 from passing as
// narrower.
std::optional<float> FishMarketOctopusCanScript::EdgeXFor(bool fourThree, float aspect) {
    if (fourThree || aspect >= kWideAspect - 1e-6f) return std::nullopt;
    return aspect - kEdgeInset;
}

void FishMarketOctopusCanScript::Start() {
    const PlayScene* play = PlayScene::instance.Get();
    // Without a scene or camera the wide aspect stands in, and EdgeXFor then leaves the can where
    // the prefab put it.
    const float aspect = play != nullptr && play->mainCamera ? play->mainCamera->aspect() : kWideAspect;
    if (const auto x = EdgeXFor(StageLayout::IsFourThree(), aspect)) {
        const Vector3 at = transform().localPosition();
        transform().SetLocalPosition({*x, at.y, at.z});
    }
    StageScript* current = play != nullptr ? play->GetCurrentStage() : nullptr;
    stage = current != nullptr ? current->GetComponent<FishMarketStageScript>() : nullptr;
}

void FishMarketOctopusCanScript::ClickAction(const Vector3&, const Vector3&) {
    // Nothing in this class clears isOpen, so later taps end here. The pieces are checked
    // together, so the can never opens halfway.
    if (isOpen || !openCanObject || !openCanObject2 || !closedCanObject || !tentacleObject) return;
    Tint(closedCanObject, 0.0f);
    Tint(openCanObject, 1.0f);
    Tint(openCanObject2, 1.0f);
    isOpen = true;
    stages::PlayAt(canSound, transform().position());
    StopCoroutine("moveTentacle");
    StartCoroutine("moveTentacle");
}

// One round lasts waveInterval plus 5 s of movement (2 up, 1 across, 2 back), about 20 s with the
// default. The three turns of -10, 40 and -30 degrees add up to 0, so the tentacle's angle does
// not drift from round to round.
engine::Coroutine FishMarketOctopusCanScript::moveTentacle() {
    if (!tentacleObject) co_return;
    // Read once before the loop, so each round returns to the same place however the last one
    // ended.
    const Vector3 rest = tentacleObject->transform().localPosition();
    while (isOpen) {
        co_await engine::WaitForSeconds(waveInterval);
        if (!isOpen) co_return;
        // A wig on the head costs the whole round: the loop goes back to a full waveInterval
        // before it looks again.
        if (!tentacleObject || !ShowsOwnHair(Head())) continue;
        Tint(tentacleObject, 1.0f);
        isDragApplied = true;
        readyToLaunch = true;
        OrloTool::MoveTo(*tentacleObject, rest + Vector3{0.05f, 0.25f, 0.0f}, 2.0f);
        OrloTool::RotateBy(*tentacleObject, {0.0f, 0.0f, -10.0f}, 2.0f);
        co_await engine::WaitForSeconds(2.0f);
        // Serves a landmine dropped in between peeks, which found readyToLaunch down and left
        // isFlaming set. One dropped during these first 2 s has already launched and cleared
        // readyToLaunch, so it does not go twice.
        if (isFlaming && readyToLaunch) StartCoroutine("LaunchFlamingOcto");
        if (tentacleObject) {
            OrloTool::MoveTo(*tentacleObject, rest + Vector3{-0.05f, 0.25f, 0.0f}, 1.0f);
            OrloTool::RotateBy(*tentacleObject, {0.0f, 0.0f, 40.0f}, 1.0f);
        }
        co_await engine::WaitForSeconds(1.0f);
        if (tentacleObject) {
            OrloTool::MoveTo(*tentacleObject, rest, 2.0f);
            OrloTool::RotateBy(*tentacleObject, {0.0f, 0.0f, -30.0f}, 2.0f);
        }
        co_await engine::WaitForSeconds(2.0f);
        readyToLaunch = false;
        isDragApplied = false;
    }
}

// LaunchFlamingOcto calls this too, with the boss's head as the target, so both kinds of launch
// pass the same checks.
void FishMarketOctopusCanScript::ApplyStageObjectAction(engine::GameObject* target) {
    if (target == nullptr || !stages::IsBossPart(*target)) return;
    if (!ShowsOwnHair(Head())) return;
    // The tentacle leaves with the octopus; the next round of moveTentacle tints it back in.
    Tint(tentacleObject, 0.0f);
    if (!octopusPrefab) return;
    const Vector3 at = transform().position();
    if (Instantiate(octopusPrefab.Get(), {at.x, at.y, kLaunchDepth}, engine::Quaternion::identity) == nullptr) return;
    // Opens the stage's burning window at launch. The wig reads it only in its own Start, so the
    // octopus has to land before the window closes to burn.
    if (isFlaming && stage) stage->SetAddFlames();
}

void FishMarketOctopusCanScript::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& object = other.gameObject();
    const auto* weapon = object.GetComponent<WeaponScript>();
    if (weapon == nullptr || static_cast<int>(weapon->weaponID) != kFlamingWeapon || !isOpen) return;
    const Vector3 can = transform().position();
    if (object.transform().position().y <= can.y) return;  // only from above
    // Set before the readyToLaunch test below, so a drop at a quiet moment is remembered until the
    // next peek.
    isFlaming = true;
    const Vector3 from = object.transform().position();
    object.transform().SetPosition({from.x, from.y, can.z + 0.01f});
    OrloTool::MoveTo(object, can, kPullTime);
    OrloTool::ScaleTo(object, Vector3::zero, kShrinkTime);
    // The coroutine holds a Ref, which lets it notice after the wait that the weapon has gone by
    // other means. The wait of 0.2 s also outlasts the 0.1 s shrink.
    StartCoroutine(DestroyAfterScale(&object));
    stages::PlayAt(canSound, can);
    StageProps::CountHit(gameObject());
    if (readyToLaunch) {
        // Cleared before the launch starts, so moveTentacle does not start a second one during the
        // warm-up.
        readyToLaunch = false;
        StartCoroutine("LaunchFlamingOcto");
    }
}

engine::Coroutine FishMarketOctopusCanScript::DestroyAfterScale(engine::Ref<engine::GameObject> weapon) {
    co_await engine::WaitForSeconds(kPullTime);
    if (!weapon) co_return;
    if (auto* script = weapon->GetComponent<WeaponScript>()) script->DestroyWeapon();
}

engine::Coroutine FishMarketOctopusCanScript::LaunchFlamingOcto() {
    stages::PlayAt(launchWarmUpSound, transform().position());
    co_await engine::WaitForSeconds(kWarmUp);
    stages::PlayAt(launchSound, transform().position());
    ++fishmarket::tally.flamingLaunches;
    // The head is looked up after the warm-up, so the octopus goes for the boss on show now, and
    // nothing is launched if there is none.
    if (engine::Transform* head = Head()) ApplyStageObjectAction(&head->gameObject());
    // Must come after the launch, since ApplyStageObjectAction reads isFlaming to decide on the
    // burning window.
    isFlaming = false;
    // Completed at every flaming launch, whether or not an octopus could go (a wig already on):
    // the landmine's drop into the can is what the player did.
    StageProps::CompleteIfShowing(fishmarket::kFlamingObjective);
}

}  // namespace game

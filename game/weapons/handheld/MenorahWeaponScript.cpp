/*
 * Lights one more candle for each counted hit on the boss and lets the flames do damage of their
 * own through their trigger event. OnCollisionEnter raises litCandles and switchOffFlame lowers it
 * again after release, while isHeld tells that coroutine to leave flames alone. Contacts of all
 * the flames meet in FlameTriggerHelper, which shares one damage timer and one burn clock between
 * them. DestroyWeapon does not remove the object at once but hands it to riseToTheSky, which
 * destroys it at the roof.
 */
#include "game/weapons/handheld/MenorahWeaponScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/boss/BodyPart.h"
#include "game/play/PlayScene.h"
#include "game/play/StageScript.h"
#include "game/state/GameModel.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"
#include "game/weapons/summoned/SpinningTorchFlameScript.h"

namespace game {

namespace {
constexpr float kSwitchOffDelay = 1.0f;
constexpr float kFlameOutStep = 0.3f;
constexpr float kRiseDelay = 0.5f;
// One step of 0.05 units per 0.03 seconds is a climb of at most about 1.7 units per second.
constexpr float kRiseStep = 0.05f;
constexpr float kRiseInterval = 0.03f;
}  // namespace

void MenorahWeaponScript::Reflect(engine::TypeBuilder<MenorahWeaponScript>& type) {
    // Both coroutines are started, and one is stopped, by the names registered here; a renamed
    // string must change in those calls too.
    type.Field("flameHitEffect", &MenorahWeaponScript::flameHitEffect)
        .Field("flameSound", &MenorahWeaponScript::flameSound)
        .Field("flameDamageInterval", &MenorahWeaponScript::flameDamageInterval)
        .Field("candleFlame1", &MenorahWeaponScript::candleFlame1)
        .Field("candleFlame2", &MenorahWeaponScript::candleFlame2)
        .Field("candleFlame3", &MenorahWeaponScript::candleFlame3)
        .Field("candleFlame4", &MenorahWeaponScript::candleFlame4)
        .Field("candleFlame5", &MenorahWeaponScript::candleFlame5)
        .Field("candleFlame6", &MenorahWeaponScript::candleFlame6)
        .Field("candleFlame7", &MenorahWeaponScript::candleFlame7)
        .Field("candleFlame8", &MenorahWeaponScript::candleFlame8)
        .Field("centreFlame", &MenorahWeaponScript::centreFlame)
        .Field("riseSound", &MenorahWeaponScript::riseSound)
        .Coroutine("riseToTheSky", &MenorahWeaponScript::riseToTheSky)
        .Coroutine("switchOffFlame", &MenorahWeaponScript::switchOffFlame);
}

// Candles count from 1 while the array counts from 0, so candle 8 is entry 7. Zero gives null,
// which is why switchOffFlame fetches the centre flame separately.
engine::GameObject* MenorahWeaponScript::CandleFlame(int n) const {
    const std::array<const engine::Ref<engine::GameObject>*, kCandleCount> flames{
        &candleFlame1, &candleFlame2, &candleFlame3, &candleFlame4,
        &candleFlame5, &candleFlame6, &candleFlame7, &candleFlame8};
    return n >= 1 && n <= kCandleCount ? flames[static_cast<std::size_t>(n - 1)]->Get() : nullptr;
}

void MenorahWeaponScript::Start() {
    CrowbarMeleeWeaponScript::Start();
    burnTime = 0.0f;
    lastFlameTime = 0.0f;
    for (auto* flame : GetComponentsInChildren<SpinningTorchFlameScript>()) Listen(flame->gameObject());
}

void MenorahWeaponScript::Listen(engine::GameObject& flame) {
    auto* script = flame.GetComponent<SpinningTorchFlameScript>();
    if (script == nullptr) return;
    // One subscription per flame: a flame lit again must not burn twice per contact.
    script->flameTriggered.Unsubscribe(this, &MenorahWeaponScript::FlameTriggerHelper);
    script->flameTriggered.Subscribe(this, &MenorahWeaponScript::FlameTriggerHelper);
}

void MenorahWeaponScript::Light(engine::GameObject* flame) {
    if (flame == nullptr) return;
    flame->SetActive(true);
    Listen(*flame);
}

void MenorahWeaponScript::Update() {
    CrowbarMeleeWeaponScript::Update();
    // The timer may run far below zero; FlameTriggerHelper only asks whether it is still above.
    flameDamageTimer -= engine::Time::deltaTime();
}

void MenorahWeaponScript::OnDragBegin() {
    isHeld = true;
    CrowbarMeleeWeaponScript::OnDragBegin();
    Light(centreFlame.Get());
}

void MenorahWeaponScript::OnDragEnd() {
    isHeld = false;
    // A second release restarts the count-down instead of running two that put out the same flames.
    StopCoroutine("switchOffFlame");
    StartCoroutine("switchOffFlame");
    SwordActionMeleeWeaponScript::OnDragEnd();
}

void MenorahWeaponScript::OnCollisionEnter(const engine::Collision& contact) {
    // This tests the speed of the two bodies relative to each other, not the weapon's own, so a
    // boss part moving into a still candle holder can count as well.
    if (isHitCoolingDown || !isHeld || contact.relativeVelocity.sqrMagnitude() < bossHitSqrSpeed) return;
    engine::GameObject* other = contact.gameObject.Get();
    if (other == nullptr || !other->CompareTag(OrloConst::bossTag)) return;
    // The count stops at 8, so a ninth hit lights candle 8 again instead of asking for one that
    // does not exist.
    litCandles = std::min(litCandles + 1, kCandleCount);
    Light(CandleFlame(litCandles));
    RestartHitCoolDown();
    ChopBossPart(contact, *other);
}

void MenorahWeaponScript::FlameTriggerHelper(engine::Collider& other) {
    engine::GameObject& hit = other.gameObject();
    if (!hit.CompareTag(OrloConst::bossTag)) return;
    const float now = engine::Time::time();
    // Zero stands for no contact yet, so the first one only starts the clock. Contacts at 3.0, 3.5
    // and 4.5 seconds add 0, 0.5 and 1.0, which leaves burnTime at 1.5.
    if (lastFlameTime == 0.0f) lastFlameTime = now;
    burnTime += now - lastFlameTime;
    lastFlameTime = now;
    if (burnTime >= kObjectiveBurnTime) {
        if (GameModel* model = GameModel::instance.Get()) {
            model->objectives.CompleteObjectiveIfShowing(static_cast<ObjectiveID>(kBurnObjective));
        }
    }
    // The burn time is counted before this return, so contacts between two damage ticks still work
    // towards the objective.
    if (flameDamageTimer > 0.0f) return;
    // Held as a reference because the part may be gone after the damage; its position is read only
    // if it is still there.
    const engine::Ref<engine::GameObject> part = &hit;
    SendBossDamage(hit.GetComponent<BodyPart>());
    flameDamageTimer = flameDamageInterval[static_cast<std::size_t>(weaponLevelInInt())];
    if (!flameHitEffect || !part) return;
    DoExplosion(flameHitEffect.Get(), explosionForce, explosionTorque, explosionRadius, explosionUpwardsModifier,
                part->transform().position());
    if (flameSound) OrloTool::PlaySound(flameSound.shared(), transform().position());
}

engine::Coroutine MenorahWeaponScript::switchOffFlame() {
    co_await engine::WaitForSeconds(kSwitchOffDelay);
    // Runs from candle 8 down to 0, which stands for the centre flame. Unlit flames are skipped
    // without a wait: with three candles lit, they go out about 1.3, 1.6 and 1.9 seconds after
    // release and the centre at 2.2.
    for (int n = kCandleCount; n >= 0; --n) {
        const engine::Ref<engine::GameObject> flame = n > 0 ? CandleFlame(n) : centreFlame.Get();
        if (!flame || !flame->activeSelf() || isHeld) continue;
        co_await engine::WaitForSeconds(kFlameOutStep);
        // The flame may have been destroyed during the wait, so it is tested again.
        if (!flame) continue;
        flame->SetActive(false);
        // Lowering the count makes the next hit light this candle again rather than a later one.
        if (n > 0) litCandles = std::max(0, litCandles - 1);
    }
}

void MenorahWeaponScript::DestroyWeapon() {
    // The ring, the lifetime and a reset may all ask; only the first starts the rise.
    if (isDestroyed || isRising) return;
    isRising = true;
    StartCoroutine("riseToTheSky");
}

engine::Coroutine MenorahWeaponScript::riseToTheSky() {
    // With gravity left on, the body would pull against the small upward steps below.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->useGravity = false;
    if (riseSound) OrloTool::PlaySound(riseSound.shared(), transform().position());
    if (destroyEffectPrefab) {
        PlayScene::InstantiateManaged(destroyEffectPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    co_await engine::WaitForSeconds(kRiseDelay);
    const PlayScene* scene = PlayScene::instance.Get();
    const StageScript* stage = scene != nullptr ? scene->GetCurrentStage() : nullptr;
    // Without a stage the roof is the current height, so the loop ends at once and the object goes
    // right after the delay.
    const float roof = stage != nullptr ? stage->roofY() : transform().position().y;
    while (transform().position().y < roof) {
        engine::Vector3 p = transform().position();
        p.y += kRiseStep;
        transform().SetPosition(p);
        co_await engine::WaitForSeconds(kRiseInterval);
    }
    // Set only when the climb is over; until then isRising is what turns further DestroyWeapon
    // calls away.
    isDestroyed = true;
    Destroy(&gameObject());
}

}  // namespace game

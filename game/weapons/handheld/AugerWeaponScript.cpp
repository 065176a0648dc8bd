#include "game/weapons/handheld/AugerWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

namespace {
// The fade and its restart end on the same frame; frame steps may leave a sliver of the timer,
// which must still end the fade, or the next restart would catch it unfinished every time.
constexpr float kTimerSliver = 1e-4f;

void SetAlpha(const engine::Ref<engine::GameObject>& bit, float alpha) {
    if (auto* sprite = bit ? bit->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->color = {1.0f, 1.0f, 1.0f, alpha};
}
}  // namespace

void AugerWeaponScript::Reflect(engine::TypeBuilder<AugerWeaponScript>& type) {
    type.Field("drillBitA", &AugerWeaponScript::drillBitA)
        .Field("drillBitB", &AugerWeaponScript::drillBitB)
        .Field("bitSwapTime", &AugerWeaponScript::bitSwapTime)
        .Coroutine("RotateDrillBit", &AugerWeaponScript::RotateDrillBit);
}

void AugerWeaponScript::Start() {
    PointTowardsBossActionMeleeWeapon::Start();
    // A lying auger does not hurt.
    isHitCoolingDown = true;
}

void AugerWeaponScript::OnDragBegin() {
    PointTowardsBossActionMeleeWeapon::OnDragBegin();
    isHitCoolingDown = false;
    StartCoroutine("RotateDrillBit");
}

void AugerWeaponScript::OnDragEnd() {
    SwordActionMeleeWeaponScript::OnDragEnd();
    // A cool-down still running must not open hits again after the release.
    StopCoroutine("RunHitCoolDownTimer");
    isHitCoolingDown = true;
}

void AugerWeaponScript::OnCollisionStay(const engine::Collision& contact) { OnCollisionEnter(contact); }

void AugerWeaponScript::Update() {
    PointTowardsBossActionMeleeWeapon::Update();
    CrossFade();
}

void AugerWeaponScript::CrossFade() {
    if (bitSwapTimer > 0.0f) bitSwapTimer -= engine::Time::deltaTime();
    if (!isSwappingBits) return;
    const float f = bitSwapTime > 0.0f ? bitSwapTimer / bitSwapTime : 0.0f;
    SetAlpha(drillBitA, showsSecondBit ? f : 1.0f - f);
    SetAlpha(drillBitB, showsSecondBit ? 1.0f - f : f);
    if (bitSwapTimer <= kTimerSliver) {
        isSwappingBits = false;
        showsSecondBit = !showsSecondBit;
    }
}

engine::Coroutine AugerWeaponScript::RotateDrillBit() {
    while (isDragging) {
        isSwappingBits = true;
        bitSwapTimer = bitSwapTime;
        co_await engine::WaitForSeconds(bitSwapTime);
    }
}

}  // namespace game

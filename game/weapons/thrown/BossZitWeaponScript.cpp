/*
 * Shows a growing zit, bursts it once and reports its removal once. Growth, a finger drag and a
 * blast all lead to Burst, guarded by isPopped, while the removal timer and OnDestroy both lead to
 * the one report, guarded by reported_. Start connects the timer, blast and drag events, each only
 * if the object has that component.
 */
#include "game/weapons/thrown/BossZitWeaponScript.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEmitter.h"
#include "game/boss/BossScript.h"
#include "game/play/DetonatableObjectScript.h"
#include "game/toolkit/AutoDestroyObject.h"
#include "game/toolkit/DraggableObject.h"
#include "game/toolkit/OrloTool.h"

namespace game {

void BossZitWeaponScript::Reflect(engine::TypeBuilder<BossZitWeaponScript>& type) {
    type.Field("popEffectPrefab", &BossZitWeaponScript::popEffectPrefab)
        .Field("growthStage", &BossZitWeaponScript::growthStage);
}

void BossZitWeaponScript::Start() {
    ++madeCount;
    if (auto* timer = GetComponent<AutoDestroyObject>()) {
        // The callback is stored in another component, so it holds a checked reference and not a
        // bare this, which could be dangling when the timer fires.
        const engine::Ref<BossZitWeaponScript> self = this;
        timer->onBeforeDestroy = [self] {
            if (self) self->DestroyObjectCallHandler();
        };
    }
    if (auto* detonatable = GetComponent<DetonatableObjectScript>()) {
        detonatable->detonateEvent.Subscribe(this, &BossZitWeaponScript::BlastHandler);
    }
    if (auto* draggable = GetComponent<DraggableObject>()) {
        draggable->onDraggingObject.Subscribe(this, &BossZitWeaponScript::DraggingObjectHandler);
    }
}

void BossZitWeaponScript::ShowStage(int stage) {
    // A zit that goes on growing after its burst keeps the last picture there is.
    OrloTool::ChangeSprite(gameObject(), std::string(kSpritePrefix) + std::to_string(std::min(stage, kLastDrawnStage)));
}

void BossZitWeaponScript::GrowZit() {
    ++growthStage;
    ShowStage(growthStage);
    // A zit popped early at stage 2 still grows to 3 and shows that picture, but isPopped keeps it
    // from squirting again.
    if (growthStage >= kBurstStage && !isPopped) Burst();
}

void BossZitWeaponScript::DetonateCallHandler() {
    if (growthStage < 2 || isPopped) return;
    // Shows the next picture without raising growthStage: an early burst at stage 2 shows "Zit3"
    // while the counter stays 2.
    ShowStage(growthStage + 1);
    Burst();
}

void BossZitWeaponScript::BlastHandler() {
    const bool wasPopped = isPopped;
    DetonateCallHandler();
    if (!wasPopped && isPopped) ++blastBurstCount;
}

void BossZitWeaponScript::DraggingObjectHandler(bool dragged) {
    if (dragged) DetonateCallHandler();
}

void BossZitWeaponScript::DestroyObjectCallHandler() {
    if (reported_) return;
    // Set before the event is raised, so a listener that destroys the zit cannot cause a second
    // report.
    reported_ = true;
    if (onZitDestroyed.HasListeners()) onZitDestroyed.Invoke(zitIndex);
}

// Whatever removes the zit tells the boss, not only its own timer: a zit left in his list would
// count toward his ten for ever and no new one would grow.
void BossZitWeaponScript::OnDestroy() { DestroyObjectCallHandler(); }

void BossZitWeaponScript::Burst() {
    if (engine::GameObject* prefab = popEffectPrefab.Get()) {
        if (engine::GameObject* squirt = engine::Object::Instantiate(prefab, transform().position(), engine::Quaternion::identity)) {
            squirt->transform().SetParent(&transform());
            // The velocity is (-2, 1, 0) on the left side and (2, 1, 0) on the right.
            const engine::Vector3 toSide{isOnLeftSide ? -kSquirtSpeed : kSquirtSpeed, 1.0f, 0.0f};
            for (auto* emitter : squirt->GetComponentsInChildren<engine::ParticleEmitter>(true)) {
                emitter->localVelocity = toSide;
            }
        }
    }
    if (BossScript* carrier = boss.Get()) carrier->PlaySurpriseAction();
    isPopped = true;
}

}  // namespace game

/*
 * Sets a new speaker upright at a fixed drop height above the touch's x and hangs it under the
 * current stage. The drag and the force are ignored: the fall is left to physics, except on one
 * stage where a downward velocity is set directly.
 */
#include "game/weapons/summoned/speakers/SpeakerWeaponManager.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/PlayScene.h"
#include "game/play/StageHandler.h"
#include "game/play/StageScript.h"
#include "game/play/WeaponScript.h"

namespace game {

namespace {
constexpr int kSpeakerSpaceStage = 8;
constexpr float kSpeakerSpaceFallSpeed = 4.0f;
}  // namespace

void SpeakerWeaponManager::Reflect(engine::TypeBuilder<SpeakerWeaponManager>&) {}

void SpeakerWeaponManager::LaunchWeapon(WeaponScript* object, const engine::Vector3&, float, bool) {
    if (object == nullptr) return;
    engine::Transform& speaker = object->transform();
    speaker.SetRotation(engine::Quaternion::identity);
    // Only x survives from where the speaker was made; the depth puts it before or behind the
    // boss.
    const float depth = object->inFrontOfBoss ? WeaponScript::kFrontDepth : WeaponScript::kBackDepth;
    speaker.SetPosition({speaker.position().x, kDropHeight, depth});
    const PlayScene* scene = PlayScene::instance.Get();
    if (scene != nullptr && scene->stageHandler) {
        if (StageScript* stage = scene->stageHandler->GetCurrentStage()) speaker.SetParent(&stage->transform(), true);
    }
    // A set velocity gives the same 4 units per second whatever the body's mass.
    if (PlayScene::CurrentStageID() == kSpeakerSpaceStage) {
        if (auto* body = object->GetComponent<engine::Rigidbody>()) body->SetVelocity({0.0f, -kSpeakerSpaceFallSpeed, 0.0f});
    }
}

}  // namespace game

/*
 * Ends a blood drop at its first trigger contact with something other than another drop, leaving a
 * splash if a prefab is set.
 */
#include "game/weapons/handheld/ArabianKnifeCollideScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/play/PlayScene.h"

namespace game {

void ArabianKnifeCollideScript::Reflect(engine::TypeBuilder<ArabianKnifeCollideScript>& type) {
    type.Field("splashPrefab", &ArabianKnifeCollideScript::splashPrefab);
}

void ArabianKnifeCollideScript::OnTriggerEnter(engine::Collider& other) {
    // Drops are recognised by name alone, so a drop's object name must contain kDropName.
    if (other.gameObject().name().find(kDropName) != std::string::npos) return;
    if (splashPrefab) {
        PlayScene::InstantiateManaged(splashPrefab.Get(), transform().position(), engine::Quaternion::identity);
    }
    Destroy(&gameObject());
}

}  // namespace game

/*
 * Spawns the decal's effect as its child, so that it moves along with it, and hooks the decal's
 * AutoDestroyObject timer so that listeners get holeNumber just before the timed end.
 */
#include "game/weapons/guns/BulletHoleWeaponScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/toolkit/AutoDestroyObject.h"

namespace game {

void BulletHoleWeaponScript::Start() {
    if (effectPrefab) {
        if (engine::GameObject* made =
                PlayScene::InstantiateManaged(effectPrefab.Get(), transform().position(), engine::Quaternion::identity)) {
            made->transform().SetParent(&transform());
        }
    }
    if (auto* timer = GetComponent<AutoDestroyObject>()) {
        // Held as a Ref so the callback can tell whether the decal still exists.
        engine::Ref<BulletHoleWeaponScript> self = this;
        timer->onBeforeDestroy = [self] {
            if (self) self->DestroyObjectCallHandler();
        };
    }
}

void BulletHoleWeaponScript::DestroyObjectCallHandler() {
    if (destroyedEvent.HasListeners()) destroyedEvent.Invoke(holeNumber);
}

}  // namespace game

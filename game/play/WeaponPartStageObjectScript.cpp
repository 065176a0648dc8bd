/*
 * Trades the prop for a pickup: ClickAction checks its guards, instantiates the play scene's drop
 * prefab at the prop's position, passes the part on, then deactivates the prop.
 */
#include "game/play/WeaponPartStageObjectScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/play/StageDropItemWeaponPartScript.h"

namespace game {

void WeaponPartStageObjectScript::Reflect(engine::TypeBuilder<WeaponPartStageObjectScript>& type) {
    type.Field("weaponPartID", &WeaponPartStageObjectScript::weaponPartID);
}

void WeaponPartStageObjectScript::ClickAction(const engine::Vector3&, const engine::Vector3&) {
    if (isTaken || !isClickable) return;
    PlayScene* scene = PlayScene::instance.Get();
    if (scene == nullptr || !scene->weaponPartDropPrefab) return;
    engine::GameObject* made = Instantiate(scene->weaponPartDropPrefab.Get());
    if (made == nullptr) return;
    // Set only once the pickup exists, so a tap that finds no scene or prefab leaves the prop
    // tappable.
    isTaken = true;
    made->transform().SetPosition(transform().position());
    if (auto* part = made->GetComponent<StageDropItemWeaponPartScript>()) {
        part->SetContents(weaponPartID);
        part->CollectNow();
    }
    gameObject().SetActive(false);
}

}  // namespace game

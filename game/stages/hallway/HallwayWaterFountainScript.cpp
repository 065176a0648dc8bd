/*
 * Turns a tap into a shot from a separate water gun object. Start brings the gun to the fountain
 * and keeps its manager; ClickAction then has NeedToFire launch a jet through that manager. The
 * gun must be set before Start runs, because the manager is not looked up again.
 */
#include "game/stages/hallway/HallwayWaterFountainScript.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/play/PlayScene.h"
#include "game/stages/hallway/HallwayNames.h"
#include "game/weapons/guns/WaterGunWeaponManager.h"

namespace game {

using namespace hallway;

void HallwayWaterFountainScript::Reflect(engine::TypeBuilder<HallwayWaterFountainScript>& type) {
    type.Field("spout", &HallwayWaterFountainScript::spout).Field("waterGun", &HallwayWaterFountainScript::waterGun);
}

void HallwayWaterFountainScript::Start() {
    isClickable = true;
    if (!waterGun) return;
    const engine::Vector3 at = transform().position();
    // Only x and y follow the fountain; the gun keeps its own z.
    waterGun->transform().SetPosition({at.x, at.y, waterGun->transform().position().z});
    waterGunManager = waterGun->GetComponent<WaterGunWeaponManager>();
    // Without a spout the manager keeps the muzzle it already had.
    if (waterGunManager && spout) waterGunManager->muzzle = spout;
}

void HallwayWaterFountainScript::ClickAction(const engine::Vector3&, const engine::Vector3&) { NeedToFire(); }

bool HallwayWaterFountainScript::NeedToFire() {
    // The boss's own torso: a weapon's picture may bear the same object name.
    const PlayScene* scene = PlayScene::instance.Get();
    const engine::Transform* torso = scene != nullptr ? scene->GetBossBodyTransform() : nullptr;
    if (torso == nullptr) {
        engine::Log::Debug("fountain: no boss torso to squirt at");
        return false;
    }
    if (!waterGunManager) return false;
    const engine::Vector3 target = torso->position();
    const bool fired = waterGunManager->PublicCreateWeapon(nullptr, target, transform().position(), waterGunManager->launchForce,
                                                           TouchType::Moved) != nullptr;
    // A null weapon from the manager counts as no shot.
    if (fired) ++tally.fountainShots;
    return fired;
}

}  // namespace game

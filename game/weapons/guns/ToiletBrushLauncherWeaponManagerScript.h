#pragma once
// The toilet-brush launcher: a shot loads a brush into the muzzle, the next held event fires it.
// Each reload decides whether the next clip is dirty, shown in the launcher once the pump stroke
// time has passed.
#include <string>
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class Renderer;
}

namespace game {

class ToiletBrushLauncherWeaponManagerScript : public GunWeaponManager {
    BRAKKEL_COMPONENT(ToiletBrushLauncherWeaponManagerScript, GunWeaponManager)
public:
    engine::Ref<WeaponScript> heldBrush;
    ClipRef launchSound;
    engine::Ref<engine::GameObject> launcherImage;
    std::string loadedImageName;
    std::string firedImageName;
    engine::Ref<engine::Renderer> cleanBrushShown;
    engine::Ref<engine::Renderer> dirtyBrushShown;
    float dirtyChance = 0.3f;
    bool nextDirty = false;

    static void Reflect(engine::TypeBuilder<ToiletBrushLauncherWeaponManagerScript>& type);

    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    engine::Coroutine switchImageEnum();

private:
    void FireHeldBrush(const engine::Vector3& current);
};

}  // namespace game

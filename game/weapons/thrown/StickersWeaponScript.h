#pragma once
// A sticker: tapped onto a boss part it sticks to it, hurts it and makes a small blast a moment
// later; tapped anywhere else it just lies on the stage. A normal sticker shows one of the first
// few pictures, an upgraded one any of them.
#include "engine/core/Coroutine.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class StickersWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(StickersWeaponScript, WeaponScript)
public:
    float explodeDelay = 0.1f;
    int normalSkinCount = 3;

    static void Reflect(engine::TypeBuilder<StickersWeaponScript>& type);

    void SetAlternateImage() override;
    using WeaponScript::InitWeaponScript;
    void InitWeaponScript(engine::GameObject* touched, const engine::Vector3& point, WeaponLevel level) override;
    virtual engine::Coroutine DoDelayedExplosion();
};

}  // namespace game

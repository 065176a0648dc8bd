#pragma once
// The foam-dart gun: a dart picture on the gun fades in and out shot by shot, the barrel piece
// sits lower while the gun fires, and a loading sound plays as a reload starts.
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class NerfGunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(NerfGunWeaponManager, GunWeaponManager)
public:
    engine::Ref<engine::GameObject> dartSprite;
    engine::Ref<engine::Transform> barrelTransform;
    ClipRef loadSound;
    bool dartFading = false;
    bool dartSpriteShown = false;
    float dartFadeTime = 0.3f;
    float dartFadeTimer = 0.0f;
    float barrelBob = 0.01f;
    engine::Vector3 barrelRest;
    bool barrelFound = false;
    bool loadSoundPending = false;

    static void Reflect(engine::TypeBuilder<NerfGunWeaponManager>& type);

    void Start() override;
    void Update() override;
    void WeaponManagerAction(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current,
                             TouchType type) override;
    void ReloadGun() override;
};

}  // namespace game

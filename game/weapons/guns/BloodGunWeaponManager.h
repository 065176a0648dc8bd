#pragma once
// The blood gun: a squirt gun with a blood tank whose level drops with every shot, a charge that
// weakens the squirt when the clip is nearly empty, an occasional extra droplet, and a reload
// shown as the tank blinking before it is full again.
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace game {

class BloodGunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(BloodGunWeaponManager, GunWeaponManager)
public:
    engine::Ref<engine::GameObject> bloodTank;
    engine::Ref<engine::GameObject> dropletPrefab;
    engine::ResourceRef<engine::AudioClip> blinkOutSound;
    engine::ResourceRef<engine::AudioClip> blinkInSound;
    engine::Ref<engine::GameObject> muzzleFlash4by3;
    float blinkTimer = 0.0f;
    bool tankHidden = false;
    bool blinkStarted = false;
    bool isBlinking = false;
    int blinkCount = 4;
    int blinkCounter = 0;
    float blinkDelayTimer = 0.0f;
    float blinkDelay = 1.0f;
    float particleSpeed = 10.0f;
    float dropletChance = 0.02f;
    float charge = 1.0f;
    float tankStep = 0.0f;
    engine::Vector3 tankScale{1.0f, 1.0f, 1.0f};
    float lowChargeFraction = 0.3f;

    static void Reflect(engine::TypeBuilder<BloodGunWeaponManager>& type);

    void Start() override;
    void Update() override;
    void ReloadGun() override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    void LaunchWeapon(WeaponScript* projectile, const engine::Vector3& direction, float force,
                      bool fixedForce) override;
    /// One shot for a caller outside the touch path: the clip is filled first.
    WeaponScript* PublicCreateWeapon(engine::GameObject* touched, const engine::Vector3& from,
                                     const engine::Vector3& to, float force, TouchType type);

    /// The strength of a squirt that leaves LEFT rounds of a clip of CLIP.
    float ChargeFor(int left, int clip) const;

private:
    void Blink();
    void TuneSquirt(engine::GameObject& effect) const;
};

}  // namespace game

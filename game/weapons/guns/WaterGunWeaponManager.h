#pragma once
// The water gun: a stream of droplets whose strength fades as the clip runs low, a pump handle
// that strokes while it reloads and, in the rated edition, now and then a special clip whose
// droplets stain the boss and tint him until the hits stop. Stage props fire it through
// PublicCreateWeapon, which never empties the clip.
#include "engine/base/Color.h"
#include "engine/core/Coroutine.h"
#include "game/weapons/guns/GunWeaponManager.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class BossScript;

class WaterGunWeaponManager : public GunWeaponManager {
    BRAKKEL_COMPONENT(WaterGunWeaponManager, GunWeaponManager)
public:
    /// The stream's child whose particles get smaller on the upgraded gun.
    static constexpr std::string_view kStreamChildName = "Spray";
    static constexpr float kTintHold = 3.0f;

    engine::Ref<engine::GameObject> pumpHandle;
    engine::Ref<engine::SpriteRenderer> tankSprite;
    engine::Ref<engine::GameObject> specialMuzzlePrefab;
    ClipRef pumpUpSound;
    ClipRef pumpDownSound;
    engine::Ref<engine::GameObject> tabletStreamPrefab;
    float strokeTimer = 0.0f;
    bool handleUp = false;
    bool strokeRunning = false;
    bool pumping = false;
    int strokesPerReload = 3;
    int strokesDone = 0;
    float pumpDelayTimer = 0.0f;
    /// Pause at the start of a reload before the first stroke (seconds).
    float strokeDelay = 1.0f;
    float streamSpeed = 10.0f;
    float streamStrength = 1.0f;
    float weakStreamFraction = 0.3f;
    bool specialClip = false;
    bool bossRecoloured = false;
    float lastSpecialHitTime = 0.0f;
    engine::Color normalBossColour{1.0f, 1.0f, 1.0f, 1.0f};
    bool firstReload = true;
    float specialChance = 0.5f;

    static void Reflect(engine::TypeBuilder<WaterGunWeaponManager>& type);

    void OnDestroy() override;
    void LaunchWeapon(WeaponScript* droplet, const engine::Vector3& direction, float force, bool fixedForce) override;
    WeaponScript* CreateWeapon(engine::GameObject* touched, const engine::Vector3& from, const engine::Vector3& to,
                               float force, TouchType type) override;
    void Update() override;
    void ReloadGun() override;

    /// One shot for a caller outside the weapon system: the clip is filled first, so it never
    /// empties and never reloads. The droplet, or null when none was made.
    WeaponScript* PublicCreateWeapon(engine::GameObject* touched, const engine::Vector3& from,
                                     const engine::Vector3& to, float force, TouchType type);
    engine::Coroutine ChangeColorBack();
    void changeColorBack();
    /// Fades the whole boss to TINT and starts giving his colour back once the hits stop.
    void TintBoss(BossScript& boss, const engine::Color& tint);
    void updateHitTimeStamp();
    bool colorHasChanged() const { return bossRecoloured; }

    /// The strength of a shot that leaves LEFT of CLIP rounds.
    float StrengthFor(int left, int clip) const;

private:
    void SetRecoloured(bool value);
    void GiveColourBack(BossScript& boss);

    engine::CoroutineHandle tintFade_;
};

}  // namespace game

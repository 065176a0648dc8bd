#pragma once
// The scythe: a hero sword whose spin is short, which darkens the screen while it is held and
// makes the boss cry when picked up; a knock-out by the spinning scythe buries the boss in the
// rated edition, taking its head, body, right hand and left foot.
#include "engine/audio/AudioClip.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/handheld/HeroSwordWeaponScript.h"

namespace game {

class ScytheSwordWeaponScript : public HeroSwordWeaponScript {
    BRAKKEL_COMPONENT(ScytheSwordWeaponScript, HeroSwordWeaponScript)
public:
    static constexpr int kScytheSpinSteps = 3;
    static constexpr float kScytheSpinTorque = 600.0f;
    /// The screen's darkness while the scythe is held.
    static constexpr float kDarkness = 0.7f;

    engine::ResourceRef<engine::AudioClip> grabSound;
    float scytheSpinTime = 0.5f;

    static void Reflect(engine::TypeBuilder<ScytheSwordWeaponScript>& type);

    void Start() override;
    void OnDestroy() override;
    void OnDragBegin() override;
    void OnDragMoved() override;
    void OnDragEnd() override;
    void DoSpinAttackScythe();
    engine::Coroutine spinAttackEnumScythe(float length);
    void scytheDeathHandler(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
};

}  // namespace game

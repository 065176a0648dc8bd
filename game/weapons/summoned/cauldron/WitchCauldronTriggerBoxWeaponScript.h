#pragma once
// The brew in the witch's cauldron: a boss part entering it splashes (at most every half second,
// and only when the prefab allows it); a part kept in it burns once per hit cool-down.
#include "engine/core/TypeRegistry.h"
#include "game/play/PassThroughWeaponScript.h"

namespace game {

class WitchCauldronTriggerBoxWeaponScript : public PassThroughWeaponScript {
    BRAKKEL_COMPONENT(WitchCauldronTriggerBoxWeaponScript, PassThroughWeaponScript)
public:
    static constexpr float kEnterEffectPause = 0.5f;

    Clips startSounds;
    engine::ResourceRef<engine::AudioClip> startSound;
    bool enterEffectReady = false;

    static void Reflect(engine::TypeBuilder<WitchCauldronTriggerBoxWeaponScript>& type);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    engine::Coroutine DelayNextAttack();
};

}  // namespace game

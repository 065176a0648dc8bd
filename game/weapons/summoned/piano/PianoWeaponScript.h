#pragma once
// A dropped piano: it crushes the boss parts its damage child sweeps through until it lands on the
// floor, where it blasts, shakes the view and goes harmless; when its time is up (or a newer piano
// takes its place) it hops aside and falls through the floor.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"

namespace game {

class PianoWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(PianoWeaponScript, WeaponScript)
public:
    static constexpr float kLeaveTime = 1.5f;

    engine::Ref<engine::GameObject> landingEffectPrefab;
    engine::Ref<engine::GameObject> damageTrigger;
    engine::ResourceRef<engine::AudioClip> defaultLookLandingSound;
    /// The sprite of the other look half the pianos take.
    std::string alternateLookSprite;
    bool hasLanded = false;
    bool hasDefaultLook = true;

    static void Reflect(engine::TypeBuilder<PianoWeaponScript>& type);

    bool IsLeaving() const { return leaving_; }

    void Start() override;
    void DestroyWeapon() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    engine::Coroutine SelfDestruct();

private:
    bool leaving_ = false;
};

}  // namespace game

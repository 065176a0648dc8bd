#pragma once
// The auger: a hand drill that hurts like a held weapon on every moment of contact, but only
// while it is held; its bit shows spinning as two sprites fading into each other.
#include "game/weapons/handheld/PointTowardsBossActionMeleeWeapon.h"

namespace game {

class AugerWeaponScript : public PointTowardsBossActionMeleeWeapon {
    BRAKKEL_COMPONENT(AugerWeaponScript, PointTowardsBossActionMeleeWeapon)
public:
    engine::Ref<engine::GameObject> drillBitA;
    engine::Ref<engine::GameObject> drillBitB;
    float bitSwapTime = 0.2f;
    bool showsSecondBit = false;
    bool isSwappingBits = false;
    float bitSwapTimer = 0.0f;

    static void Reflect(engine::TypeBuilder<AugerWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnDragBegin() override;
    void OnDragEnd() override;
    void OnCollisionStay(const engine::Collision& contact) override;
    engine::Coroutine RotateDrillBit();

private:
    void CrossFade();
};

}  // namespace game

#pragma once
// A reward pickup lying on the stage (coin, diamond, heart, experience): a touch close enough
// collects it; it then flies to the coin counter, fades and pays its value. Untouched, it
// expires after its time (destroyed unpaid, or collected when destroyOnExpire is clear).
#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"

namespace game {

class StageDropItemScript : public engine::Behaviour {
    BRAKKEL_COMPONENT(StageDropItemScript, engine::Behaviour)
public:
    static constexpr int kCoin = 1, kDiamond = 2, kWeaponPart = 3, kHeart = 4, kExperience = 5;

    engine::ResourceRef<engine::AudioClip> collectSound;
    float collectRadiusSqr = 0.45f;
    int itemType = kCoin;
    float expireTime = 30.0f;
    bool destroyOnExpire = true;
    float amount = 1.0f;
    bool isCollected = false;
    /// Flight and fade time to the counter, and the wait before payment.
    inline static float collectTime = 0.5f;

    static void Reflect(engine::TypeBuilder<StageDropItemScript>& type);

    void Start() override;
    /// A touch began at this world point.
    void TouchBegan(const engine::Vector3& world);
    /// Collects at once (the ring's eviction).
    void CollectNow() { CollectItem(); }
    void Selected();
    engine::Coroutine StartAutoCollectSoon(float delay);

    // --- virtual operations, in slot order ----------------------------------------------------
    virtual engine::Coroutine DestroyAndRewardSoon();
    virtual engine::Coroutine CollectSoon();
    virtual void CollectItem();

    /// Pays amount by kind (hearts in whole numbers) through the play services.
    void Pay() const;
};

}  // namespace game

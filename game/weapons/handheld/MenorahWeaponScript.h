#pragma once
// The candle holder: swung like the crowbar (with its push train). Picked up, its middle flame
// lights; every hit lights the next of eight candles, and every flame burns the boss parts it
// touches (at most once per flameDamageInterval). Let go, the flames go out one by one from the
// last candle; at the end of its life it floats up to the roof and is gone.
#include <array>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/ResourceRef.h"
#include "game/weapons/handheld/CrowbarMeleeWeaponScript.h"

namespace game {

class MenorahWeaponScript : public CrowbarMeleeWeaponScript {
    BRAKKEL_COMPONENT(MenorahWeaponScript, CrowbarMeleeWeaponScript)
public:
    static constexpr int kCandleCount = 8;
    /// Seconds in the flames that complete the burning objective.
    static constexpr float kObjectiveBurnTime = 10.0f;
    static constexpr int kBurnObjective = 58;

    engine::Ref<engine::GameObject> flameHitEffect;
    engine::ResourceRef<engine::AudioClip> flameSound;
    std::array<float, 2> flameDamageInterval{1.0f, 1.0f};
    engine::Ref<engine::GameObject> candleFlame1, candleFlame2, candleFlame3, candleFlame4, candleFlame5,
        candleFlame6, candleFlame7, candleFlame8;
    engine::Ref<engine::GameObject> centreFlame;
    engine::ResourceRef<engine::AudioClip> riseSound;
    float burnTime = 0.0f;
    float lastFlameTime = 0.0f;
    float flameDamageTimer = 0.0f;
    bool isHeld = false;
    int litCandles = 0;
    /// Set by the first DestroyWeapon: the rise to the roof runs once, however often it is asked for.
    bool isRising = false;

    static void Reflect(engine::TypeBuilder<MenorahWeaponScript>& type);

    void Start() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void FlameTriggerHelper(engine::Collider& other);
    void OnDragBegin() override;
    void OnDragEnd() override;
    void DestroyWeapon() override;

    engine::Coroutine riseToTheSky();
    engine::Coroutine switchOffFlame();

    /// The flame of candle N (1 to 8); null otherwise.
    engine::GameObject* CandleFlame(int n) const;

private:
    /// Lights a flame and makes it burn for this candle holder (once, however often it is lit).
    void Light(engine::GameObject* flame);
    void Listen(engine::GameObject& flame);
};

}  // namespace game

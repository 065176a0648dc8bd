#pragma once
// The smash hammer: it follows the finger swinging from side to side on its own; its hits throw
// hard sideways. The blow that knocks the boss out stiffens the rag doll and flies it: on the
// outdoor stages up into the sky and down again, elsewhere spinning at the screen until it
// cracks, then back down.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/BossLaunchFlight.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

class BodyPart;

class SmashHammerWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(SmashHammerWeaponScript, SlashWeaponScript)
public:
    /// The flight's one blow on its way up.
    static constexpr float kFlightDamage = BossLaunchFlight::kSkyHitDamage;
    static constexpr float kFlightCoins = BossLaunchFlight::kSkyHitCoins;
    static constexpr int kFlightWound = BossLaunchFlight::kSkyHitWound;

    engine::ResourceRef<engine::AudioClip> swingSound;
    engine::Ref<engine::GameObject> flightTrailPrefab;
    engine::ResourceRef<engine::AudioClip> flightSound;
    engine::ResourceRef<engine::AudioClip> landingSound;
    engine::ResourceRef<engine::AudioClip> crashSound;
    engine::Ref<engine::GameObject> crackPrefab;
    std::vector<int> outdoorStages{10, 0, 4};
    engine::Ref<engine::GameObject> landingEffectPrefab;
    float swingTime = 1.0f;
    float swingAngle = 75.0f;
    float swingTimer = -1.0f;
    bool swingingUp = false;

    static void Reflect(engine::TypeBuilder<SmashHammerWeaponScript>& type);

    void Update() override;
    void DoSlash(engine::GameObject* touched, const engine::Vector3& start, const engine::Vector3& current) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroy() override;
    bool isOutdoors() const;
    bool IsFlying() const { return flight_.IsFlying(); }

    engine::Coroutine WaitAndMakeBossFly();
    engine::Coroutine WaitAndMakeBossFlyForward();

protected:
    engine::Vector3 ThrowVelocity(const engine::Vector3& velocity) const override;

private:
    /// The knock-out blow: true when it started a flight.
    bool TrySmash(engine::Collider& other);
    BossLaunchFlight::Look FlightLook() const;

    engine::Ref<BossScript> flown_;
    BossLaunchFlight flight_;
};

}  // namespace game

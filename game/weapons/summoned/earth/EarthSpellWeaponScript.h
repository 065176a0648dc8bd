#pragma once
// The earth spell's rock fist: it starts below the floor up to a unit beside the touch, leans
// toward the touch and punches up to just above the floor, hitting the boss parts it meets on the
// way up, then sinks back. A blow that would knock the boss out launches him instead: up into the
// sky outdoors, at the screen indoors.
#include <array>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/play/WeaponScript.h"
#include "game/weapons/BossLaunchFlight.h"

namespace game {

class EarthSpellWeaponScript : public WeaponScript {
    BRAKKEL_COMPONENT(EarthSpellWeaponScript, WeaponScript)
public:
    /// Seconds a normal hit keeps the fist from hitting again.
    static constexpr float kRehitDelay = 0.02f;

    engine::Ref<engine::GameObject> floorObject;
    engine::Ref<engine::GameObject> exitEffectPrefab;
    engine::Ref<engine::GameObject> topEffectPrefab;
    engine::Ref<engine::GameObject> flightTrailPrefab;
    engine::ResourceRef<engine::AudioClip> flightSound;
    engine::ResourceRef<engine::AudioClip> skyStarSound;
    engine::Ref<engine::GameObject> skyStarPrefab;
    engine::ResourceRef<engine::AudioClip> screenHitSound;
    engine::Ref<engine::GameObject> screenCrackPrefab;
    std::vector<int> outdoorStages{10, 0, 4};
    engine::Vector3 punchTarget;
    float spawnDepth = 1.0f;
    float targetLift = 0.8f;
    float spawnSpread = 2.0f;
    float riseTime = 0.2f;
    float holdTime = 0.1f;
    float sinkTime = 0.5f;

    static void Reflect(engine::TypeBuilder<EarthSpellWeaponScript>& type);

    bool isOutdoors() const;
    bool IsLaunching() const { return flight_.IsFlying(); }
    /// The knock-out rule: a blow of DAMAGE launches BOSS when it takes all his hit points and he
    /// is up and not busy with something else.
    static bool IsKnockOutBlow(float damage, const BossScript& boss);

    void InitWeaponScript(const engine::Vector3& point, int level) override;
    void SetAlternateImage() override;
    void OnCollisionEnter(const engine::Collision& contact) override;
    void OnDestroy() override;

    void doPunch();
    engine::Vector3 exitGroundPoint(const engine::Vector3& from, const engine::Vector3& to) const;

    engine::Coroutine punchEnum(float rise, float hold, float sink);
    engine::Coroutine resetHasCollided(float seconds);
    engine::Coroutine WaitAndMakeBossFly();
    engine::Coroutine WaitAndMakeBossFlyForward();

private:
    float FloorTop() const;
    BossLaunchFlight::Look FlightLook() const;

    engine::Ref<BossScript> launched_;
    BossLaunchFlight flight_;
};

}  // namespace game

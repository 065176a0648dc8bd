#pragma once
// The smash hammer: it follows the finger swinging from side to side on its own; its hits throw
// hard sideways. The blow that knocks the boss out stiffens the rag doll and flies it: on the
// outdoor stages up into the sky and down again, elsewhere spinning at the screen until it
// cracks, then back down.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/weapons/handheld/SlashWeaponScript.h"

namespace game {

class BodyPart;

class SmashHammerWeaponScript : public SlashWeaponScript {
    BRAKKEL_COMPONENT(SmashHammerWeaponScript, SlashWeaponScript)
public:
    /// The flight's one blow on its way up.
    static constexpr float kFlightDamage = 5.0f;
    static constexpr float kFlightCoins = 15.0f;
    static constexpr int kFlightWound = 6;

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
    bool IsFlying() const { return flying_; }

    engine::Coroutine WaitAndMakeBossFly();
    engine::Coroutine WaitAndMakeBossFlyForward();

protected:
    engine::Vector3 ThrowVelocity(const engine::Vector3& velocity) const override;

private:
    /// The knock-out blow: true when it started a flight.
    bool TrySmash(engine::Collider& other);
    /// The boss's six parts, those that exist.
    std::vector<BodyPart*> Parts() const;
    /// Stiffens the boss into one piece around its body; false without a boss to fly.
    bool PrepareFlight();
    void RestoreBoss();
    /// COUNT turns by EULER, each a tween of STEP seconds followed by a wait as long.
    engine::Coroutine Spin(engine::Vector3 euler, float step, int count, bool wobble);
    void MoveBody(const engine::Vector3& to, float scale, float seconds);

    engine::Ref<BossScript> flown_;
    bool flying_ = false;
};

}  // namespace game

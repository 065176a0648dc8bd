#pragma once
// The flight a knock-out blow sends the boss on (the smash hammer's and the earth spell's): the
// rag doll is stiffened into one piece around its body, then either spun up into the sky until it
// twinkles out and comes back whole (outdoors), or spun at the screen until it cracks it and slides
// back down (indoors). Whatever ends a flight, Restore gives the boss back his loose, solid, idle
// rig; it is safe to call any number of times.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Vector3.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/resources/ResourceRef.h"
#include "game/state/WeaponID.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class BodyPart;
class BossScript;

class BossLaunchFlight {
public:
    /// The sky flight's one blow on its way up.
    static constexpr float kSkyHitDamage = 5.0f;
    static constexpr float kSkyHitCoins = 15.0f;
    static constexpr int kSkyHitWound = 6;

    struct Look {
        engine::Ref<engine::GameObject> trailPrefab;
        engine::ResourceRef<engine::AudioClip> flightSound;
        /// Shown where the boss twinkles out at the top of a sky flight, with its sound.
        engine::Ref<engine::GameObject> skyEndPrefab;
        engine::ResourceRef<engine::AudioClip> skyEndSound;
        /// Seconds the boss stays away after twinkling out.
        float skyAwayTime = 2.0f;
        engine::Ref<engine::GameObject> crackPrefab;
        engine::ResourceRef<engine::AudioClip> screenHitSound;
        /// Credited with the sky flight's blow.
        WeaponID skyHitWeapon = WeaponID::NoWeapon;
        /// Put the head's first accessory back where it sat before a screen flight.
        bool keepAccessory = false;
    };

    bool IsFlying() const { return flying_; }
    BossScript* Flown() const;

    /// Takes BOSS for a flight and stiffens him; OWN (the weapon's collider) is off meanwhile.
    /// False, with nothing changed, without a boss with a body.
    bool Begin(BossScript* boss, engine::Collider* own, const Look& look);
    /// Up into the sky and back (about 4.2 s), then Restore.
    engine::Coroutine Sky(Look look);
    /// At the screen and back down (about 3.1 s), then Restore.
    engine::Coroutine Room(Look look);
    void Restore();

private:
    std::vector<BodyPart*> Parts() const;
    bool Lost() const;
    engine::Coroutine Spin(engine::Vector3 euler, float step, int count, bool wobble);
    void MoveBody(const engine::Vector3& to, float scale, float seconds);

    engine::Ref<BossScript> flown_;
    engine::Ref<engine::Collider> own_;
    engine::Ref<engine::GameObject> accessory_;
    engine::Vector3 accessoryAt_;
    bool flying_ = false;
};

}  // namespace game

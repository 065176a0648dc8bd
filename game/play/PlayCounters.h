#pragma once
// What one run of the game achieved, for the run report and the end-to-end checks: damage the
// player's weapons dealt (also by weapon), coins earned, pickups dropped, collected, expired and
// lost out of the room, knock-outs, how far the boss's joints stretched, plus what the loaded
// save held when the run began. The weapon damage path and the pickups report to it through the
// static Record* calls (no effect without a live counter); coins and knock-outs come from the
// game model's and the boss's events once the saved game has loaded; the room and the joints are
// watched every fixed step.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/boss/RigGapMeter.h"
#include "game/state/BossID.h"
#include "game/state/WeaponID.h"

namespace game {

class BodyPart;
class BossScript;
class StageDropItemScript;

class PlayCounters : public engine::Behaviour {
    BRAKKEL_COMPONENT(PlayCounters, engine::Behaviour)
public:
    /// The live counter (the newest one awake), or null.
    inline static engine::Ref<PlayCounters> instance;

    /// What the save held when the game finished loading (valid once `loaded`).
    struct Snapshot {
        int saveCount = 0;
        float coins = 0.0f;
        int knockOuts = 0;
    /// Frames in a row, up to the latest, in which the screen has been darkened.
    int screenDarkFrames = 0;
    };
    bool loaded = false;
    Snapshot atLoad;

    /// Damage of weapon hits on a boss that was not knocked out.
    float damageDealt = 0.0f;
    /// The same damage, and the coins those hits paid, by the weapon's WeaponID name.
    std::map<std::string, float> damageByWeapon;
    std::map<std::string, float> coinsByWeapon;
    /// Each weapon hit: its real time (seconds since the start, as the sound's clock) and weapon.
    struct Hit {
        double time = 0.0;
        std::string weapon;
    };
    std::vector<Hit> hits;
    /// The frame of each weapon's first hit, by the same name (for pictures of it at work).
    std::map<std::string, int> firstHitFrames;
    /// Coins credited since loading (spending not subtracted).
    float coinsEarned = 0.0f;
    /// Pickups collected and paid, of any kind.
    int pickupsCollected = 0;
    /// Pickups thrown into the room by drops.
    int pickupsDropped = 0;
    /// Pickups that lay untouched until their time ran out.
    int pickupsExpired = 0;
    /// Pickups seen outside the room's walls, floor and roof (each counted once).
    int pickupsLeftRoom = 0;
    int knockOuts = 0;
    /// Frames in a row, up to the latest, in which the screen has been darkened.
    int screenDarkFrames = 0;
    /// The worst stretch of the current boss's joints, in boss heights.
    RigGapMeter rigGaps;

    static void Reflect(engine::TypeBuilder<PlayCounters>&) {}

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    /// A weapon is about to hit BOSS for DAMAGE (before AttackBoss, which ignores a knocked-out
    /// boss; so does this). WEAPON and COINS feed the per-weapon figures.
    static void RecordHit(const BossScript& boss, float damage, WeaponID weapon = WeaponID::NoWeapon, float coins = 0.0f);
    /// A pickup of this kind was collected and paid.
    static void RecordPickup(int itemType, float amount);
    /// A drop threw a pickup into the room.
    static void RecordDrop();
    /// A pickup expired untouched.
    static void RecordExpired();

private:
    void AttachWhenLoaded();
    void CoinsChanged(float change);
    void BossKnockedOut(bool dramatic, BossID boss, WeaponID weapon, engine::Ref<BodyPart> part);
    void WatchPickups();
    void WatchDarkening();

    std::vector<engine::Ref<StageDropItemScript>> outOfRoom_;
};

}  // namespace game

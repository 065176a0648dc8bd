#pragma once
// What the boss needs from its neighbours (the game model and player profile, the tuned
// settings, the play scene, the HUD, the narrator, the advertising and camera services), behind
// one replaceable interface. The defaults do nothing and answer like a fresh game with no scene
// around the boss; the play scene and the game model install their own implementation with
// SetCurrent when they start, and tests install a recording fake.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Vector3.h"
#include "game/state/BossID.h"
#include "game/state/BossTextID.h"
#include "game/state/IncomeType.h"
#include "game/state/Sound.h"

namespace game {

class BossScript;

class BossServices {
public:
    /// Server-tuned values the boss reads (defaults as shipped).
    struct Tuning {
        float bossIdleTime = 5.0f;          ///< seconds between idle actions
        float bossMaxHP = 200.0f;           ///< hit points of a new boss
        float dramaticKillChance = 0.03f;   ///< chance of a dramatic knock-out, 0..1
        float dramaticKnockOutCoins = 15.0f;
        float deathSoundChance = 0.3f;      ///< chance of the knock-out cry
        float knockOutCoins = 8.0f;         ///< coin pickups dropped at a plain knock-out
        float crownDiamondsOnGround = 10.0f;
        float crownCoinsOnGround = 10.0f;
    };

    virtual ~BossServices() = default;

    /// The implementation in use (never null: the do-nothing default until one is installed).
    static BossServices& Current();
    /// Installs services (null restores the default). The caller keeps ownership and must
    /// uninstall before it dies.
    static void SetCurrent(BossServices* services);

    // --- tuned settings and player profile --------------------------------------------------
    virtual const Tuning& tuning() const;
    /// Player level (1 for a new game).
    virtual int PlayerLevel() const { return 1; }
    /// The profile's low-healing flag: hits hurt less, healing is slow.
    virtual bool IsLowHealingRate() const { return false; }
    /// Knock-outs of this boss so far.
    virtual int BossDieCount(BossID) const { return 0; }
    /// The boss the player chose last (spawned when no boss stands).
    virtual BossID LastSelectedBoss() const { return BossID::Principal; }

    // --- economy and objectives -------------------------------------------------------------
    /// Coins earned by a weapon hit (before the earn rate and multiplier).
    virtual void AddCoinsViaWeapon(float coins) { (void)coins; }
    virtual void AddCoins(float amount, float onGround, IncomeType type) { (void)amount, (void)onGround, (void)type; }
    virtual void AddDiamonds(float amount, float onGround, IncomeType type) { (void)amount, (void)onGround, (void)type; }
    virtual void AddXP(int amount) { (void)amount; }
    /// Objective state (2 while it is showing); 0 when unknown.
    virtual int ObjectiveState(int objective) const { (void)objective; return 0; }
    virtual void CompleteObjective(int objective) { (void)objective; }
    /// Knock-out reported to the offer-wall service.
    virtual void ReportKnockOutAction() {}

    // --- play scene -------------------------------------------------------------------------
    /// The roster's current boss, or null; by default the first boss in the active scene.
    virtual BossScript* CurrentBoss() const;
    /// Drops the whole part of amount as coin pickups near the boss (nothing below 1).
    virtual void DropCoinsOnGround(float amount) { (void)amount; }
    /// Replaces the current boss by a new boss of id at point.
    virtual void SwitchBoss(BossID id, const engine::Vector3& point) { (void)id, (void)point; }
    /// The roster resets its bosses without refilling hit points.
    virtual void ResetBossFromBeingTooFar() {}
    /// A full-screen panel (world map, chest game) covers the scene.
    virtual bool IsPlaySceneCovered() const { return false; }
    /// Where the current stage puts its boss.
    virtual engine::Vector3 BossSpawnPoint() const { return {0.0f, 0.0f, -0.5f}; }
    /// A stage is being loaded.
    virtual bool IsStageLoading() const { return false; }
    /// A game sound at a world position, volume 0..1 before the game volume.
    virtual void PlaySound(Sound sound, const engine::Vector3& position, float volume) {
        (void)sound, (void)position, (void)volume;
    }
    /// Shows the camera's border image (empty name: none).
    virtual void SetBorderImage(std::string_view name) { (void)name; }

    // --- interface --------------------------------------------------------------------------
    /// The HUD's bonus kill counter, or nothing when there is no HUD.
    virtual std::optional<int> HudKillCounter() const { return std::nullopt; }
    /// The narrator offers the revive tutorial.
    virtual void OfferReviveTutorial() {}
    /// A random line of the boss line group in the current language ("" when none).
    virtual std::string RandomBossText(BossTextID group) const { (void)group; return {}; }
    /// Line INDEX of the group in the current language ("" when none).
    virtual std::string BossText(BossTextID group, int index) const { (void)group, (void)index; return {}; }
};

}  // namespace game

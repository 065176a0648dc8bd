#pragma once
// What the play scene asks of the game state (currencies, stage values, objectives, the boss
// and weapon catalogues, gore switches), behind one replaceable interface. The default answers
// through GameModel::instance when there is one and otherwise like a fresh game; tests install
// a recording fake with SetCurrent.
#include <optional>
#include <span>
#include <vector>
#include "engine/base/Vector2.h"
#include "engine/core/Event.h"
#include "game/state/BossID.h"
#include "game/state/IncomeType.h"
#include "game/state/StageID.h"
#include "game/state/WeaponID.h"
#include "game/state/WeaponPartID.h"

namespace game {

class PlayServices {
public:
    virtual ~PlayServices() = default;
    /// The implementation in use (never null).
    static PlayServices& Current();
    /// Installs services (null restores the default); the caller keeps ownership.
    static void SetCurrent(PlayServices* services);

    // --- currencies (pickups pay through these) ---------------------------------------------
    virtual void AddCoins(float amount, IncomeType type);
    virtual void AddDiamonds(float amount, IncomeType type);
    virtual void AddHearts(int amount, IncomeType type);
    virtual void AddXP(float amount);
    virtual void SpendCoins(float amount);
    /// World x, y of the interface's coin counter in the play scene.
    virtual engine::Vector2 MenuCoinPosition() const { return {0.8f, 0.85f}; }

    // --- stages, objectives and bosses -------------------------------------------------------
    virtual int GetStageSavedVar(StageID stage, int slot) const;
    virtual void SetStageSavedVar(StageID stage, int slot, int value);
    virtual void UnlockObjectives(std::span<const int> objectives);
    /// Unlocks one objective when it is still locked.
    virtual void UnlockObjectiveIfLocked(int objective);
    /// Completes one objective when it is showing.
    virtual void CompleteObjectiveIfShowing(int objective);
    /// Bosses in id order with the stage each belongs to (the faces the player makes belong to
    /// no stage and are left out).
    struct BossHome {
        BossID boss;
        StageID stage;
    };
    virtual std::vector<BossHome> BossCatalogue() const;
    virtual void UnlockBoss(BossID boss);
    virtual BossID LastSelectedBoss() const;
    virtual void SetLastSelection(StageID stage);

    // --- weapons ------------------------------------------------------------------------------
    /// The weapon's level (-3 locked, 0 normal, 1 upgraded), or none without a catalogue record.
    virtual std::optional<int> WeaponLevel(WeaponID weapon) const;
    /// The weapon record's level-changed event (raised with the new level), or null without a
    /// record.
    virtual engine::Event<int>* WeaponLevelChanged(WeaponID weapon);

    // --- weapon parts -----------------------------------------------------------------------
    /// A part for a pickup that carries none (NoPart when none can be drawn).
    virtual WeaponPartID PickBossDroppedWeaponPart();
    /// Gives the player one part.
    virtual void AddWeaponPart(WeaponPartID part);

    // --- gore switches and layout ------------------------------------------------------------
    /// The server's no-blood switch.
    virtual bool NoBloodOnServer() const;
    virtual bool BelowLevelToHaveBlood() const { return false; }
    /// The stage layout kind (0 normal, 1 wide, 2 4:3).
    virtual int StageLayoutKind() const;

    /// Blood is off: the server switch or the player's level says so.
    bool IsNoBlood() const { return NoBloodOnServer() || BelowLevelToHaveBlood(); }
};

}  // namespace game

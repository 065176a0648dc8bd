#pragma once
// The player's profile: currencies, experience and level, the coin multiplier, chest tokens,
// timer marks, last selections and play statistics. Built from the save record at start-up and
// copied back into it by every save.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"
#include "engine/core/Event.h"
#include "game/state/BossID.h"
#include "game/state/ProfileFields.h"
#include "game/state/RankInfo.h"

namespace game {

class SaveFile;
class ServerVars;

class PlayerInfo {
public:
    static constexpr int maxLevel = 60;

    /// (xp, rank title, levelled up, rank changed); raised by AddXP when someone listens.
    inline static engine::Event<float, std::string, bool, bool> UpdateXPDelegate;
    /// (multiplier, whole-percent bonus); raised by RecalculateMultipier when someone listens.
    inline static engine::Event<double, int> UpdateMultiplierDelegate;

    /// Copies every saved field from RECORD; SERVER (kept, may be null: defaults then) gives the
    /// tuned values the operations read.
    PlayerInfo(const SaveFile& record, const ServerVars* server);

    std::map<int, RankInfo> rankInfoDict;
#define BRAKKEL_PROFILE_MEMBER(type, name) type name{};
    BRAKKEL_PROFILE_FIELDS(BRAKKEL_PROFILE_MEMBER)
#undef BRAKKEL_PROFILE_MEMBER
    double multiplier = 1.0;
    int customBossFaceSize = 0;
    std::string CUSTOM_FACE_PATH;
    std::string CUSTOM_FACE_PATH_UNCROP;

    /// Writes every saved field back into RECORD.
    void WriteTo(SaveFile& record) const;
    void SetServerVars(const ServerVars* server) { server_ = server; }

    // Balances: no checks and no events (GameModel's economy does both).
    void AddCoins(float amount) { coins += amount; }
    void SetCoins(float value) { coins = value; }
    /// Adds AMOUNT; a negative amount with COUNT_AS_SPENT is also reported to SPENT.
    void AddDiamonds(float amount, bool countAsSpent);
    void SetDiamonds(float value) { diamonds = value; }
    void IncrementRevives(int amount) { revives += amount; }
    void DecrementRevives() { revives -= 1; }
    /// Called with the magnitude of diamonds spent through AddDiamonds(-x, true).
    std::function<void(float)> onDiamondsSpent;

    // Experience and rank.
    void AddXP(float amount);
    float GetTotalXPForLevel(int forLevel) const;
    float GetCurrentXPTotal() const { return GetTotalXPForLevel(level); }
    int GetLevelUpReward(int forLevel) const;
    const RankInfo* GetRankInfo(int forLevel) const;
    void SetAllRankInfoByGameModel(std::map<int, RankInfo> ranks) { rankInfoDict = std::move(ranks); }
    std::string GetRankTitle() const { return GetRankTitle(level); }
    std::string GetRankTitle(int forLevel) const;
    std::string GetFullRankTitle() const { return GetFullRankTitle(level); }
    std::string GetFullRankTitle(int forLevel) const;
    /// The photo boss's name as the player reads it: the one given him, or, while he has none
    /// (empty, or the new game's stored name), the default name in the current language.
    std::string ShownCustomBossName() const;
    /// The text id of that default name.
    static constexpr int kDefaultCustomBossNameText = 257;
    /// Called after each level-up (objectives, banner, statistics).
    std::function<void(int)> onLevelUp;

    // Coin multiplier.
    void RecalculateMultipier();
    int GetMultiplierAsInt() const;

    // Knock-outs and drops.
    /// One knock-out of BOSS (an id outside the kill array is logged and ignored).
    void IncrementBossDieCount(BossID boss);
    int GetBossDieCount(BossID boss) const;
    void SetBossDieCount(BossID boss, int count);
    void ResetDropItemCounters();
    /// Kill objectives: called with the knock-out total after each knock-out.
    std::function<void(int)> onKillCounted;

    // Play time.
    void IncrementTotalGameTime(engine::TimeSpan span);

    // Chest game.
    void IncrementPirateTokens(int count);
    /// Takes a token; taking the last one starts the refill timer at NOW unless it runs.
    void DecrementPirateTokens(engine::DateTime now);
    void DecrementFreePirateContinueLeft();

    // Statistics.
    void IncrementWeaponUnlock(bool unique);
    void IncrementWeaponUpgrade(bool unique, float coinsSpent);

private:
    const ServerVars& Server() const;
    const ServerVars* server_ = nullptr;
};

}  // namespace game

/*
 * Keeps the player's live profile between loading and saving: fields are copied in from the save
 * record, changed by small operations and copied back out. Experience gains and weapon upgrades
 * both feed the coin multiplier, which is recalculated whenever one of its inputs changes here.
 * Knock-outs and play time run down the shared drop item countdowns. Outside code learns of
 * changes through optional callbacks and static events, which are checked for a receiver before
 * they are called.
 */
#include "game/state/PlayerInfo.h"

#include <cmath>

#include "engine/base/Log.h"
#include "game/state/GameModel.h"
#include "game/state/SaveFile.h"
#include "game/state/ServerVars.h"
#include "game/toolkit/Localization.h"

namespace game {

// The field list expands to one assignment per saved field, so each listed name must exist in the
// save record as well. The multiplier is not in that list and is worked out last, because it needs
// the loaded level and upgrade count.
PlayerInfo::PlayerInfo(const SaveFile& record, const ServerVars* server) : server_(server) {
#define BRAKKEL_PROFILE_FROM_RECORD(type, name) name = record.name;
    BRAKKEL_PROFILE_FIELDS(BRAKKEL_PROFILE_FROM_RECORD)
#undef BRAKKEL_PROFILE_FROM_RECORD
    RecalculateMultipier();
}

// Mirrors the constructor over the same field list. Members declared outside the list, such as the
// multiplier and the rank table, are not written.
void PlayerInfo::WriteTo(SaveFile& record) const {
#define BRAKKEL_PROFILE_TO_RECORD(type, name) record.name = name;
    BRAKKEL_PROFILE_FIELDS(BRAKKEL_PROFILE_TO_RECORD)
#undef BRAKKEL_PROFILE_TO_RECORD
}

// The tuned values are not owned and must outlive their use here. With none set, one shared
// default-constructed set is returned, so callers need no null check.
const ServerVars& PlayerInfo::Server() const {
    static const ServerVars defaults;
    return server_ != nullptr ? *server_ : defaults;
}

// The balance is already updated when the callback runs. Adding -50 with the flag set lowers the
// balance by 50 and reports 50; without the flag nothing is reported.
void PlayerInfo::AddDiamonds(float amount, bool countAsSpent) {
    diamonds += amount;
    if (countAsSpent && amount < 0.0f && onDiamondsSpent) onDiamondsSpent(-amount);
}

// The pointer leads into the rank table, so it must not be kept across a replacement of that
// table.
const RankInfo* PlayerInfo::GetRankInfo(int forLevel) const {
    const auto it = rankInfoDict.find(forLevel);
    return it != rankInfoDict.end() ? &it->second : nullptr;
}

float PlayerInfo::GetTotalXPForLevel(int forLevel) const {
    const RankInfo* rank = GetRankInfo(forLevel);
    if (rank == nullptr) {
        engine::Log::Error("profile: the rank table has no level " + std::to_string(forLevel));
        return 0.0f;
    }
    return rank->xpNeeded;
}

int PlayerInfo::GetLevelUpReward(int forLevel) const {
    const RankInfo* rank = GetRankInfo(forLevel);
    return rank != nullptr ? rank->rewardDiamonds : 0;
}

namespace {
// The language number is the index into the title list; a list too short for it gives an empty
// title.
std::string TitleIn(const std::vector<std::string>& titles) {
    const auto language = static_cast<std::size_t>(GameModel::language);
    return language < titles.size() ? titles[language] : std::string();
}
}  // namespace

std::string PlayerInfo::GetRankTitle(int forLevel) const {
    const RankInfo* rank = GetRankInfo(forLevel);
    return rank != nullptr ? TitleIn(rank->title) : std::string();
}

std::string PlayerInfo::GetFullRankTitle(int forLevel) const {
    const RankInfo* rank = GetRankInfo(forLevel);
    return rank != nullptr ? TitleIn(rank->fullTitle) : std::string();
}

std::string PlayerInfo::ShownCustomBossName() const {
    // The stored default name counts as no name, so the text shown follows the current language
    // instead of staying as it was saved.
    if (!customBossName.empty() && customBossName != SaveFile::defaultCustomBossName) return customBossName;
    const std::string localized = Localization::HasText(kDefaultCustomBossNameText)
                                      ? Localization::GetLocalizedString(kDefaultCustomBossNameText)
                                      : std::string();
    return localized.empty() ? std::string(SaveFile::defaultCustomBossName) : localized;
}

// Gains at most one level per call and carries the rest over. With 90 held, a need of 100 and a
// gain of 250, the level rises by one and 240 remains; if that also covers the next level, the
// next call takes it.
void PlayerInfo::AddXP(float amount) {
    if (GetRankInfo(level) == nullptr) {
        // Without the level's row the need would read as 0 and every gain would level up.
        engine::Log::Error("profile: no rank row for level " + std::to_string(level) + "; experience kept, no level-up");
        xp += amount;
        return;
    }
    const float need = GetCurrentXPTotal();
    // At the top level the gain is dropped and experience is pinned to the full need. Listeners
    // are still told, but no level-up is reported.
    if (level >= maxLevel) {
        xp = need;
        if (UpdateXPDelegate.HasListeners()) UpdateXPDelegate.Invoke(need, GetFullRankTitle(), false, false);
        return;
    }
    float sum = xp + amount;
    // Read before the level changes, so the event below carries the title held at the start of the
    // call.
    const std::string title = GetRankTitle();
    bool levelledUp = false;
    bool rankChanged = false;
    if (sum >= need) {
        sum -= need;
        level += 1;
        levelledUp = true;
        RecalculateMultipier();
        // True up to level 7 and cleared on reaching level 8.
        isLowHealingRate = level <= 7;
        rankChanged = GetRankTitle(level) != GetRankTitle(level - 1);
        // An exact match is enough because the level rises by one at a time here and cannot jump
        // past the prompt level.
        if (level == Server().ratePromptLevel) showRatePrompt = true;
        // The callback sees the new level and multiplier, while xp still holds the value from
        // before this gain.
        if (onLevelUp) onLevelUp(level);
    }
    xp = sum;
    if (!title.empty() && UpdateXPDelegate.HasListeners()) UpdateXPDelegate.Invoke(xp, title, levelledUp, rankChanged);
}

void PlayerInfo::RecalculateMultipier() {
    multiplier = 1.0;
    if (level > 10) multiplier += 0.01 * (level - 10);
    multiplier += 0.01 * totalWeaponsUpgraded;
    if (UpdateMultiplierDelegate.HasListeners()) UpdateMultiplierDelegate.Invoke(multiplier, GetMultiplierAsInt());
}

// Rounds instead of truncating, because hundredths are not exact in binary and a 15 percent bonus
// could otherwise show as 14.
int PlayerInfo::GetMultiplierAsInt() const { return static_cast<int>(std::lround(multiplier * 100.0 - 100.0)); }

void PlayerInfo::IncrementBossDieCount(BossID boss) {
    const auto index = static_cast<std::size_t>(boss);
    // Checked before any counter moves, so an unknown boss changes neither the totals nor the drop
    // countdowns.
    if (index >= bossDieCount.size()) {
        engine::Log::Error("profile: no kill count for boss " + std::to_string(static_cast<int>(boss)));
        return;
    }
    dropItemKillCounter -= 1;
    // A knock-out also shortens the timed countdown, on top of the play time taken off it
    // elsewhere.
    dropItemTimer -= Server().dropItemSecondsPerKill;
    bossDieCount[index] += 1;
    totalKillCount += 1;
    if (onKillCounted) onKillCounted(totalKillCount);
}

int PlayerInfo::GetBossDieCount(BossID boss) const {
    const auto index = static_cast<std::size_t>(boss);
    return index < bossDieCount.size() ? bossDieCount[index] : 0;
}

// Sets the one count directly; the knock-out total and the drop countdowns stay as they are, and
// no callback runs.
void PlayerInfo::SetBossDieCount(BossID boss, int count) {
    const auto index = static_cast<std::size_t>(boss);
    if (index < bossDieCount.size()) bossDieCount[index] = count;
}

// Refills both countdowns from the tuned values; knock-outs lower both, play time just the timer.
void PlayerInfo::ResetDropItemCounters() {
    dropItemTimer = Server().dropItemSeconds;
    dropItemKillCounter = Server().dropItemKills;
}

void PlayerInfo::IncrementTotalGameTime(engine::TimeSpan span) {
    totalGameTime = totalGameTime + span;
    dropItemTimer -= static_cast<float>(span.TotalSeconds());
}

void PlayerInfo::IncrementPirateTokens(int count) {
    pirateTokens += count;
    engine::Log::Info("profile: chest tokens " + std::to_string(pirateTokens));
}

void PlayerInfo::DecrementPirateTokens(engine::DateTime now) {
    const int before = pirateTokens;
    pirateTokens -= 1;
    // Going from 2 tokens to 1 starts nothing. If the timer already runs, its start time is kept,
    // so spending another last token does not push the refill back.
    if (before == 1 && pirateTokens == 0 && !isPirateTokenTimeRunning) {
        isPirateTokenTimeRunning = true;
        freePirateTokenUsedTime = now;
    }
}

void PlayerInfo::DecrementFreePirateContinueLeft() {
    freePirateContinueLeft -= 1;
    if (freePirateContinueLeft < 0) {
        engine::Log::Error("profile: free chest continues went below zero");
        freePirateContinueLeft = 0;
    }
}

void PlayerInfo::IncrementWeaponUnlock(bool unique) {
    totalWeaponsBought += 1;
    (unique ? uniqueWeaponsBought : coinWeaponsBought) += 1;
}

// The cost goes to the statistics alone; the coin balance is not touched here.
void PlayerInfo::IncrementWeaponUpgrade(bool unique, float coinsSpent) {
    totalWeaponsUpgraded += 1;
    if (unique) {
        uniqueWeaponsUpgraded += 1;
        coinsSpentUniqueWeaponUpgrade += coinsSpent;
    } else {
        coinWeaponsUpgraded += 1;
        coinsSpentCoinWeaponUpgrade += coinsSpent;
    }
    // Has to follow the count above, since each upgrade of either kind adds 0.01 to the
    // multiplier.
    RecalculateMultipier();
}

}  // namespace game

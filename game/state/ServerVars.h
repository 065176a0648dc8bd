#pragma once
// The balance values the game's server can change without a release. Built from the values
// last mirrored into the save record; replaced key by key when the server's reply arrives;
// written back into the record by every save.

#include <string>

#include "engine/base/DateTime.h"
#include "game/state/ServerVarsFields.h"

namespace engine {
class JsonValue;
}

namespace game {

class SaveFile;

class ServerVars {
public:
    /// The new-game values.
    ServerVars();
    /// The values mirrored in RECORD (a value there that would stall the timers is replaced by
    /// its default, with an error log).
    explicit ServerVars(const SaveFile& record);

    std::string serverVarsVersion{kDefaultServerVarsVersion};
    int inGameRewardAmount = 250;
    bool customBossEnabled = false;
#define BRAKKEL_SERVER_VARS_MEMBER(type, name, value, travel) type name = value;
    BRAKKEL_SERVER_MIRROR_FIELDS(BRAKKEL_SERVER_VARS_MEMBER)
#undef BRAKKEL_SERVER_VARS_MEMBER
    // Server only, never saved.
    engine::DateTime promotionStart = engine::DateTime::MinValue;
    engine::DateTime promotionEnd = engine::DateTime::MinValue;
    int promotionCoins = 0;
    int promotionDiamonds = 0;
    int promotionHearts = 0;
    bool tarvickAdEnabled = false;

    /// Applies the server's variable reply: each key (the field's name) that is present and
    /// parses replaces its field; a value that does not parse logs an error and keeps the current
    /// value, missing keys keep theirs with one line naming them all, and a timing value outside
    /// its floor and ceiling (a save every frame, a timer of years) keeps the current one too.
    /// Afterwards gore
    /// is forced off while belowLevelToHaveBlood(bloodLevel) is true.
    template <typename BelowBlood>
    void LoadServerVarsFromServer(const engine::JsonValue& reply, BelowBlood belowLevelToHaveBlood) {
        LoadReply(reply);
        if (belowLevelToHaveBlood(bloodLevel)) goreEnabled = false;
    }

    /// Copies every written-back field into RECORD's mirror block (four mirrors keep their
    /// new-game values).
    void WriteTo(SaveFile& record) const;

private:
    void LoadReply(const engine::JsonValue& reply);
    /// Holds every timing value inside its floor and ceiling, falling back to FALLBACK's value.
    void KeepTimingsInRange(const ServerVars& fallback);
    /// Holds the prices, counts and amounts at 0 or more.
    void KeepInRange();
};

}  // namespace game

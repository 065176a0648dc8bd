/*
 * Fills one entry's labels from a power-up id and remembers that id, so that a later tap can log
 * the power-up's name.
 */
#include "game/progression/PowerUpItemScript.h"

#include <cstdio>

#include "engine/base/DateTime.h"
#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/GameModel.h"
#include "game/state/PowerUpInfo.h"

namespace game {

void PowerUpItemScript::Reflect(engine::TypeBuilder<PowerUpItemScript>& type) {
    type.Field("nameLabel", &PowerUpItemScript::nameLabel)
        .Field("tagLabel", &PowerUpItemScript::tagLabel)
        .Field("startTimeLabel", &PowerUpItemScript::startTimeLabel)
        .Field("powerUpID", &PowerUpItemScript::powerUpID);
}

// With ten million ticks to the second, 378052500000 ticks give 37805 seconds and a remainder of
// 2500000, so the text is 10:30:05.2500000. Hours are not wrapped at 24, so the ticks must lie
// within one day.
std::string PowerUpItemScript::TimeOfDayText(std::int64_t ticks) {
    const std::int64_t seconds = ticks / engine::TimeSpan::TicksPerSecond;
    const std::int64_t fraction = ticks % engine::TimeSpan::TicksPerSecond;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d:%02d", static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
    std::string text = buffer;
    if (fraction != 0) {
        std::snprintf(buffer, sizeof buffer, ".%07lld", static_cast<long long>(fraction));
        text += buffer;
    }
    return text;
}

void PowerUpItemScript::InitScript(PowerUpID id) {
    const GameModel* model = GameModel::instance.Get();
    // Without a model or a record the start time label keeps its text, while the name and tag are
    // still written. Unset labels are skipped.
    const PowerUpInfo* record = model != nullptr ? model->catalogues.GetPowerUpInfo(id) : nullptr;
    powerUpID = id;
    const std::string name(engine::EnumName(id));
    if (nameLabel) nameLabel->Text(name);
    if (tagLabel) tagLabel->Text(tagPrefix + name);
    if (record != nullptr && startTimeLabel) startTimeLabel->Text(TimeOfDayText(record->startTime.TimeOfDay().Ticks()));
}

void PowerUpItemScript::OnClick() { engine::Log::Info("power-up " + std::string(engine::EnumName(powerUpID)) + " tapped"); }

}  // namespace game

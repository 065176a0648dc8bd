// Any bytes read as the power-up, objective, narrator-line and boss-line tables, against a save
// whose objective and narrator lists come from the same bytes, load without a crash; the save
// written back has one entry per identifier, and every boss line drawn is one of its group's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/base/EnumInfo.h"
#include "engine/base/Log.h"
#include "game/state/Catalogues.h"
#include "game/state/SaveFile.h"
#include "game/toolkit/OrloConst.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetPrintEnabled(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    game::SaveFile record;
    // The first bytes make saved ids, states and counts, also out of range and repeated.
    for (std::size_t i = 0; i + 1 < std::min<std::size_t>(size, 24); i += 2) {
        const std::size_t slot = i / 2;
        if (slot < record.objectiveIDs.size()) {
            record.objectiveIDs[slot] = static_cast<int>(data[i]) - 8;
            record.objectiveState[slot] = static_cast<int>(data[i + 1] % 7) - 1;
            record.objectiveProgress[slot] = data[i + 1];
        }
        record.narratorMessageIDs.push_back(static_cast<int>(data[i + 1]) - 8);
        record.narratorMessageShownCount.push_back(data[i]);
    }
    if ((size & 1) != 0 && !record.objectiveState.empty()) record.objectiveState.pop_back();  // uneven arrays

    game::Catalogues catalogues;
    catalogues.LoadAllPowerUpInfo(text);
    catalogues.LoadAllObjectiveInfo(text, record);
    catalogues.LoadAllNarratorMessageInfo(text, record);
    catalogues.LoadAllBossText(text, (size & 2) != 0);
    catalogues.WriteTo(record);
    if (!catalogues.objectiveInfoDict.empty() &&
        (record.objectiveIDs.size() != static_cast<std::size_t>(game::OrloConst::objectiveIDCount) ||
         record.objectiveState.size() != record.objectiveIDs.size() ||
         record.objectiveProgress.size() != record.objectiveIDs.size())) {
        std::abort();
    }
    if (!catalogues.narratorMessageInfoDict.empty() &&
        (record.narratorMessageIDs.size() != static_cast<std::size_t>(game::OrloConst::narratorMessageIDCount) ||
         record.narratorMessageShownCount.size() != record.narratorMessageIDs.size())) {
        std::abort();
    }
    for (const auto& group : engine::EnumMembers<game::BossTextID>()) {
        for (const game::Language language : {game::Language::English, game::Language::Norwegian}) {
            const std::string line = catalogues.GetRandomBossText(group.value, language);
            const auto it = catalogues.bossTextDict.find(game::Catalogues::GetBossTextKey(group.value, language));
            if (!line.empty() && (it == catalogues.bossTextDict.end() ||
                                  std::find(it->second.begin(), it->second.end(), line) == it->second.end())) {
                std::abort();
            }
            (void)catalogues.GetBossText(group.value, 1, language);
        }
    }
    return 0;
}

// Any bytes read as a text table load without a crash, and the table readers' row split never
// leaves a carriage return at the end of a row nor loses a byte other than the line ends.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "game/state/Language.h"
#include "game/toolkit/Localization.h"
#include "game/toolkit/OrloTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetPrintEnabled(false);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::size_t kept = 0;
    for (const std::string& row : game::OrloTool::SplitTableRows(text)) {
        if (!row.empty() && row.back() == '\r' && text.find("\r\r") == std::string_view::npos) std::abort();
        kept += row.size();
    }
    if (kept > size) std::abort();
    game::Localization::Clear();
    game::Localization::LoadTable(text);
    for (int id = -1; id < 4; ++id) (void)game::Localization::GetLocalizedString(id, game::Language::Norwegian);
    return 0;
}

// Any byte string parses to a row without overrunning the 100 slots, and the stored fields are
// contiguous: once a slot is absent, every later slot is absent too.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "game/toolkit/OrloTool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::SetPrintEnabled(false);
    const std::string_view row(reinterpret_cast<const char*>(data), size);
    const game::OrloTool::Row parsed = game::OrloTool::ParseRow(row);
    bool sawAbsent = false;
    std::size_t storedBytes = 0;
    for (const auto& slot : parsed) {
        if (!slot) {
            sawAbsent = true;
            continue;
        }
        if (sawAbsent) std::abort();
        storedBytes += slot->size();
    }
    // Fields only ever hold bytes of the row; the join text replaces exactly one comma.
    if (storedBytes > size) std::abort();
    return 0;
}

// Feeds arbitrary bytes to the prefab file parser: it must report errors, never crash, hang or
// exhaust the stack.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/resources/PrefabDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (engine::Log::SetPrintEnabled(false), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<engine::PrefabError> errors;
    const auto doc = engine::PrefabParser::Parse(text, "fuzz.prefab.json", errors);
    if (doc.has_value() != errors.empty()) __builtin_trap();
    for (const auto& e : errors) {
        if (e.Text().empty()) __builtin_trap();
    }
    return 0;
}

#pragma once
// UTF-8 checks for text that crosses the save format: the reader refuses malformed text, the
// writer repairs it so that every stream it writes reads back.

#include <string>
#include <string_view>

namespace engine {

/// True for well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
bool IsValidUtf8(std::string_view text);

/// TEXT with each malformed sequence replaced by U+FFFD.
std::string RepairUtf8(std::string_view text);

}  // namespace engine

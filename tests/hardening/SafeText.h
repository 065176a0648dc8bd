#pragma once
// What a log must hold, checked independently of the engine's escaping: no control byte but the
// line feed, no C1 control, nothing that is not UTF-8.

#include <string>
#include <string_view>

namespace brakkel_test {

/// Empty when TEXT is safe for a terminal; else what is wrong, with the byte's offset.
inline std::string TerminalFault(std::string_view text, bool allowLineFeed) {
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if ((c < 0x20 && !(allowLineFeed && c == '\n')) || c == 0x7F) return "control byte at " + std::to_string(i);
            ++i;
            continue;
        }
        std::size_t length = 0;
        std::uint32_t code = 0;
        if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return "invalid UTF-8 at " + std::to_string(i);
        }
        if (i + length > text.size()) return "cut UTF-8 at " + std::to_string(i);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return "invalid UTF-8 at " + std::to_string(i);
            code = (code << 6) | (next & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return "invalid UTF-8 at " + std::to_string(i);
        }
        if (code >= 0x80 && code <= 0x9F) return "C1 control at " + std::to_string(i);
        i += length;
    }
    return {};
}

}  // namespace brakkel_test

#pragma once
// The game's static utility kit. This part: the row grammar shared by every data table.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/toolkit/OrloConst.h"

namespace game {

class OrloTool {
public:
    OrloTool() = delete;

    /// One parsed table row: slot i holds field i; slots past the last field are absent
    /// (std::nullopt), which is not the same as an empty field.
    using Row = std::array<std::optional<std::string>, OrloConst::rowSlotCount>;

    /// Splits one table row at every comma. A piece that starts with the quote character opens
    /// a quoted field that runs to the piece that ends with it; the commas inside are put back
    /// as the join text, empty pieces inside are dropped. Nothing is trimmed and there are no
    /// escapes. A quoted field still open at the end of the row is not stored. Fields past the
    /// 100th are dropped with a warning.
    static Row ParseRow(std::string_view row);
};

}  // namespace game

/*
 * Turns one line of a data table into a fixed array of optional fields. The row is first cut at
 * each separator into views, then a small state machine glues back together the pieces that
 * belonged to one quoted field. The views point into the caller's text, so that text must outlive
 * the parse, while the stored fields are copies.
 */
#include "game/toolkit/OrloTool.h"

#include <vector>

#include "engine/base/Log.h"

namespace game {

namespace {

// A row with n separators gives n + 1 pieces, so an empty row still gives one empty piece and
// fills slot 0 with an empty field.
std::vector<std::string_view> SplitAtSeparators(std::string_view row) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = row.find(OrloConst::fieldSeparator, start);
        if (comma == std::string_view::npos) {
            pieces.push_back(row.substr(start));
            return pieces;
        }
        pieces.push_back(row.substr(start, comma - start));
        start = comma + 1;
    }
}

bool StartsWithQuote(std::string_view piece) {
    return !piece.empty() && piece.front() == OrloConst::quoteCharacter;
}

bool EndsWithQuote(std::string_view piece) {
    return !piece.empty() && piece.back() == OrloConst::quoteCharacter;
}

}  // namespace

OrloTool::Row OrloTool::ParseRow(std::string_view row) {
    Row result;
    std::size_t slot = 0;
    std::size_t droppedFields = 0;
    std::string field;
    bool inQuotes = false;

    for (const std::string_view piece : SplitAtSeparators(row)) {
        if (!inQuotes) {
            // The length test keeps a piece that is a single quote character from counting as both
            // opening and closing; it opens a quoted field instead.
            if (piece.size() >= 2 && StartsWithQuote(piece) && EndsWithQuote(piece)) {
                field.assign(piece.substr(1, piece.size() - 2));
            } else if (StartsWithQuote(piece)) {
                field.assign(piece.substr(1));
                inQuotes = true;
            } else {
                field.assign(piece);
            }
        } else if (piece.empty()) {
            continue;
        } else if (EndsWithQuote(piece)) {
            field.append(OrloConst::rowJoinText).append(piece.substr(0, piece.size() - 1));
            inQuotes = false;
        } else {
            field.append(OrloConst::rowJoinText).append(piece);
        }
        // The slot advances only once a field is complete, so a quoted field cut into three pieces
        // still takes one slot.
        if (inQuotes) continue;
        if (slot < result.size()) {
            result[slot++] = std::move(field);
        } else {
            ++droppedFields;
        }
        field.clear();
    }

    if (droppedFields > 0) {
        engine::Log::Warning("table row has more than " + std::to_string(result.size()) + " fields; " +
                             std::to_string(droppedFields) + " dropped");
    }
    return result;
}

}  // namespace game

#pragma once
// Reads a shipped table the way every table loader does: rows split at the newline, the header
// row skipped, blank and comment rows skipped, each row through the game's row grammar.

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Strings.h"
#include "game/toolkit/OrloConst.h"
#include "game/toolkit/OrloTool.h"

namespace datatest {

struct TableRow {
    int line = 0;  // 1-based line number in the file
    game::OrloTool::Row cells;

    /// The cell's text, or an empty text for an absent cell.
    std::string Cell(std::size_t column) const {
        return column < cells.size() && cells[column] ? *cells[column] : std::string();
    }
    std::string Trimmed(std::size_t column) const { return std::string(engine::Trim(Cell(column))); }
    /// Number of stored cells (they are contiguous).
    std::size_t Count() const {
        std::size_t n = 0;
        while (n < cells.size() && cells[n]) ++n;
        return n;
    }
};

struct TableFile {
    std::string name;
    std::string text;
    bool found = false;
    std::vector<TableRow> rows;

    std::string Where(const TableRow& row) const { return name + ".csv line " + std::to_string(row.line); }
};

inline std::string TablePath(const std::string& name) {
    return std::string(BRAKKEL_DATA_DIR) + "/tables/" + name + ".csv";
}

inline TableFile ReadTable(const std::string& name) {
    TableFile table;
    table.name = name;
    std::ifstream in(TablePath(name), std::ios::binary);
    if (!in) return table;
    table.found = true;
    std::stringstream buffer;
    buffer << in.rdbuf();
    table.text = buffer.str();

    std::size_t start = 0;
    int line = 0;
    while (start <= table.text.size()) {
        std::size_t end = table.text.find('\n', start);
        if (end == std::string::npos) end = table.text.size();
        const std::string_view rowText(table.text.data() + start, end - start);
        ++line;
        start = end + 1;
        if (line == 1 || engine::IsNullOrWhiteSpace(rowText)) continue;
        TableRow row{line, game::OrloTool::ParseRow(rowText)};
        const std::string first = row.Trimmed(0);
        if (first == game::OrloConst::tableCommentMarker) continue;
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace datatest

/*
 * Turns a grid into text and back through one shared string, in which a character's position is
 * the cell kind. Just size and kinds pass through the text; nothing else a cell holds does.
 */
#include "map/FloorText.h"

#include <vector>

namespace {

// The character of each cell kind, by value.
constexpr std::string_view kCellCharacters = "?.#+ %&~^'";

}  // namespace

std::string FloorToText(const CCellGrid& cells) {
    std::string text;
    text.reserve(static_cast<std::size_t>(cells.GetWidth() + 1) * cells.GetHeight());
    for (const CCell& cell : cells.Cells()) {
        // The index is unchecked, so a kind added to the enum needs its character at the same
        // position.
        text += kCellCharacters[cell.GetKind()];
        if (cell.GetX() == cells.GetWidth() - 1) {
            text += '\n';
        }
    }
    return text;
}

std::optional<CCellGrid> FloorFromText(std::string_view text) {
    std::vector<std::string_view> rows;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        rows.push_back(text.substr(0, end));
        // A newline at the very end adds no empty row, and a last row without one is still taken.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    CCellGrid cells;
    if (rows.empty() || !cells.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()))) {
        return std::nullopt;
    }
    for (int y = 0; y < cells.GetHeight(); ++y) {
        if (rows[y].size() != rows[0].size()) {
            return std::nullopt;
        }
        for (int x = 0; x < cells.GetWidth(); ++x) {
            const std::size_t kind = kCellCharacters.find(rows[y][x]);
            if (kind == std::string_view::npos) {
                return std::nullopt;
            }
            cells.GetCell(x, y)->SetKind(static_cast<eCellType::Value>(kind));
        }
    }
    return cells;
}

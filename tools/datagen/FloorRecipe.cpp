/*
 * Turns a floor recipe into a Lua chunk: a table of Base64 grids followed by the recipe's own Lua
 * text. Reader's constructor cuts the text into sections, and Render then looks them up and writes
 * the chunk in one pass. The cells are read first because they set the width and height that the
 * room and layer grids are checked against. Any fault ends the work with a DataError that carries
 * the source name and a line number.
 */
#include "tools/datagen/FloorRecipe.h"

#include <array>
#include <cstdint>
#include <map>
#include <sstream>
#include <vector>

#include "map/FloorText.h"
#include "tools/datagen/Base64Text.h"
#include "tools/datagen/DataError.h"

namespace datagen {
namespace {

using Record = std::array<std::uint32_t, 4>;

// One section of the recipe. Its lines are kept without gaps, empty ones included, so lines[i]
// stands at recipe line `line` + 1 + i; the fault messages count on that.
struct Section {
    std::string name;
    std::string argument;
    int line = 0;  // of the header
    std::vector<std::string> lines;
};

struct Tile {
    std::uint32_t column = 0;
    std::uint32_t row = 0;
};

// Holds the recipe's sections and the floor's size for one rendering. The constructor can already
// throw, as Split reports unknown headers.
class Reader {
public:
    Reader(std::string_view recipe, const std::string& sourceName) : source_(sourceName) { Split(recipe); }

    std::string Render() {
        // Both required sections are looked up before any grid is read, so a missing one is
        // reported ahead of faults inside the grids.
        const Section& cells = Only("cells");
        const Section& lua = Only("lua");
        // This has to precede the record methods below: it fills cells_ and sets the size that
        // Rows checks.
        ReadCells(cells);
        std::ostringstream out;
        out << "-- Made by festa-stage from " << source_ << ": the Base64 grids of the layout.\n"
            << "local LAYOUT = {\n    width = " << width_ << ",\n    height = " << height_ << ",\n"
            << "    cells = \"" << CellRecords() << "\",\n    rooms = {";
        // Lua allows a comma after the last entry of a table, so neither loop treats its last item
        // differently.
        for (const std::string& mask : RoomMasks()) {
            out << "\n        \"" << mask << "\",";
        }
        out << "\n    },\n    layers = {";
        // Layers come out in recipe order, and the section's argument is written as a bare Lua
        // key.
        for (const Section& section : sections_) {
            if (section.name == "layer") {
                out << "\n        " << section.argument << " = \"" << LayerRecords(section) << "\",";
            }
        }
        out << "\n    },\n}\n";
        for (const std::string& line : lua.lines) {
            out << line << '\n';
        }
        return out.str();
    }

private:
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw DataError(source_ + ":" + std::to_string(line) + ": " + message);
    }

    void Split(std::string_view recipe) {
        int number = 0;
        while (!recipe.empty()) {
            const std::size_t end = recipe.find('\n');
            // Without a final newline `end` is npos, and substr then takes the whole rest. A
            // newline at the very end adds no extra empty line.
            std::string line(recipe.substr(0, end));
            recipe = end == std::string_view::npos ? std::string_view{} : recipe.substr(end + 1);
            ++number;
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            // Once [lua] has begun, a line such as "[x]" is Lua text and not a header, so [lua]
            // has to be the last section.
            const bool inLua = !sections_.empty() && sections_.back().name == "lua";
            if (!inLua && line.size() > 2 && line.front() == '[' && line.back() == ']') {
                StartSection(line.substr(1, line.size() - 2), number);
            } else if (!sections_.empty()) {
                sections_.back().lines.push_back(line);
            }
        }
    }

    void StartSection(const std::string& header, int line) {
        std::istringstream words(header);
        Section section;
        section.line = line;
        // "layer ground" gives the name "layer" and the argument "ground"; words after the second
        // are not looked at.
        words >> section.name >> section.argument;
        const bool named = section.name == "legend" || section.name == "layer";
        const bool plain = section.name == "cells" || section.name == "rooms" || section.name == "lua";
        // The comparison catches two mistakes at once: a legend or layer without a name (true ==
        // true) and a cells, rooms or lua section with one (false == false).
        if ((!named && !plain) || named == section.argument.empty()) {
            Fail(line, "unknown section [" + header + "]");
        }
        sections_.push_back(std::move(section));
    }

    // Returns the first match or null. The pointer stays valid because sections_ no longer changes
    // after the constructor.
    const Section* Find(const std::string& name, const std::string& argument = "") const {
        for (const Section& section : sections_) {
            if (section.name == name && section.argument == argument) {
                return &section;
            }
        }
        return nullptr;
    }

    const Section& Only(const std::string& name) const {
        const Section* section = Find(name);
        if (section == nullptr) {
            Fail(1, "the recipe has no [" + name + "] section");
        }
        return *section;
    }

    // The rows of a grid section without its trailing empty lines, each checked against the size.
    std::vector<std::string> Rows(const Section& section) const {
        std::vector<std::string> rows = section.lines;
        while (!rows.empty() && rows.back().empty()) {
            rows.pop_back();
        }
        // A width of 0 means the size is not known yet. That is the case only while ReadCells
        // fetches its own rows, where FloorFromText does the checking.
        if (width_ != 0 && static_cast<int>(rows.size()) != height_) {
            Fail(section.line, "[" + section.name + "] has " + std::to_string(rows.size()) + " rows, not " +
                                   std::to_string(height_));
        }
        for (std::size_t y = 0; y < rows.size(); ++y) {
            // An empty line between rows counts as a row of 0 characters and fails here; only
            // those at the end were dropped. Lengths are in bytes, so each cell must be a one-byte
            // character.
            if (width_ != 0 && static_cast<int>(rows[y].size()) != width_) {
                Fail(section.line + 1 + static_cast<int>(y), "a row of " + std::to_string(rows[y].size()) +
                                                                 " characters, not " +
                                                                 std::to_string(width_));
            }
        }
        return rows;
    }

    void ReadCells(const Section& section) {
        std::string text;
        for (const std::string& row : Rows(section)) {
            text += row + '\n';
        }
        std::optional<CCellGrid> grid = FloorFromText(text);
        if (!grid) {
            // FloorFromText gives no position, so the fault is reported at the section's header.
            Fail(section.line, "the cells are not a floor (rows of one length, legend of map/FloorText.h)");
        }
        width_ = grid->GetWidth();
        height_ = grid->GetHeight();
        cells_ = std::move(*grid);
    }

    std::string CellRecords() const {
        std::vector<Record> records;
        for (const CCell& cell : cells_.Cells()) {
            const auto kind = static_cast<std::uint32_t>(cell.GetKind());
            // The kind is split by 4 into remainder and quotient: kind 6 becomes {1, 0, 2, 1}.
            records.push_back({1, 0, kind % 4, kind / 4});
        }
        return EncodeFixedRecords(records);
    }

    std::vector<std::string> RoomMasks() const {
        const Section* section = Find("rooms");
        if (section == nullptr) {
            // Rooms are optional; without the section the chunk gets an empty rooms table.
            return {};
        }
        const std::vector<std::string> rows = Rows(*section);
        std::vector<std::string> masks;
        // Each digit gets a full-size mask with 1 in its own cells. A digit that no cell uses gets
        // no mask, so with only '1' and '3' drawn, room 3 is the second mask.
        for (char room = '1'; room <= '9'; ++room) {
            std::vector<Record> records;
            bool any = false;
            for (const std::string& row : rows) {
                for (char c : row) {
                    records.push_back({c == room ? 1U : 0U, 0, 0, 0});
                    any = any || c == room;
                }
            }
            if (any) {
                masks.push_back(EncodeFixedRecords(records));
            }
        }
        return masks;
    }

    // Maps the characters of the layer to tiles, using the legend that has the same argument as
    // the layer.
    std::map<char, Tile> Legend(const Section& layer) const {
        const Section* section = Find("legend", layer.argument);
        if (section == nullptr) {
            Fail(layer.line, "[layer " + layer.argument + "] has no [legend " + layer.argument + "]");
        }
        std::map<char, Tile> legend;
        for (std::size_t i = 0; i < section->lines.size(); ++i) {
            const std::string& line = section->lines[i];
            if (line.empty()) {
                continue;
            }
            // The line is not empty here, so substr(1) is valid even for a single character.
            std::istringstream words(line.substr(1));
            Tile tile;
            std::string rest;
            // "# 3 5" passes as column 3, row 5. Reading `rest` must fail, since a further word
            // makes the line invalid.
            if (line.size() < 3 || line[1] != ' ' || !(words >> tile.column >> tile.row) || (words >> rest)) {
                Fail(section->line + 1 + static_cast<int>(i), "a legend line is \"C column row\"");
            }
            // A character listed twice keeps its last tile.
            legend[line[0]] = tile;
        }
        return legend;
    }

    std::string LayerRecords(const Section& layer) const {
        const std::map<char, Tile> legend = Legend(layer);
        std::vector<Record> records;
        for (const std::string& row : Rows(layer)) {
            for (char c : row) {
                const auto tile = legend.find(c);
                // The first word marks whether there is a tile, which keeps the tile at column 0,
                // row 0 distinct from an empty cell.
                records.push_back(tile != legend.end() ? Record{1, 0, tile->second.column, tile->second.row}
                                                       : Record{0, 0, 0, 0});
            }
        }
        return EncodeFixedRecords(records);
    }

    std::string source_;
    std::vector<Section> sections_;
    CCellGrid cells_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace

std::string RenderFloorRecipe(std::string_view recipe, const std::string& sourceName) {
    return Reader(recipe, sourceName).Render();
}

}  // namespace datagen

/*
 * Fills a generator description from a script-like table of named blocks and holds a plain
 * in-memory version of such a table. One list pairs each block and key name with the byte field it
 * fills, and the reader walks that list with a callback that asks the source for each value. A
 * value passes through a conversion to one byte on the way; where that yields nothing, the field
 * keeps the default set at the start of the read.
 */
#include "map/GeneratorDesc.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace {

using Byte = std::uint8_t;

// The block name comes from the caller because the same four keys occur in every block. The
// visitor is taken by reference, so one visitor and its state serve the whole walk.
template <typename Visit>
void VisitRatios(std::string_view block, GenWaterRatios& ratios, Visit& visit) {
    visit(block, "wall_water_ratio", ratios.wallWaterRatio);
    visit(block, "maze_water_ratio", ratios.mazeWaterRatio);
    visit(block, "waterway_ratio", ratios.waterwayRatio);
    visit(block, "pond_ratio", ratios.pondRatio);
}

// Serves the blocks that differ only in name and defaults. The defaults are not set here but in
// the member initializers of GeneratorDesc.
template <typename Visit>
void VisitSizeRange(std::string_view block, GenSizeRangeBlock& range, Visit& visit) {
    VisitRatios(block, range, visit);
    visit(block, "room_width_min", range.roomWidthMin);
    visit(block, "room_width_max", range.roomWidthMax);
    visit(block, "room_height_min", range.roomHeightMin);
    visit(block, "room_height_max", range.roomHeightMax);
}

// Every key of the description with its block, in the order the blocks and keys are read.
template <typename Visit>
void VisitKeys(GeneratorDesc& desc, Visit visit) {
    // A field is filled only if it is visited here; one left out would keep its default whatever
    // the script says. Keep the keys of a block together, since the reader looks up a block again
    // whenever the name changes from one visit to the next.
    GenStandardBlock& standard = desc.standard;
    VisitRatios("Standard", standard, visit);
    visit("Standard", "room_count_min", standard.roomCountMin);
    visit("Standard", "room_count_max", standard.roomCountMax);
    visit("Standard", "room_width_max", standard.roomWidthMax);
    visit("Standard", "room_height_max", standard.roomHeightMax);
    visit("Standard", "room_expand_ratio", standard.roomExpandRatio);
    visit("Standard", "room_maze_ratio", standard.roomMazeRatio);
    visit("Standard", "room_maze_count", standard.roomMazeCount);
    visit("Standard", "partition_margin", standard.partitionMargin);
    visit("Standard", "partition_extra_min", standard.partitionExtraMin);
    visit("Standard", "partition_extra_max", standard.partitionExtraMax);
    visit("Standard", "corridor_extra_min", standard.corridorExtraMin);
    visit("Standard", "corridor_extra_max", standard.corridorExtraMax);

    GenBigOneRoomBlock& big = desc.bigOneRoom;
    VisitRatios("BigOneRoom", big, visit);
    visit("BigOneRoom", "big_ratio", big.bigRatio);
    visit("BigOneRoom", "medium_ratio", big.mediumRatio);
    visit("BigOneRoom", "small_ratio", big.smallRatio);
    visit("BigOneRoom", "room_maze_ratio", big.roomMazeRatio);
    visit("BigOneRoom", "medium_width_min", big.mediumWidthMin);
    visit("BigOneRoom", "medium_width_max", big.mediumWidthMax);
    visit("BigOneRoom", "medium_height_min", big.mediumHeightMin);
    visit("BigOneRoom", "medium_height_max", big.mediumHeightMax);
    visit("BigOneRoom", "small_width_min", big.smallWidthMin);
    visit("BigOneRoom", "small_width_max", big.smallWidthMax);
    visit("BigOneRoom", "small_height_min", big.smallHeightMin);
    visit("BigOneRoom", "small_height_max", big.smallHeightMax);

    // Both fields have the same type, so only the name passed here ties each to its own table.
    VisitSizeRange("DualPartition", desc.dualPartition, visit);
    VisitSizeRange("QuadPartition", desc.quadPartition, visit);

    GenTwelvePartitionBlock& twelve = desc.twelvePartition;
    VisitRatios("TwelvePartition", twelve, visit);
    visit("TwelvePartition", "room_width_max", twelve.roomWidthMax);
    visit("TwelvePartition", "room_height_max", twelve.roomHeightMax);
    visit("TwelvePartition", "room_maze_ratio", twelve.roomMazeRatio);
    visit("TwelvePartition", "room_maze_count", twelve.roomMazeCount);

    GenNPartitionBlock& n = desc.nPartition;
    VisitRatios("NPartition", n, visit);
    visit("NPartition", "room_width_min", n.roomWidthMin);
    visit("NPartition", "room_height_min", n.roomHeightMin);
    visit("NPartition", "room_expand_ratio", n.roomExpandRatio);
    visit("NPartition", "room_maze_ratio", n.roomMazeRatio);
    visit("NPartition", "room_maze_count", n.roomMazeCount);

    GenFourRoomsBlock& four = desc.fourRooms;
    VisitRatios("FourRooms", four, visit);
    visit("FourRooms", "center_connect_rario", four.centerConnectRatio);
    visit("FourRooms", "room_maze_ratio", four.roomMazeRatio);
    visit("FourRooms", "room_maze_count", four.roomMazeCount);

    GenSpiralWayBlock& spiral = desc.spiralWay;
    VisitRatios("SpiralWay", spiral, visit);
    visit("SpiralWay", "room_count_min", spiral.roomCountMin);
    visit("SpiralWay", "room_count_max", spiral.roomCountMax);
    visit("SpiralWay", "room_maze_ratio", spiral.roomMazeRatio);
    visit("SpiralWay", "room_maze_count", spiral.roomMazeCount);

    GenQuadrangleBlock& quad = desc.quadrangle;
    VisitRatios("Quadrangle", quad, visit);
    visit("Quadrangle", "room_count_min", quad.roomCountMin);
    visit("Quadrangle", "room_count_max", quad.roomCountMax);
    visit("Quadrangle", "center_room_width", quad.centerRoomWidth);
    visit("Quadrangle", "center_room_height", quad.centerRoomHeight);
    visit("Quadrangle", "room_size_max", quad.roomSizeMax);
    visit("Quadrangle", "room_expand_ratio", quad.roomExpandRatio);
    visit("Quadrangle", "room_maze_ratio", quad.roomMazeRatio);
    visit("Quadrangle", "room_maze_count", quad.roomMazeCount);
    visit("Quadrangle", "center_maze_ratio", quad.centerMazeRatio);

    GenWarpBlock& warp = desc.warp;
    VisitRatios("Warp", warp, visit);
    visit("Warp", "room_count_min", warp.roomCountMin);
    visit("Warp", "room_count_max", warp.roomCountMax);
    visit("Warp", "room_width_min", warp.roomWidthMin);
    visit("Warp", "room_width_max", warp.roomWidthMax);
    visit("Warp", "room_height_min", warp.roomHeightMin);
    visit("Warp", "room_height_max", warp.roomHeightMax);
    visit("Warp", "room_expand_ratio", warp.roomExpandRatio);
    visit("Warp", "partition_size_min", warp.partitionSizeMin);
    visit("Warp", "partition_margin", warp.partitionMargin);
}

// The script language's reading of a string as a number: the C library's conversion of the whole
// text, with white space allowed around it.
std::optional<double> ScriptStringToNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // strtod leaves the end at the start when it finds no number, so an empty or blank string
    // gives nothing rather than 0.
    if (end == begin) {
        return std::nullopt;
    }
    // Leading white space was already skipped by strtod; only the trailing part is left. The cast
    // is needed because isspace is undefined for negative char values.
    while (*end != '\0' && std::isspace(static_cast<unsigned char>(*end)) != 0) {
        ++end;
    }
    // Anything else after the number refuses the whole text: "12 " reads as 12, "12x" as nothing.
    if (*end != '\0') {
        return std::nullopt;
    }
    return value;
}

std::optional<Byte> LowByteOfIntegral(double value) {
    // Infinity and NaN must be refused before fmod, which would give NaN for them, and converting
    // that to a byte is undefined.
    if (!std::isfinite(value) || value != std::trunc(value)) {
        return std::nullopt;
    }
    // The reduction comes before the cast because converting a double outside the byte's range is
    // undefined. fmod keeps the sign of the value, so -1 stays -1 here and becomes 255 by the
    // addition below.
    double low = std::fmod(value, 256.0);
    if (low < 0) {
        low += 256.0;
    }
    return static_cast<Byte>(low);
}

}  // namespace

// The blocks derive from GenWaterRatios, so the answer is a view into this description, not a
// copy: it lives as long as the description and shows the new values after another read.
const GenWaterRatios& GeneratorDesc::Ratios(eGeneratorBlock block) const {
    switch (block) {
        case eGeneratorBlock::Standard:
            return standard;
        case eGeneratorBlock::BigOneRoom:
            return bigOneRoom;
        case eGeneratorBlock::DualPartition:
            return dualPartition;
        case eGeneratorBlock::QuadPartition:
            return quadPartition;
        case eGeneratorBlock::TwelvePartition:
            return twelvePartition;
        case eGeneratorBlock::NPartition:
            return nPartition;
        case eGeneratorBlock::FourRooms:
            return fourRooms;
        case eGeneratorBlock::SpiralWay:
            return spiralWay;
        case eGeneratorBlock::Quadrangle:
            return quadrangle;
        case eGeneratorBlock::Warp:
            return warp;
    }
    // Reached only by a value that is none of the enumerators.
    return standard;
}

// Creates the block on its first key and replaces the value of a key set before.
void GeneratorDescTable::Set(const std::string& block, const std::string& key, ScriptValue value) {
    blocks_[block][key] = std::move(value);
}

// The map's transparent comparison lets find take the string_view without building a string.
bool GeneratorDescTable::HasBlock(std::string_view block) const {
    return blocks_.find(block) != blocks_.end();
}

// Uses find rather than operator[], so asking for an absent block or key adds nothing. The value
// is returned as a copy.
ScriptValue GeneratorDescTable::GetValue(std::string_view block, std::string_view key) const {
    const auto found = blocks_.find(block);
    if (found == blocks_.end()) {
        return {};
    }
    const auto value = found->second.find(key);
    return value != found->second.end() ? value->second : ScriptValue{};
}

// A boolean gives nothing, so true does not count as 1. The string "300" and the number 300 both
// give 44.
std::optional<std::uint8_t> DescByteOf(const ScriptValue& value) {
    if (const double* number = std::get_if<double>(&value)) {
        return LowByteOfIntegral(*number);
    }
    if (const std::string* text = std::get_if<std::string>(&value)) {
        const std::optional<double> number = ScriptStringToNumber(*text);
        return number ? LowByteOfIntegral(*number) : std::nullopt;
    }
    return std::nullopt;
}

void ReadGeneratorDesc(GeneratorDesc& desc, const IGeneratorDescSource& source) {
    // Starting from a fresh description keeps values of an earlier read from surviving in keys
    // this source lacks.
    desc = GeneratorDesc{};
    // Starts empty and so differs from every block name, which makes the first visit look up its
    // block. The view later points at the string literals of the walk, which outlive it.
    std::string_view current;
    bool present = false;
    VisitKeys(desc, [&](std::string_view block, std::string_view key, Byte& field) {
        // HasBlock is asked once per block, at its first key, and the answer holds for the keys
        // that follow.
        if (block != current) {
            current = block;
            present = source.HasBlock(block);
        }
        if (!present) {
            return;
        }
        if (const std::optional<Byte> byte = DescByteOf(source.GetValue(block, key))) {
            field = *byte;
        }
    });
}

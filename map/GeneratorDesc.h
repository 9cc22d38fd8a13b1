#pragma once
// The generator description of a floor: one byte per key, in ten blocks named like the sub-tables of
// the floor script's `generator_desc` table that fill them. Ratios are percentages; counts, sizes and
// margins are cells.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The description blocks; each generator kind reads one.
enum class eGeneratorBlock : int {
    Standard,
    BigOneRoom,
    DualPartition,
    QuadPartition,
    TwelvePartition,
    NPartition,
    FourRooms,
    SpiralWay,
    Quadrangle,
    Warp,
};

// The first four keys of every block.
struct GenWaterRatios {
    std::uint8_t wallWaterRatio = 0;
    std::uint8_t mazeWaterRatio = 50;
    std::uint8_t waterwayRatio = 20;
    std::uint8_t pondRatio = 10;
};

struct GenStandardBlock : GenWaterRatios {
    std::uint8_t roomCountMin = 6;
    std::uint8_t roomCountMax = 9;
    std::uint8_t roomWidthMax = 20;
    std::uint8_t roomHeightMax = 20;
    std::uint8_t roomExpandRatio = 50;
    std::uint8_t roomMazeRatio = 70;
    std::uint8_t roomMazeCount = 1;
    std::uint8_t partitionMargin = 10;
    std::uint8_t partitionExtraMin = 0;
    std::uint8_t partitionExtraMax = 3;
    std::uint8_t corridorExtraMin = 1;
    std::uint8_t corridorExtraMax = 2;
};

struct GenBigOneRoomBlock : GenWaterRatios {
    std::uint8_t bigRatio = 30;
    std::uint8_t mediumRatio = 30;
    std::uint8_t smallRatio = 30;
    std::uint8_t roomMazeRatio = 0;
    std::uint8_t mediumWidthMin = 44;
    std::uint8_t mediumWidthMax = 54;
    std::uint8_t mediumHeightMin = 24;
    std::uint8_t mediumHeightMax = 34;
    std::uint8_t smallWidthMin = 30;
    std::uint8_t smallWidthMax = 34;
    std::uint8_t smallHeightMin = 26;
    std::uint8_t smallHeightMax = 30;
};

// The blocks of the two- and four-partition kinds share their keys, not their defaults.
struct GenSizeRangeBlock : GenWaterRatios {
    std::uint8_t roomWidthMin = 0;
    std::uint8_t roomWidthMax = 0;
    std::uint8_t roomHeightMin = 0;
    std::uint8_t roomHeightMax = 0;
};

struct GenTwelvePartitionBlock : GenWaterRatios {
    std::uint8_t roomWidthMax = 6;
    std::uint8_t roomHeightMax = 6;
    std::uint8_t roomMazeRatio = 30;
    std::uint8_t roomMazeCount = 1;
};

struct GenNPartitionBlock : GenWaterRatios {
    std::uint8_t roomWidthMin = 5;
    std::uint8_t roomHeightMin = 3;
    std::uint8_t roomExpandRatio = 80;
    std::uint8_t roomMazeRatio = 40;
    std::uint8_t roomMazeCount = 1;
};

struct GenFourRoomsBlock : GenWaterRatios {
    std::uint8_t centerConnectRatio = 50;
    std::uint8_t roomMazeRatio = 50;
    std::uint8_t roomMazeCount = 1;
};

struct GenSpiralWayBlock : GenWaterRatios {
    std::uint8_t roomCountMin = 6;
    std::uint8_t roomCountMax = 9;
    std::uint8_t roomMazeRatio = 30;
    std::uint8_t roomMazeCount = 1;
};

struct GenQuadrangleBlock : GenWaterRatios {
    std::uint8_t roomCountMin = 5;
    std::uint8_t roomCountMax = 11;
    std::uint8_t centerRoomWidth = 26;
    std::uint8_t centerRoomHeight = 12;
    std::uint8_t roomSizeMax = 8;
    std::uint8_t roomExpandRatio = 50;
    std::uint8_t roomMazeRatio = 50;
    std::uint8_t roomMazeCount = 1;
    std::uint8_t centerMazeRatio = 5;
};

struct GenWarpBlock : GenWaterRatios {
    std::uint8_t roomCountMin = 6;
    std::uint8_t roomCountMax = 7;
    std::uint8_t roomWidthMin = 5;
    std::uint8_t roomWidthMax = 10;
    std::uint8_t roomHeightMin = 5;
    std::uint8_t roomHeightMax = 10;
    std::uint8_t roomExpandRatio = 50;
    std::uint8_t partitionSizeMin = 10;
    std::uint8_t partitionMargin = 10;
};

struct GeneratorDesc {
    GenStandardBlock standard;
    GenBigOneRoomBlock bigOneRoom;
    GenSizeRangeBlock dualPartition{{}, 18, 22, 28, 34};
    GenSizeRangeBlock quadPartition{{}, 20, 24, 10, 14};
    GenTwelvePartitionBlock twelvePartition;
    GenNPartitionBlock nPartition;
    GenFourRoomsBlock fourRooms;
    GenSpiralWayBlock spiralWay;
    GenQuadrangleBlock quadrangle;
    GenWarpBlock warp;

    // The four water ratios of a block.
    const GenWaterRatios& Ratios(eGeneratorBlock block) const;
};

// A value of the floor script's table as the reader sees it: absent (or a table, a function…), a
// boolean, a number or a string.
using ScriptValue = std::variant<std::monostate, bool, double, std::string>;

// Where the description is read from: the floor table on top of the script stack, or a plain table.
class IGeneratorDescSource {
public:
    virtual ~IGeneratorDescSource() = default;
    // True when the floor table's `generator_desc` is a table whose field `block` is a table.
    virtual bool HasBlock(std::string_view block) const = 0;
    // The value of the key in that block; monostate when absent. Leaves the source as it was.
    virtual ScriptValue GetValue(std::string_view block, std::string_view key) const = 0;
};

// A source held in plain tables: block name → key → value.
class GeneratorDescTable : public IGeneratorDescSource {
public:
    void Set(const std::string& block, const std::string& key, ScriptValue value);
    bool HasBlock(std::string_view block) const override;
    ScriptValue GetValue(std::string_view block, std::string_view key) const override;

private:
    std::map<std::string, std::map<std::string, ScriptValue, std::less<>>, std::less<>> blocks_;
};

// The byte a key stores for a value: a number with an integral value, or a string that reads as one
// under the script language's string-to-number rule, cut to its low 8 bits; nothing for any other
// value.
std::optional<std::uint8_t> DescByteOf(const ScriptValue& value);

// Sets every key to its default, then reads the blocks in their order; a key that cannot be read
// keeps its default.
void ReadGeneratorDesc(GeneratorDesc& desc, const IGeneratorDescSource& source);

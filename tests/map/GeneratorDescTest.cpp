/*
 * Checks how ReadGeneratorDesc fills a GeneratorDesc from a GeneratorDescTable: entries that are
 * missing or unreadable give the defaults, and the others land as one byte in the field of their
 * block and name.
 */
#include "map/GeneratorDesc.h"

#include <gtest/gtest.h>

TEST(GeneratorDesc, MissingTablesAndBlocksKeepTheDefaults) {
    GeneratorDesc desc;
    // Values other than the defaults go in first, so the checks for 9 and 10 show that reading
    // resets the fields the table lacks and does not just leave them alone.
    desc.standard.roomCountMax = 99;
    desc.warp.partitionMargin = 1;
    ReadGeneratorDesc(desc, GeneratorDescTable{});
    EXPECT_EQ(desc.standard.roomCountMax, 9);
    EXPECT_EQ(desc.warp.partitionMargin, 10);
    EXPECT_EQ(desc.dualPartition.roomHeightMin, 28);
    EXPECT_EQ(desc.quadPartition.roomWidthMax, 24);
    EXPECT_EQ(desc.fourRooms.centerConnectRatio, 50);
    EXPECT_EQ(desc.Ratios(eGeneratorBlock::Quadrangle).mazeWaterRatio, 50);
    EXPECT_EQ(desc.Ratios(eGeneratorBlock::BigOneRoom).pondRatio, 10);
}

// A number is kept modulo 256: 300 becomes 300 - 256 = 44 and -1 becomes 255. A string must be a
// whole number once outer spaces are dropped, so "12abc" and "7.5" leave the 6.
TEST(GeneratorDesc, OnlyIntegralNumbersAndNumericStringsAreStoredAsTheirLowByte) {
    struct Case {
        ScriptValue value;
        int stored;  // the default 6 when the value is not read
    };
    const Case cases[] = {
        {12.0, 12},
        {2.5, 6},
        {300.0, 44},
        {-1.0, 255},
        {std::string("12"), 12},
        {std::string(" 0x10 "), 16},
        {std::string("12abc"), 6},
        {std::string(""), 6},
        {std::string("7.5"), 6},
        {true, 6},
        {std::monostate{}, 6},
    };
    for (const Case& c : cases) {
        GeneratorDescTable table;
        table.Set("Standard", "room_count_min", c.value);
        GeneratorDesc desc;
        ReadGeneratorDesc(desc, table);
        EXPECT_EQ(desc.standard.roomCountMin, c.stored) << c.value.index();
    }
}

TEST(GeneratorDesc, KeysAreReadUnderTheirOwnBlockAndName) {
    GeneratorDescTable table;
    table.Set("SpiralWay", "room_count_max", 4.0);
    table.Set("FourRooms", "center_connect_rario", 77.0);
    table.Set("FourRooms", "center_connect_ratio", 1.0);  // not a key
    table.Set("Warp", "pond_ratio", 0.0);
    table.Set("standard", "room_count_min", 1.0);  // block names are case-sensitive
    GeneratorDesc desc;
    ReadGeneratorDesc(desc, table);
    EXPECT_EQ(desc.spiralWay.roomCountMax, 4);
    EXPECT_EQ(desc.fourRooms.centerConnectRatio, 77);
    EXPECT_EQ(desc.warp.pondRatio, 0);
    EXPECT_EQ(desc.standard.roomCountMin, 6);
}

// The run's statistics record as the first section of the suspend save.
#include "dungeon/DungeonStatistics.h"

#include <gtest/gtest.h>

#include "persist/Serializer.h"

namespace {

TEST(DungeonStatistics, IsTwoBlobsOf48And16BytesInTheRecordsLayout) {
    DungeonStatistics statistics;
    statistics.dungeon_index = 0x0102;
    statistics.play_time = 0x1122334455667788;
    statistics.flags = DungeonStatistics::kBackFloor;
    statistics.object_id_counter = 0xA0B0C0D0;
    statistics.floor_music = 4;
    statistics.dungeon_effect = 2;
    Serializer out;
    statistics.Serialize(out);
    const std::vector<std::uint8_t>& bytes = out.Data();
    // Each blob follows its own 4-byte length, so the first one's data starts at byte 4, the
    // second length sits at 52 and the second data at 56. Record offset 60 is therefore byte 56 +
    // 12.
    ASSERT_EQ(bytes.size(), 4u + 48 + 4 + 16);
    EXPECT_EQ(bytes[0], 48);
    EXPECT_EQ(bytes[4], 0x02);
    EXPECT_EQ(bytes[4 + 6], 0xFF) << "offset 6 is −1";
    // Numbers are stored low byte first: play_time fills offsets 8 to 15, from 0x88 up to 0x11.
    EXPECT_EQ(bytes[4 + 8], 0x88);
    EXPECT_EQ(bytes[4 + 15], 0x11);
    EXPECT_EQ(bytes[4 + 47], DungeonStatistics::kBackFloor);
    EXPECT_EQ(bytes[52], 16);
    EXPECT_EQ(bytes[56], 0xD0) << "offset 48 is the object id counter";
    EXPECT_EQ(bytes[56 + 12], 0x04) << "offset 60 the music";
    EXPECT_EQ(bytes[56 + 13], 0xFF) << "offset 61 no monster-house row";
    EXPECT_EQ(bytes[56 + 14], 0x02) << "offset 62 the dungeon effect";

    DungeonStatistics read;
    Deserializer in(bytes);
    ASSERT_TRUE(read.Deserialize(in));
    Serializer again;
    read.Serialize(again);
    // Comparing bytes instead of fields covers the whole record, including values this test never
    // sets.
    EXPECT_EQ(again.Data(), bytes);
}

TEST(DungeonStatistics, ReadingPresetsTheRecordAndKeepsTheIdCounterForAShortBlob) {
    DungeonStatistics read;
    // Stale values that reading must replace, except the id counter, which has to survive.
    read.turn_count = 50;
    read.eradicated_type = 3;
    read.object_id_counter = 777;
    Serializer out;
    // Two little-endian 16-bit numbers, 5 and 6, fill only the first 4 of the first blob's 48
    // bytes.
    const std::uint8_t first[4] = {5, 0, 6, 0};
    out.WriteBlob(first, sizeof first);
    // An empty blob still writes its length, which the reader must consume to reach the end.
    out.WriteBlob(first, 0);
    Deserializer in(out.Data());
    ASSERT_TRUE(read.Deserialize(in));
    EXPECT_EQ(read.dungeon_index, 5);
    EXPECT_EQ(read.floor_index, 6);
    EXPECT_EQ(read.turn_count, 0u);
    EXPECT_EQ(read.eradicated_type, -1);
    EXPECT_EQ(read.floor_music, 0xFF);
    EXPECT_EQ(read.monster_house_row, 0xFF);
    EXPECT_EQ(read.dungeon_effect, 0);
    EXPECT_EQ(read.effect_variant, 0);
    EXPECT_EQ(read.object_id_counter, 777u);
    EXPECT_TRUE(in.AtEnd());
}

}  // namespace

// The progress record: its rules and its section of the progress save.
#include "persist/GameData.h"

#include <gtest/gtest.h>

#include "persist/Serializer.h"
#include "ui/library/GameDataLibraryView.h"

namespace {

// A record with something in every part of the section.
GameData FilledRecord() {
    GameData data;
    data.head.flags = GameData::kRunInProgress;
    data.head.money = 1234;
    data.head.load_count = 9;
    data.head.dungeon_index = 3;
    // The entry made for 11 is kept under 19. With type 40's entry, which a new GameData already
    // holds, and 7's, the record ends up with three actor entries. kFirstPreset counts on that
    // number.
    data.AddActorType(11);
    data.AddActorType(7);
    data.placementTypes = {30, 45};
    // The first and last of the 128 values and the last flag byte are set, so a raw area written
    // too short or shifted shows up in the round trip. Bit 0x80 of byte 63 is flag 63 * 8 + 7 =
    // 511.
    data.globalValues[0] = -5;
    data.globalValues[127] = 77;
    data.globalFlags[63] = 0x80;
    // This adds a second player record and makes it the current one, so the two counters below
    // belong to type 19 and type 40's record stays at zero.
    data.SelectPlayerRecord(19);
    data.GetCurrentPlayerRecord().play_time = 3600;
    data.GetCurrentPlayerRecord().partner_kill_count = 42;
    data.GetOrAddActorEntry(7).max_level = 99;
    data.GetOrAddActorEntry(7).kill_count = 3000;
    PartyPreset& party = data.AddPartyPreset();
    party.name = "パーティー01";
    party.player_type = 19;
    party.members = {7, 11};
    // The second preset stays empty, so the lists hold a filled and an empty blob, and a reader
    // that stumbles over the first preset loses count of the second.
    data.AddPartyPreset();
    FormationPreset& formation = data.AddFormationPreset();
    formation.name = "配置01";
    formation.partners = {45};
    // Raise pads the table to {0, 0, 9}, then Grow(4) adds a zero and sets the top rank to 4.
    data.weaponTables[0].Raise(2, 9);
    data.weaponTables[0].Grow(4);
    // Table 37 is the last of the 38 shield tables. Reading it back correctly proves that
    // everything stored before it was passed over by the right number of bytes.
    data.shieldTables[37].Raise(0, 1);
    return data;
}

std::vector<std::uint8_t> Section(const GameData& data) {
    Serializer out;
    data.Serialize(out);
    return out.Data();
}

// Takes the bytes by value, so a caller can hand over a damaged or shortened copy and keep its own
// section. The result is Deserialize's own: false when the section ends too early.
bool ReadSection(GameData& data, std::vector<std::uint8_t> bytes) {
    Deserializer in(std::move(bytes));
    return data.Deserialize(in);
}

// Reset starts from a filled record, so that party, counters, entries and flags left over from the
// earlier run would be seen.
TEST(GameData, ResetMakesType40ThePlayerWithItsRecordAndEntry) {
    GameData data = FilledRecord();
    data.Reset();
    EXPECT_EQ(data.head.player_type, 40);
    ASSERT_EQ(data.playerRecords.size(), 1u);
    EXPECT_EQ(data.playerRecords[0].player_type, 40);
    EXPECT_EQ(data.playerRecords[0].play_time, 0u);
    ASSERT_EQ(data.actorEntries.size(), 1u);
    EXPECT_EQ(data.actorEntries[0].actor_type, 40);
    EXPECT_EQ(data.actorEntries[0].tactic, 1);
    EXPECT_EQ(data.head.bless_service_count, 5u);
    EXPECT_EQ(data.head.levelup_service_count, 5u);
    EXPECT_TRUE(data.partyTypes.empty());
    EXPECT_FALSE(data.IsRunInProgress());
}

// Types 11 and 19 share one actor entry, stored under 19, and every lookup, addition or removal by
// 11 reaches it. The party list is the exception and keeps the number it was given.
TEST(GameData, TheSecondFormIsKeptAsTheFirst) {
    GameData data;
    EXPECT_TRUE(data.AddActorType(11));
    EXPECT_EQ(data.partyTypes, std::vector<std::uint16_t>{11}) << "the party keeps 11";
    ASSERT_NE(data.FindActorEntry(19), nullptr);
    EXPECT_EQ(data.FindActorEntry(11), data.FindActorEntry(19));
    EXPECT_EQ(&data.GetOrAddActorEntry(11), data.FindActorEntry(19));
    // Two entries: type 40's, which a new record starts with, and the shared one. A separate entry
    // for 11 would make three.
    EXPECT_EQ(data.actorEntries.size(), 2u);
    data.RemoveActorEntry(11);
    EXPECT_EQ(data.FindActorEntry(19), nullptr);
    EXPECT_EQ(data.actorEntries.size(), 1u);
}

TEST(GameData, AddingAPartyMemberTwiceChangesNothing) {
    GameData data;
    data.actorEntries.clear();
    ASSERT_TRUE(data.AddActorType(7));
    // The entry made by the first call is removed, so the refused second call would give itself
    // away by making it again.
    data.actorEntries.clear();
    EXPECT_FALSE(data.AddActorType(7));
    EXPECT_TRUE(data.actorEntries.empty()) << "no entry is made for a member already in the party";
}

TEST(GameData, SelectingAPlayerKeepsTheCountersOfAKnownOne) {
    GameData data;
    data.GetCurrentPlayerRecord().turn_count = 50;
    data.SelectPlayerRecord(19);
    EXPECT_EQ(data.head.player_type, 19);
    EXPECT_EQ(data.GetCurrentPlayerRecord().player_type, 19);
    EXPECT_EQ(data.GetCurrentPlayerRecord().turn_count, 0u);
    // Going back to 40 must find its old record. Adding a fresh one would give a turn count of 0
    // and a third record.
    data.SelectPlayerRecord(40);
    EXPECT_EQ(data.GetCurrentPlayerRecord().turn_count, 50u);
    EXPECT_EQ(data.playerRecords.size(), 2u);
}

// Raise and Grow change different things: Raise lengthens the levels up to the index and keeps the
// higher level but leaves the top rank alone, while Grow sets the top rank and lengthens the
// levels to match.
TEST(GameData, LevelTablesGrowAndRaise) {
    LevelTable table;
    table.Raise(3, 7);
    EXPECT_EQ(table.levels, (std::vector<std::uint8_t>{0, 0, 0, 7}));
    EXPECT_EQ(table.top_rank, 0u);
    table.Raise(3, 2);
    EXPECT_EQ(table.levels[3], 7) << "a lower level leaves the highest";
    table.Grow(5);
    EXPECT_EQ(table.top_rank, 5u);
    EXPECT_EQ(table.levels.size(), 5u);
}

TEST(GameData, FlagNIsBitNAnd7OfByteNShifted3) {
    GameData data;
    // Flag 9 is in byte 9 >> 3 = 1 at bit 9 & 7 = 1, which is mask 0x02.
    data.globalFlags[1] = 0x02;
    EXPECT_TRUE(data.IsGlobalFlagSet(9));
    EXPECT_FALSE(data.IsGlobalFlagSet(8));
    // Numbers outside 0 to 511 answer false instead of reading beyond the 64 flag bytes.
    EXPECT_FALSE(data.IsGlobalFlagSet(-1));
    EXPECT_FALSE(data.IsGlobalFlagSet(512));
}

TEST(GameData, CountersAndPlayTimeStopAtTheirLimits) {
    std::uint32_t counter = GameData::kCounterLimit - 1;
    GameData::AddToCounter(counter, 5);
    EXPECT_EQ(counter, GameData::kCounterLimit);
    std::uint64_t playTime = GameData::kPlayTimeLimit - 10;
    // Ten below the limit plus 9 stops one short of it, so the sum must come out exact and not be
    // rounded up to the limit.
    GameData::AddPlayTime(playTime, 9);
    EXPECT_EQ(playTime, GameData::kPlayTimeLimit - 1);
    // A plain 64-bit sum would wrap round to kPlayTimeLimit - 2 and look valid, so the limit has
    // to be checked without relying on the sum.
    GameData::AddPlayTime(playTime, UINT64_MAX);
    EXPECT_EQ(playTime, GameData::kPlayTimeLimit);
}

TEST(GameDataSection, RoundTripsEveryPart) {
    const GameData data = FilledRecord();
    const std::vector<std::uint8_t> section = Section(data);
    GameData read;
    ASSERT_TRUE(ReadSection(read, section));
    // Writing the read record again and comparing bytes covers every stored field, including those
    // not checked by name below.
    EXPECT_EQ(Section(read), section);
    EXPECT_EQ(read.head.player_type, 19);
    EXPECT_EQ(read.GetCurrentPlayerRecord().partner_kill_count, 42u) << "the current record is reselected";
    ASSERT_EQ(read.partyPresets.size(), 2u);
    EXPECT_EQ(read.partyPresets[0].name, "パーティー01");
    EXPECT_EQ(read.partyPresets[0].members, (std::vector<std::uint16_t>{7, 11}));
    EXPECT_EQ(read.formationPresets[0].partners, std::vector<std::uint16_t>{45});
    EXPECT_EQ(read.weaponTables[0].top_rank, 4u);
    EXPECT_EQ(read.weaponTables[0].levels, (std::vector<std::uint8_t>{0, 0, 9, 0}));
}

TEST(GameDataSection, LaysOutTheHeadAndAnEmptyPresetAsStored) {
    GameData data;
    data.head.money = 0x01020304;
    data.head.player_type = -1;
    data.AddPartyPreset().player_type = 0x11223344;
    const std::vector<std::uint8_t> section = Section(data);
    // The head takes 52 bytes: a 4-byte length and 48 bytes of data. Positions inside the head are
    // therefore written as 4 plus the field's offset, with money at 8 and the 16-bit player type
    // at 46.
    ASSERT_GE(section.size(), 52u);
    EXPECT_EQ(std::vector<std::uint8_t>(section.begin(), section.begin() + 4),
              (std::vector<std::uint8_t>{48, 0, 0, 0}));
    EXPECT_EQ(std::vector<std::uint8_t>(section.begin() + 12, section.begin() + 16),
              (std::vector<std::uint8_t>{4, 3, 2, 1}));
    EXPECT_EQ(section[4 + 46], 0xFF);
    EXPECT_EQ(section[4 + 47], 0xFF);

    // The lists before the presets: two empty type lists, the raw areas, one record, one entry.
    const std::size_t presets = 52 + 4 + 4 + 512 + 64 + (4 + 4 + 64) + (4 + 4 + 12);
    // In order: one preset in the list, a blob length of 12, the player type with its low byte
    // first, then four 16-bit zeros for the offset and length of the name and of the members.
    const std::vector<std::uint8_t> expected = {1,    0,    0, 0, 12, 0, 0, 0, 0x44, 0x33,
                                                0x22, 0x11, 0, 0, 0,  0, 0, 0, 0,    0};
    EXPECT_EQ(std::vector<std::uint8_t>(section.begin() + presets, section.begin() + presets + 20), expected)
        << "an empty name and list are twelve bytes with every offset and length zero";
}

// Regression: a level table's top rank and entry count are one byte each in the section; a longer
// table was written with the low byte of its count and corrupted the tables after it.
TEST(GameDataSection, LongLevelTablesAreCutToWhatTheirBytesHold) {
    GameData data;
    data.weaponTables[1].levels.assign(300, 5);
    data.weaponTables[1].top_rank = 300;
    // This table is stored after the weapon tables, so it reads back correctly only if the long
    // table's count agrees with the levels written for it.
    data.shieldTables[0].Raise(1, 8);
    GameData read;
    ASSERT_TRUE(ReadSection(read, Section(data)));
    EXPECT_EQ(read.weaponTables[1].top_rank, 255u);
    EXPECT_EQ(read.weaponTables[1].levels.size(), 255u);
    EXPECT_EQ(read.shieldTables[0].levels, (std::vector<std::uint8_t>{0, 8}));
}

TEST(GameDataSection, ExtraLevelTablesArePassedOver) {
    GameData data;
    data.shieldTables[0].Raise(0, 3);
    std::vector<std::uint8_t> section = Section(data);
    // 46 weapon tables: the last one is read past, the shield tables and the warp record still follow.
    const std::size_t weaponCount = section.size() - 6 - (4 + 38 * 8 + 1) - 45 * 8 - 4;
    section[weaponCount] = 46;
    // One more table in stored form: a blob length of 4, then its four bytes. It goes in right
    // after the 45th table.
    const std::vector<std::uint8_t> extra = {4, 0, 0, 0, 9, 1, 4, 0};
    section.insert(section.begin() + static_cast<std::ptrdiff_t>(weaponCount + 4 + 45 * 8), extra.begin(),
                   extra.end());
    GameData read;
    ASSERT_TRUE(ReadSection(read, section));
    EXPECT_EQ(read.shieldTables[0].levels, std::vector<std::uint8_t>{3});
}

struct Damage {
    const char* what;
    std::size_t offset;  // in the section of FilledRecord
    std::vector<std::uint8_t> bytes;
};

class DamagedSections : public ::testing::TestWithParam<Damage> {};

// Regression: offsets and lengths inside presets and tables were trusted, so a damaged section read
// outside its blob; every such element now keeps its defaults and the elements after it are read.
TEST_P(DamagedSections, KeepTheDamagedElementsDefaultsAndReadOn) {
    std::vector<std::uint8_t> section = Section(FilledRecord());
    const Damage& damage = GetParam();
    std::copy(damage.bytes.begin(), damage.bytes.end(),
              section.begin() + static_cast<std::ptrdiff_t>(damage.offset));
    GameData read;
    ASSERT_TRUE(ReadSection(read, section)) << damage.what;
    ASSERT_EQ(read.partyPresets.size(), 2u);
    // Each case damages either the name or the members, so only one of the two has to fall back to
    // empty.
    EXPECT_TRUE(read.partyPresets[0].name.empty() || read.partyPresets[0].members.empty()) << damage.what;
    EXPECT_EQ(read.formationPresets[0].partners, std::vector<std::uint16_t>{45}) << damage.what;
    EXPECT_EQ(read.shieldTables[37].levels, std::vector<std::uint8_t>{1}) << damage.what;
}

// Offsets within FilledRecord's section: the first party preset's blob begins after the head, the
// type lists (2 and 2 types), the raw areas, two player records and three actor entries.
constexpr std::size_t kFirstPreset = 52 + 8 + 8 + 512 + 64 + 4 + 2 * 68 + 4 + 3 * 16 + 4;

// Adding 4 to kFirstPreset skips the blob's length, and the next 4 bytes are the player type. Name
// offset, name length, member offset and member count follow at 4, 6, 8 and 10. The values are low
// byte first: {0x40, 0x00} claims 64 members where the blob holds two.
INSTANTIATE_TEST_SUITE_P(
    Offsets, DamagedSections,
    ::testing::Values(Damage{"a name length beyond the blob", kFirstPreset + 4 + 6, {0xFF, 0x00}},
                      Damage{"a member count beyond the blob", kFirstPreset + 4 + 10, {0x40, 0x00}},
                      Damage{"a name offset beyond the blob", kFirstPreset + 4 + 4, {0xF0, 0x00}},
                      Damage{"a member offset beyond the blob", kFirstPreset + 4 + 8, {0xFE, 0xFF}}));

// A section with an empty head and lists but the player record blobs and one actor entry blob.
std::vector<std::uint8_t> SectionOfBlobs(const std::vector<std::vector<std::uint8_t>>& records,
                                         const std::vector<std::uint8_t>& entry) {
    Serializer out;
    const std::uint8_t head[48] = {};
    out.WriteBlob(head, sizeof head);
    out.WriteU32(0);
    out.WriteU32(0);
    // The 512 bytes of global values and the 64 bytes of flags, written without a length in front.
    const std::vector<std::uint8_t> raw(576);
    out.WriteRaw(raw.data(), raw.size());
    out.WriteU32(static_cast<std::uint32_t>(records.size()));
    for (const std::vector<std::uint8_t>& record : records) {
        out.WriteBlob(record.data(), record.size());
    }
    out.WriteU32(1);
    out.WriteBlob(entry.data(), entry.size());
    // Empty lists of party presets, formation presets, weapon tables and shield tables.
    // Deserialize accepts counts of zero for the tables too.
    for (int list = 0; list < 4; ++list) {
        out.WriteU32(0);
    }
    const std::uint8_t noWarp[6] = {};
    out.WriteRaw(noWarp, sizeof noWarp);
    return out.Data();
}

TEST(GameDataSection, ACutSectionIsReportedAndShortRecordsKeepTheirPresets) {
    const std::vector<std::uint8_t> section = Section(FilledRecord());
    for (std::size_t length :
         {std::size_t{0}, std::size_t{30}, std::size_t{52 + 8 + 8 + 100}, section.size() - 400}) {
        GameData read;
        EXPECT_FALSE(ReadSection(read, std::vector<std::uint8_t>(section.begin(), section.begin() + length)))
            << length;
    }

    // A player record blob of 8 bytes and an actor entry blob of 3 bytes.
    GameData read;
    // Short blobs are no error, unlike a cut section: fields that the bytes reach are taken and
    // the others keep their values. The entry's three bytes give type 7 and tactic 2 but end
    // before the use count.
    Deserializer in(SectionOfBlobs({{40, 0, 0, 0, 1, 2, 3, 4}}, {7, 0, 2}));
    EXPECT_TRUE(read.Deserialize(in));
    ASSERT_EQ(read.actorEntries.size(), 1u);
    EXPECT_EQ(read.actorEntries[0].actor_type, 7);
    EXPECT_EQ(read.actorEntries[0].tactic, 2);
    EXPECT_EQ(read.actorEntries[0].use_count, 0u);
    EXPECT_EQ(read.playerRecords[0].play_time, 0u);
}

TEST(GameDataSection, AnEmptyFirstPlayerRecordKeepsTheResetRecordsType) {
    // Regression: every record was read into a zeroed one, so an empty first record became type 0.
    GameData read;
    Deserializer in(SectionOfBlobs({{}, {}}, {7}));
    EXPECT_TRUE(read.Deserialize(in));
    ASSERT_EQ(read.playerRecords.size(), 2u);
    // The first record is read over the one a new GameData holds for type 40, while later records
    // start from zero, so two empty blobs give different types.
    EXPECT_EQ(read.playerRecords[0].player_type, 40);
    EXPECT_EQ(read.playerRecords[1].player_type, 0);
}

TEST(GameDataLibraryView, AnswersTheLibraryFromTheRecord) {
    GameData data = FilledRecord();
    // The stored counter is unsigned and the view's is a signed 32-bit number, so the largest
    // value must be held at INT32_MAX and not turn negative.
    data.GetOrAddActorEntry(19).use_count = 0xFFFFFFFF;
    data.FindPlayerRecord(40)->play_time = 7200;
    const GameDataLibraryView view(data);
    const std::optional<LibraryActorEntry> second = view.FindActorEntry(11);
    ASSERT_TRUE(second.has_value());
    EXPECT_EQ(second->timesUsed, INT32_MAX);
    EXPECT_EQ(view.FindActorEntry(7)->defeats, 3000);
    // 70000 does not fit the 16-bit actor type. Cut to 16 bits it would look up type 4464 instead.
    EXPECT_EQ(view.FindActorEntry(70000), std::nullopt);
    EXPECT_EQ(view.GetActorEntryCount(), 3);
    EXPECT_TRUE(view.HasGlobalFlag(511));
    // The total runs over all player records: 7200 seconds for type 40 and 3600 for type 19.
    EXPECT_EQ(view.GetTotalPlaySeconds(), 10800u);
}

}  // namespace

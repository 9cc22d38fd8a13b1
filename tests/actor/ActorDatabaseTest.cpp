/*
 * Loads actor records from small in-memory script chunks and from the built data set, and checks
 * the database's lookups, level curves, names and drops. Before each test on the small chunks the
 * fixture runs a load in which type 1 is filled in, type 2 has no data and type 3 fails; the tests
 * then read the records, the result and the captured error output. Lookups hand back references,
 * so fallback and clamping are checked by comparing addresses. The data tests load by themselves
 * and look at rules the whole data set must keep.
 */
#include "actor/ActorDatabase.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actor/ActorNameTable.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/GameDataScripts.h"
#include "support/ScriptArchive.h"

using ::testing::HasSubstr;

namespace {

struct GrowthCase {
    GrowthSpec growth;
    int level;
    int expected;
};

// Level 50 is halfway, (50 - 1) / (99 - 1) = 0.5, so the straight curve from 10 to 208 gives 10 +
// 198 * 0.5 = 109, and a cap of 100 cuts that to 100. A falling curve works the same way: 100 to
// 20 gives 60. Between 0 and 100, types 1, 2 and 3 give 25, 75 and 50 at that point, type 7 stays
// at the low end, and level 0 counts as level 1.
TEST(ActorGrowth, CurvesInterpolateFromLevelOneToNinetyNineAndStopAtTheCap) {
    const GrowthCase cases[] = {
        {GrowthSpec::Constant(50), 1, 50}, {GrowthSpec::Constant(50), 99, 50}, {{10, 208, 0, 208}, 50, 109},
        {{10, 208, 0, 100}, 50, 100},      {{10, 208, 0, 208}, 1, 10},         {{10, 208, 0, 208}, 99, 208},
        {{10, 208, 0, 208}, 0, 10},        {{0, 100, 3, 100}, 50, 50},         {{0, 100, 2, 100}, 50, 75},
        {{0, 100, 1, 100}, 50, 25},        {{0, 100, 7, 100}, 50, 0},          {{100, 20, 0, 100}, 50, 60},
    };
    for (const GrowthCase& c : cases) {
        EXPECT_EQ(ActorDatabase::GrowthValue(c.level, c.growth), c.expected)
            << "{" << c.growth.lo << ", " << c.growth.hi << ", " << c.growth.type << ", " << c.growth.cap
            << "} at level " << c.level;
    }
}

// Chunk 1 exercises the record keys; chunk 2 sets no Status; chunk 3 raises an error.
const char* const kRecordChunk = R"(
Status = {
    fullname = "人形遣いティルサーヌ",
    race = eActorRace.Human,
    stable = { eStableState.Parry, eStableState.Ghost },
    spd = eSpeedType.Quick,
    friend = { name = "ティルサーヌ", texture = 12, hp = 50, atk = { 10, 208 }, def = { 5 },
               scaling = eActorScaling.Large, hovering = true, dozing_rate = 45 },
    enemy = {
        { name = "弱いティルサーヌ", texture = 0, hp = { 10, 100, eGrowthType.Sin, 80 }, spd = eSpeedType.Slow,
          conditions = { eConditionType.Float, 99, eConditionType.Sleep } },
        { name = "x", texture = 2.5, race = { eActorRace.Puppet, eActorRace.Magician }, hovering = "yes",
          unique_drop_rate = 0, ItemDropTable = { { eItemCategory.Food, eFoodType.Waffle, 10 } } },
    },
    boss = { texture = 30, unique_drop_rate = 25,
             ItemDropTable = { { eItemCategory.Food, eFoodType.Waffle, 10, { 1, 3 }, { 10, 0 } },
                               "not a row",
                               { eItemCategory.Drug, eDrugType.GreenTea, 30, { 0, 0 }, { 10, 20 }, rarity = 2 } } },
}
)";

class ActorDatabaseLoad : public GameDataScripts {
protected:
    void SetUp() override {
        GameDataScripts::SetUp();
        // The index of a chunk is the actor type it fills, so the two chunks set below land on
        // types 1 and 3 while the others stay empty.
        std::vector<std::string> chunks = EmptyChunks(ActorDatabase::kTypeCount);
        chunks[1] = kRecordChunk;
        chunks[3] = "error('broken chunk')";
        archive = std::make_unique<ScriptArchive>(std::vector<ScriptPackageSource>{{"actor.spk", chunks}});
        // The capture surrounds the load alone, so the report holds what the load wrote to the
        // error stream.
        testing::internal::CaptureStderr();
        loaded = database.Load(archive->Get(), scripts);
        report = testing::internal::GetCapturedStderr();
    }

    const ActorRecord& Record(int category, int rank) const { return database.GetRecord(1, category, rank); }

    std::unique_ptr<ScriptArchive> archive;
    ActorDatabase database;
    bool loaded = false;
    std::string report;
};

TEST_F(ActorDatabaseLoad, ReadsEveryKeyWithItsDefaults) {
    const ActorRecord& friendRecord = Record(eActorCategory::Friend, 0);
    EXPECT_EQ(friendRecord.name, "ティルサーヌ");
    EXPECT_EQ(friendRecord.texture, 12);
    EXPECT_FLOAT_EQ(friendRecord.scaling, 1.4f);
    EXPECT_EQ(friendRecord.hp, GrowthSpec::Constant(50));
    // Two numbers give the low and high ends; the curve type falls to 0 and the cap to the high
    // end, so { 10, 208 } reads as {10, 208, 0, 208}.
    EXPECT_EQ(friendRecord.atk, (GrowthSpec{10, 208, 0, 208}));
    EXPECT_EQ(friendRecord.def, GrowthSpec::Constant(5));
    // The chunk sets neither pow nor addAtk, so these are the defaults, which differ by key: 8 and
    // 0.
    EXPECT_EQ(friendRecord.pow, GrowthSpec::Constant(8));
    EXPECT_EQ(friendRecord.addAtk, GrowthSpec::Constant(0));
    // Race and stable states are stored as bit masks. They and the speed come from the Status
    // table itself, as the friend table names none of them.
    EXPECT_EQ(friendRecord.race, 1u << eActorRace::Human);
    EXPECT_EQ(friendRecord.stable, (1u << eStableState::Parry) | (1u << eStableState::Ghost));
    EXPECT_EQ(friendRecord.speed, eSpeedType::Quick);
    EXPECT_EQ(friendRecord.hovering, 1);
    EXPECT_EQ(friendRecord.dozingRate, 45);
    EXPECT_EQ(database.GetFullName(1), "人形遣いティルサーヌ");
}

TEST_F(ActorDatabaseLoad, RankedRecordsFallBackKeyByKey) {
    ASSERT_EQ(database.GetRankCount(1, eActorCategory::Enemy), 2);
    const ActorRecord& weak = Record(eActorCategory::Enemy, 0);
    EXPECT_EQ(weak.texture, ActorRecord::kDefaultTexture) << "a texture of 0 becomes 199";
    EXPECT_EQ(weak.hp, (GrowthSpec{10, 100, eGrowthType::Sin, 80}));
    EXPECT_EQ(weak.speed, eSpeedType::Slow);
    // The 45 belongs to the friend table, and categories don't share values, so the default of 20
    // stands here.
    EXPECT_EQ(weak.dozingRate, 20);
    // The 99 in the list is not accepted as a condition, and it is dropped without ending the
    // list: Sleep after it is kept.
    EXPECT_THAT(weak.conditions, ::testing::ElementsAre(eConditionType::Float, eConditionType::Sleep));

    const ActorRecord& second = Record(eActorCategory::Enemy, 1);
    EXPECT_EQ(second.texture, ActorRecord::kDefaultTexture) << "a non-integral texture is ignored";
    EXPECT_EQ(second.name, GetBuiltInActorName(1)) << "a name shorter than 2 bytes";
    // A list of races sets one bit per entry and replaces the Human of the type rather than adding
    // to it.
    EXPECT_EQ(second.race, (1u << eActorRace::Puppet) | (1u << eActorRace::Magician));
    EXPECT_EQ(second.hovering, 0) << "hovering must be a boolean";
    EXPECT_TRUE(second.dropTable.empty()) << "the table is read only with a drop rate";
}

TEST_F(ActorDatabaseLoad, BossRecordsCarryTheExtraBossBit) {
    const ActorRecord& boss = Record(eActorCategory::Boss, 0);
    EXPECT_EQ(boss.race, (1u << eActorRace::Human) | (1u << eActorRace::ExtraBoss));
    EXPECT_EQ(boss.name, GetBuiltInActorName(1));
    ASSERT_EQ(boss.dropTable.size(), 2u) << "a row that is no table is skipped";
    EXPECT_EQ(boss.dropTable[0].category, eItemCategory::Food);
    EXPECT_EQ(boss.dropTable[0].low, 1);
    EXPECT_EQ(boss.dropTable[0].high, 3);
    EXPECT_EQ(boss.dropTable[1].firstFloor, 10);
    EXPECT_EQ(boss.dropTable[1].lastFloor, 20);
    EXPECT_EQ(boss.dropTable[0].rarity, 0) << "a row without a rarity is common";
    EXPECT_EQ(boss.dropTable[1].rarity, 2);
}

TEST_F(ActorDatabaseLoad, RanksBeyondTheListAndMissingCategoriesHaveRecords) {
    // Rank 5 is past the two enemy ranks and is clamped to the last, index 1; a category without
    // records gets the shared fallback instead.
    EXPECT_EQ(&Record(eActorCategory::Enemy, 5), &Record(eActorCategory::Enemy, 1));
    const ActorRecord& missing = Record(eActorCategory::Player, 0);
    EXPECT_EQ(&missing, &database.GetFallbackRecord());
    EXPECT_EQ(missing.name, "？？？");
    EXPECT_EQ(missing.texture, 1);
    EXPECT_EQ(missing.hp, GrowthSpec::Constant(999));
    EXPECT_EQ(missing.atk, GrowthSpec::Constant(255));
    // kTypeCount is one past the last type, and a type out of range gives the fallback too.
    EXPECT_EQ(&database.GetRecord(ActorDatabase::kTypeCount, 0, 0), &database.GetFallbackRecord());
}

// Regression: a chunk without "Status" used to read the table the previous chunk left behind.
TEST_F(ActorDatabaseLoad, AChunkWithoutStatusLeavesItsTypeEmpty) {
    for (int category = 0; category < ActorDatabase::kCategoryCount; ++category) {
        EXPECT_EQ(database.GetRankCount(2, category), 0) << category;
    }
}

TEST_F(ActorDatabaseLoad, AFailingChunkStopsTheLoadAndIsReported) {
    EXPECT_FALSE(loaded);
    EXPECT_THAT(report, HasSubstr("actor.spk#3"));
    EXPECT_THAT(report, HasSubstr("broken chunk"));
    EXPECT_EQ(database.GetRankCount(1, eActorCategory::Enemy), 2) << "the types before it stay loaded";
    EXPECT_EQ(database.GetRankCount(3, eActorCategory::Enemy), 0);
}

TEST_F(ActorDatabaseLoad, DisplayNamesCarryTheLevelOfHostileActors) {
    struct Case {
        int category;
        int level;
        const char* suffix;
    };
    // Enemies and bosses show the level from 2 upwards and EX at 100; the other categories leave
    // the name bare, here at level 50.
    const Case cases[] = {
        {eActorCategory::Enemy, 1, ""},      {eActorCategory::Enemy, 2, "2"},
        {eActorCategory::Enemy, 12, "12"},   {eActorCategory::Boss, 99, "99"},
        {eActorCategory::Boss, 100, "EX"},   {eActorCategory::Friend, 50, ""},
        {eActorCategory::NonPlayer, 50, ""}, {eActorCategory::Player, 50, ""},
    };
    for (const Case& c : cases) {
        std::string name;
        database.GetDisplayName(1, name, c.category, 0, c.level);
        EXPECT_EQ(name, database.GetRecord(1, c.category, 0).name + c.suffix) << c.category << " " << c.level;
    }
}

// Draws the given values in turn.
class ScriptedRandom : public Talos::Random::ITalosRandomGenerator {
public:
    explicit ScriptedRandom(std::vector<std::uint32_t> draws) : draws_(std::move(draws)) {}
    void Seed(std::uint32_t) override {}
    std::uint32_t GetSeed() const override { return 0; }
    // at() throws once the list is used up, so drawing more often than a test foresees fails it.
    std::uint32_t Next() override { return draws_.at(next_++); }

private:
    std::vector<std::uint32_t> draws_;
    std::size_t next_ = 0;
};

TEST_F(ActorDatabaseLoad, DropsAreDrawnFromTheRowsOfTheFloor) {
    // The four draws serve the four successful picks in order: 0 and 39 go to the two picks at
    // floor 15, 5 to floor 21 and 39 to the last one. The pick at floor 3 and the one without a
    // drop rate must take none, or the later values would shift.
    ScriptedRandom random({0, 39, 5, 39});
    DropContext context;
    context.random = &random;
    context.floorNumber = 3;
    EXPECT_FALSE(database.PickDrop(1, eActorCategory::Boss, 0, context)) << "every row starts at floor 10";

    context.floorNumber = 15;  // both rows: ranges [0, 10) and [10, 40)
    EXPECT_EQ(database.PickDrop(1, eActorCategory::Boss, 0, context)->kind, eFoodType::Waffle);
    EXPECT_EQ(database.PickDrop(1, eActorCategory::Boss, 0, context)->kind, eDrugType::GreenTea);

    // The waffle's last floor of 0 sets no upper limit, so it is the one row left here, and the
    // draw of 5 lands in it.
    context.floorNumber = 21;  // past the last floor of the tea
    context.isItemUnavailable = [](int category, int) { return category == eItemCategory::Drug; };
    EXPECT_EQ(database.PickDrop(1, eActorCategory::Boss, 0, context)->kind, eFoodType::Waffle);
    EXPECT_FALSE(database.PickDrop(1, eActorCategory::Enemy, 1, context)) << "no drop rate";

    context.floorNumber = 15;
    context.isItemUnavailable = nullptr;
    // The total weight shrinks from 40 to 10 with the tea gone, so the same draw that picked the
    // tea above now has to land on the waffle.
    context.highestRarity = 1;  // the tea's rarity 2 is beyond it: 39 falls on the waffle
    EXPECT_EQ(database.PickDrop(1, eActorCategory::Boss, 0, context)->kind, eFoodType::Waffle);
}

// The shipped data set: every actor type has records and a full name.
class ActorDatabaseData : public BuiltGameData {};

TEST_F(ActorDatabaseData, EveryTypeOfTheDataSetHasRecords) {
    ActorDatabase database;
    ASSERT_TRUE(database.Load(archive.get(), scripts));
    for (int type = 0; type < ActorDatabase::kTypeCount; ++type) {
        int records = 0;
        for (int category = 0; category < ActorDatabase::kCategoryCount; ++category) {
            records += database.GetRankCount(type, category);
        }
        EXPECT_GT(records, 0) << eActorType::kNames[type];
        EXPECT_GE(database.GetFullName(type).size(), 2u) << eActorType::kNames[type];
    }
}

// A partner that changes into another type keeps a name and a figure: the type it becomes has a
// partner record of its own (not the fallback "？？？").
TEST_F(ActorDatabaseData, ThePartnerAnOstrelChangesIntoHasARecord) {
    ActorDatabase database;
    ASSERT_TRUE(database.Load(archive.get(), scripts));
    ASSERT_GT(database.GetRankCount(eActorType::Velkhorn, eActorCategory::Friend), 0);
    const ActorRecord& velkhorn = database.GetRecord(eActorType::Velkhorn, eActorCategory::Friend, 0);
    EXPECT_NE(&velkhorn, &database.GetFallbackRecord());
    EXPECT_EQ(velkhorn.texture, database.GetRecord(eActorType::Velkhorn, eActorCategory::Enemy, 0).texture);
}

// No partner stands taller than the player: a partner's records, and the ranks it is met in as an
// enemy, are at most the player's size (a doll is smaller); only the boss records may be larger.
TEST_F(ActorDatabaseData, NoPartnerIsDrawnLargerThanThePlayer) {
    ActorDatabase database;
    ASSERT_TRUE(database.Load(archive.get(), scripts));
    const float playerSize = database.GetRecord(eActorType::Gelda, eActorCategory::Player, 0).scaling;
    for (int type = 0; type < ActorDatabase::kTypeCount; ++type) {
        // A type without a friend record is no partner and is left out. For the rest, the ranks of
        // the three listed categories are compared, which leaves Boss and NonPlayer unchecked.
        if (database.GetRankCount(type, eActorCategory::Friend) == 0) {
            continue;
        }
        for (const int category : {eActorCategory::Player, eActorCategory::Friend, eActorCategory::Enemy}) {
            for (int rank = 0; rank < database.GetRankCount(type, category); ++rank) {
                EXPECT_LE(database.GetRecord(type, category, rank).scaling, playerSize)
                    << eActorType::kNames[type] << " category " << category << " rank " << rank;
            }
        }
    }
}

}  // namespace

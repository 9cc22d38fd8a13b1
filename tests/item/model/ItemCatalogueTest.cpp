/*
 * Checks how the item tables are read from the script global "Desc" and how lookups answer with
 * and without them. Read runs a chunk that sets the global and has it turned into the table of one
 * category; the getters then take a category or kind, counted from 0, while the script's rows
 * count from 1. The tables are shared by the whole process, so a table that is not released would
 * be seen by the next test. The last tests run the whole loader, once over chunks made by hand and
 * once over the built game data.
 */
#include "item/model/ItemCatalogue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "item/model/ItemCatalogueLoader.h"
#include "script/enums/EffectType.h"
#include "script/enums/EquipmentTexType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/GameDataScripts.h"
#include "support/ScriptArchive.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// A data state whose "Desc" tables are set by each test; the catalogue is released after each.
class ItemDescTable : public GameDataScripts {
protected:
    // Some checks expect a category to have no table, and would depend on the order of the tests
    // if one were left behind.
    void TearDown() override { ReleaseItemCatalogue(); }

    // Runs `source` and reads its Desc as the category's table.
    bool Read(int category, const std::string& source, DescReport* report = nullptr) {
        // A chunk that fails is reported but does not stop the read, which then works on whatever
        // Desc holds.
        EXPECT_TRUE(scripts.RunChunk(source)) << source;
        return ReadItemDescTable(category, scripts.GetState(), report);
    }

    // A Desc of `count` rows, each `row`, followed by `extra` statements.
    static std::string Rows(int count, const std::string& row, const std::string& extra = "") {
        // The row text is evaluated anew in each pass, so the rows are separate tables. The extra
        // statements run after the loop and can replace single rows, as a test does with Desc[2].
        std::string source =
            "Desc = {}\nfor k = 1, " + std::to_string(count) + " do Desc[k] = " + row + " end\n";
        return source + extra;
    }
};

// A weapon stage: attack 5, limit 10, capacity 3, buy 1200, sell 300, the level seals `seals`,
// innate seals {O.Ear, -1, -1}, flags THRUST, sprite `sprite`, a red swing and a sounding strike.
// `glint` is what follows the strike look (the glint position, or nothing).
std::string Stage(const std::string& seals, const std::string& sprite, const std::string& glint = "") {
    // The arguments are pasted in as script source, so a glint has to bring its own comma, as in
    // ", 1".
    return "{ 5, 10, 3, 1200, 300, " + seals + ", { eOrbType.Ear, -1, -1 }, eWeponFlags.THRUST, " + sprite +
           ", { { eEffectType.hit_zan, { 255, 200, 16, 1 } }, { 7 } }, { { -1, { 128, 0, 0, 300 } }, { 43 } "
           "}" + glint + " }";
}

TEST_F(ItemDescTable, ConsumableRowsKeepOnlyTheSealsTheyName) {
    ASSERT_TRUE(Read(eItemCategory::Drug,
                     Rows(eDrugType::MaxDrug, "{ { -1, -1, -1 }, 100, 50, eItemUseFlags.DIRECT }")));
    const ConsumableDesc* drug = GetConsumableDesc(eItemCategory::Drug, eDrugType::Sake);
    ASSERT_NE(drug, nullptr);
    // A position holding -1 is left out, so three of them give an empty list and not three
    // entries.
    EXPECT_THAT(drug->seals, IsEmpty());
    EXPECT_EQ(drug->buyPrice, 100u);
    EXPECT_EQ(drug->sellPrice, 50u);
    EXPECT_EQ(drug->useFlags, static_cast<std::uint32_t>(eItemUseFlags::DIRECT));

    // A missing seal position names no seal (not seal 0, Ear); strings and numbers beyond the seals
    // are left out and reported.
    DescReport report;
    // The ids of seals end at 281, so 282 is the first number refused. Of the second row only 7 is
    // left, and the read still succeeds.
    ASSERT_TRUE(
        Read(eItemCategory::Food,
             Rows(eFoodType::MaxFood, "{ { 12 }, 10, 5, 1 }", "Desc[2] = { { 'x', 282, 7 }, 10, 5, 1 }"),
             &report));
    EXPECT_THAT(GetConsumableDesc(eItemCategory::Food, 0)->seals, ElementsAre(12));
    EXPECT_THAT(GetConsumableDesc(eItemCategory::Food, 1)->seals, ElementsAre(7));
    ASSERT_EQ(report.droppedSeals.size(), 2u);
    // The path leads through row 2, its first field and the first position in it, all counted from
    // 1 as in the script.
    EXPECT_EQ(report.droppedSeals[0].path, "Desc[2][1][1]");
    EXPECT_FALSE(report.droppedSeals[0].isNumber);
    EXPECT_EQ(report.droppedSeals[1].path, "Desc[2][1][2]");
    EXPECT_EQ(report.droppedSeals[1].value, 282);
}

TEST_F(ItemDescTable, EquipmentStagesReadLevelSealsLooksAndSprites) {
    const std::string stages = "{ " + Stage("{ { 90, 5 }, 91, -1, { -1, 3 } }", "eWeaponTexType.Gourd_1") +
                               ", " + Stage("{}", "eWeaponTexType.Gourd_2") + ", " +
                               Stage("{}", "eWeaponTexType.Gourd_3", ", 1") + ", " +
                               Stage("{}", "eWeaponTexType.Gourd_4", ", 2") + " }";
    // Each of the 45 weapons needs an entry in Ranks, even an empty one. Ranks[4] belongs to kind
    // 3, the Gourd.
    ASSERT_TRUE(
        Read(eItemCategory::Weapon,
             Rows(eWeaponType::MaxWeapon, "{ 20, 60 }",
                  "Desc.Ranks = {}\nfor k = 1, 45 do Desc.Ranks[k] = {} end\nDesc.Ranks[4] = " + stages)));
    const WeaponDesc* gourd = GetWeaponDesc(eWeaponType::Gourd);
    ASSERT_NE(gourd, nullptr);
    EXPECT_EQ(gourd->pricePerLevel, 20);
    EXPECT_EQ(gourd->pricePerCorrection, 60);
    ASSERT_EQ(gourd->ranks.size(), 4u);
    const WeaponRankDesc& first = gourd->ranks[0];
    // A pair gives seal and level, and a bare number such as 91 gets level 0. Both the bare -1 and
    // the pair that starts with -1 are left out.
    EXPECT_THAT(first.levelSeals, ElementsAre(LevelSeal{90, 5}, LevelSeal{91, 0}));
    EXPECT_THAT(first.innateSeals, ElementsAre(eOrbType::Ear));
    EXPECT_EQ(first.baseAttack, 5);
    EXPECT_EQ(first.buyPrice, 1200u);
    EXPECT_EQ(first.weaponFlags, eWeponFlags::THRUST);
    EXPECT_EQ(first.swingLook.first, static_cast<int>(eEffectType::hit_zan));
    // The four components fill the colour from the top byte down: 255, 200, 16 and 1 become FF,
    // C8, 10 and 01.
    EXPECT_EQ(first.swingLook.colour, 0xFFC81001u);
    EXPECT_EQ(first.swingLook.third, 7);
    // The last component is 300 = 0x12C, of which only 0x2C remains; it does not spill into the
    // byte above.
    EXPECT_EQ(first.strikeLook.colour, 0x8000002Cu) << "each component keeps its low byte";
    EXPECT_EQ(first.strikeLook.third, 43);
    EXPECT_FALSE(first.glint) << "no glint position";
    EXPECT_TRUE(gourd->ranks[2].glint);
    EXPECT_FALSE(gourd->ranks[3].glint) << "only 1 is a glint";

    // Stages count from 0, so 3 is the fourth and last one. Anything that can't be found gives
    // sprite 0 instead of an error.
    EXPECT_EQ(GetEquipmentSpriteId(eItemCategory::Weapon, eWeaponType::Gourd, 3),
              static_cast<int>(eWeaponTexType::Gourd_4));
    EXPECT_EQ(GetEquipmentSpriteId(eItemCategory::Weapon, eWeaponType::Gourd, 4), 0) << "past the last stage";
    EXPECT_EQ(GetEquipmentSpriteId(eItemCategory::Shield, eWeaponType::Gourd, 0), 0) << "no shield table";
    // A kind with an empty Ranks entry still has a description; only a kind outside the table
    // gives null.
    EXPECT_THAT(GetWeaponDesc(0)->ranks, IsEmpty());
    EXPECT_EQ(GetWeaponDesc(eWeaponType::MaxWeapon), nullptr);
}

TEST_F(ItemDescTable, NumbersAreTruncatedIntoTheirFields) {
    // The second row holds values that fit no integer field: they must not make the read fail.
    ASSERT_TRUE(Read(eItemCategory::Other, Rows(eOtherType::MaxOther, "{ { 300.9, -1 }, '2' }",
                                                "Desc[2] = { { 1e300, 0/0 }, {} }")));
    const OtherDesc* junk = GetOtherDesc(0);
    EXPECT_EQ(junk->buyPrice, 300u);
    // The -1 wraps around in the unsigned 32-bit field and is not cut to 0.
    EXPECT_EQ(junk->sellPrice, 0xFFFFFFFFu);
    EXPECT_EQ(junk->useFlags, 2u) << "a numeric string converts";
    EXPECT_EQ(GetOtherDesc(1)->sellPrice, 0u) << "not a number";
    EXPECT_EQ(GetOtherDesc(1)->useFlags, 0u) << "a table where a number stands reads as 0";
}

struct MalformedCase {
    int category;
    const char* source;
    // Part of the expected text in the form "path: message"; it is looked for in both the report
    // and the error output.
    const char* fault;
};

// A malformed table is refused with the place of its fault; the category then keeps no table.
TEST_F(ItemDescTable, MalformedTablesAreRefusedWithThePlaceOfTheFault) {
    // Each source is well formed up to its fault, so the reported place is the one meant. In the
    // long weapon case that is weapon 3, stage 1, tenth value: the look is an empty table, so its
    // first entry is missing.
    const MalformedCase cases[] = {
        {eItemCategory::Tag, "Desc = nil", "Desc: is missing where a table is expected"},
        {eItemCategory::Tag, "Desc = { { {}, 1, 1, 1 } }", "Desc[2]: is missing"},
        {eItemCategory::Card, "Desc = {} for k = 1, 32 do Desc[k] = { 5, 1, 1, 1 } end",
         "Desc[1][1]: is a number where a table is expected"},
        {eItemCategory::Weapon, "Desc = {} for k = 1, 45 do Desc[k] = { 1, 1 } end",
         "Desc.Ranks: is missing"},
        {eItemCategory::Weapon,
         "Desc = { Ranks = {} } for k = 1, 45 do Desc[k] = { 1, 1 }; Desc.Ranks[k] = {} end "
         "Desc.Ranks[3] = { { 1, 1, 1, 1, 1, {}, {}, 0, 0, {}, { {}, {} } } }",
         "Desc.Ranks[3][1][10][1]: is missing"},
        {eItemCategory::Amulet, "Desc = {} for k = 1, 78 do Desc[k] = { 1, {} } end Desc.Price = {}",
         "Desc.Price[1]: is missing"},
        {eItemCategory::Sukima, "Desc = {} for k = 1, 15 do Desc[k] = { {}, 'x', {}, 1 } end",
         "Desc[1][2]: is a string where a table is expected"},
        {eItemCategory::Orb, "Desc = {} for k = 1, 282 do Desc[k] = { {}, true, 1, 1 } end",
         "Desc[1][2]: is a boolean where a table is expected"},
    };
    for (const MalformedCase& c : cases) {
        DescReport report;
        // The capture has to start before the read, which prints its refusal, and is renewed for
        // each case so that messages don't mix.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(Read(c.category, c.source, &report)) << c.source;
        const std::string message = testing::internal::GetCapturedStderr();
        ASSERT_TRUE(report.fault.has_value()) << c.source;
        EXPECT_THAT(report.fault->path + ": " + report.fault->message, HasSubstr(c.fault));
        EXPECT_THAT(message, HasSubstr(c.fault));
        EXPECT_THAT(message, HasSubstr("the table is refused"));
        // Nothing of a refused table is kept, not even the rows that were read before the fault.
        EXPECT_FALSE(HasItemDescTable(c.category)) << c.source;
    }
}

TEST_F(ItemDescTable, FlagLookupsAnswerWithoutTheirTables) {
    ASSERT_TRUE(Read(eItemCategory::Food, Rows(eFoodType::MaxFood, "{ {}, 1, 1, eItemUseFlags.CHOOSE }")));
    ASSERT_TRUE(Read(eItemCategory::Sukima,
                     Rows(eSukimaType::MaxSukima, "{ {}, {}, {}, eSukimaFlags.INSERT + eSukimaFlags.USE }")));
    struct Case {
        int kind;
        std::uint32_t mask;
        int category;
        bool expected;
    };
    // Food 0 answers from its row, while food 30 lies past the table and counts as DIRECT. Without
    // a table orbs count as CHOOSE and drugs as DIRECT. Sukima count as DIRECT although their
    // table is loaded, since its rows hold flags of another set.
    const Case cases[] = {
        {0, eItemUseFlags::CHOOSE, eItemCategory::Orb, true},
        {0, eItemUseFlags::DIRECT, eItemCategory::Orb, false},
        {0, eItemUseFlags::DIRECT, eItemCategory::Sukima, true},
        {0, eItemUseFlags::CHOOSE, eItemCategory::Sukima, false},
        {0, eItemUseFlags::CHOOSE, eItemCategory::Food, true},
        {0, eItemUseFlags::DIRECT, eItemCategory::Food, false},
        {30, eItemUseFlags::DIRECT, eItemCategory::Food, true},
        {30, eItemUseFlags::CHOOSE, eItemCategory::Food, false},
        {0, eItemUseFlags::DIRECT, eItemCategory::Drug, true},
        {0, eItemUseFlags::CHOOSE, eItemCategory::Drug, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasItemUseFlags(c.kind, c.mask, c.category), c.expected)
            << "kind " << c.kind << " mask " << c.mask << " category " << c.category;
    }
    EXPECT_TRUE(HasSukimaFlags(3, eSukimaFlags::INSERT | eSukimaFlags::USE));
    EXPECT_FALSE(HasSukimaFlags(3, eSukimaFlags::RETRIEVE));
    // Kind 15 is one past the last row. An empty mask asks for no flag at all, yet a kind without
    // a row still gets false.
    EXPECT_FALSE(HasSukimaFlags(15, 0));
    EXPECT_FALSE(HasOrbFlags(0, 0)) << "no seal table";
    EXPECT_EQ(GetItemKindCount(eItemCategory::Newspaper), 1);
    // MaxItem marks the end of the categories and is none itself, so it has no kinds.
    EXPECT_EQ(GetItemKindCount(eItemCategory::MaxItem), 0);
    EXPECT_EQ(GetItemKindCount(eItemCategory::Orb), 282);
}

// Regression: a chunk without "Desc" used to be read as the table the previous chunk left behind.
TEST_F(ItemDescTable, TheLoaderStopsAtAChunkWithoutItsTable) {
    // Only the first chunk, the weapons, sets Desc. The second one, the shields, is empty and must
    // not be given the weapons' table.
    std::vector<std::string> chunks = EmptyChunks(10);
    chunks[0] = "Desc = { Ranks = {} } for k = 1, 45 do Desc[k] = { 1, 1 }; Desc.Ranks[k] = {} end";
    ScriptArchive archive({{"item_desc.spk", chunks}});
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LoadItemCatalogue(archive.Get(), scripts));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("the item catalogue of the shields: Desc: is missing"));
    // What was loaded before the failure stays in place; the loader does not undo it.
    EXPECT_TRUE(HasItemDescTable(eItemCategory::Weapon));
    EXPECT_FALSE(HasItemDescTable(eItemCategory::Shield));
    EXPECT_FALSE(HasItemDescTable(eItemCategory::Amulet));
}

class ItemCatalogueData : public BuiltGameData {};

TEST_F(ItemCatalogueData, TheShippedCatalogueLoadsEveryTable) {
    EXPECT_TRUE(LoadItemCatalogue(archive.get(), scripts));
    // The categories from Trap upwards are left out, as the loop asks only for those below it.
    for (int category = 0; category < eItemCategory::Trap; ++category) {
        EXPECT_TRUE(HasItemDescTable(category)) << category;
    }
    // Released by hand, since the release in ItemDescTable's TearDown does not run for this
    // fixture.
    ReleaseItemCatalogue();
    EXPECT_FALSE(HasItemDescTable(eItemCategory::Weapon));
}

}  // namespace

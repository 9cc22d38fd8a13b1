/*
 * Checks the table that hides unidentified kinds behind fake names. NewTable deals pool names from
 * the random source, Identify and SetPlayerName change single entries, and Save and Load carry the
 * table as a byte block. ForgetAll covers this knowledge for a floor and ForgetNames uncovers it
 * again. Load reports no failure: damaged input shows only in what the table holds afterwards.
 */
#include "item/model/UnidentifiedInfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "item/model/ByteSpan.h"
#include "script/enums/ItemEnums.h"
#include "support/ScriptedRandom.h"

namespace {

// The set is as large as the number of kinds only if no two share a name. The kinds asked for must
// be hidden ones, since a known kind gives null, from which no string can be built.
std::set<std::string> ShownNames(const UnidentifiedInfo& info, int category, int kinds) {
    std::set<std::string> names;
    for (int kind = 0; kind < kinds; ++kind) {
        names.insert(info.GetDisplayName(kind, category));
    }
    return names;
}

std::vector<std::uint8_t> Saved(const UnidentifiedInfo& info) {
    std::vector<std::uint8_t> block(info.GetSaveSize());
    info.Save(block);
    return block;
}

TEST(UnidentifiedInfo, AFreshTableGivesEveryKindItsOwnFakeName) {
    CountingRandom random{3};
    UnidentifiedInfo info(random);
    info.NewTable();
    EXPECT_EQ(ShownNames(info, eItemCategory::Tag, 25).size(), 25u) << "the tags use their whole pool";
    EXPECT_EQ(ShownNames(info, eItemCategory::Amulet, 38).size(), 38u);
    EXPECT_EQ(ShownNames(info, eItemCategory::Orb, 143).size(), 143u);
    EXPECT_EQ(info.GetDisplayName(38, eItemCategory::Amulet), nullptr) << "accessories are always known";
    EXPECT_EQ(info.GetDisplayName(0, eItemCategory::Weapon), nullptr);
    EXPECT_FALSE(info.IsNameHidden(eItemCategory::Orb, 150));
    EXPECT_TRUE(info.IsNameHidden(eItemCategory::Orb, 142));
}

TEST(UnidentifiedInfo, TheFakeNamesFollowTheSeed) {
    // Each call builds its own generator and table, so the seed is all that differs between runs.
    // The names are copied into strings because the table ends with the call.
    const auto names = [](std::uint32_t seed) {
        CountingRandom random{seed};
        UnidentifiedInfo info(random);
        info.NewTable();
        std::vector<std::string> shown;
        for (int kind = 0; kind < 26; ++kind) {
            shown.push_back(info.GetDisplayName(kind, eItemCategory::Drug));
        }
        return shown;
    };
    EXPECT_EQ(names(11), names(11));
    EXPECT_NE(names(11), names(12));
}

TEST(UnidentifiedInfo, ForgettingHidesKindsUntilTheFloorEnds) {
    CountingRandom random{5};
    UnidentifiedInfo info(random);
    info.NewTable();
    ASSERT_TRUE(info.Identify(eItemCategory::Drug, 3));
    info.SetPlayerName(eItemCategory::Card, 5, "dog");
    ASSERT_STREQ(info.GetDisplayName(5, eItemCategory::Card), "dog");
    info.SetPlayerName(eItemCategory::Drug, 3, "known");
    EXPECT_EQ(info.GetPlayerName(eItemCategory::Drug, 3), nullptr) << "a known kind takes no name";

    // Forgetting lies over the table and erases nothing: the identified drug and the card named
    // "dog" both come back after ForgetNames.
    info.ForgetAll();
    EXPECT_TRUE(info.IsNameHidden(eItemCategory::Drug, 3));
    EXPECT_STRNE(info.GetDisplayName(5, eItemCategory::Card), "dog") << "even named kinds show pool names";
    info.ForgetNames();
    EXPECT_FALSE(info.IsNameHidden(eItemCategory::Drug, 3));
    EXPECT_STREQ(info.GetDisplayName(5, eItemCategory::Card), "dog");
}

TEST(UnidentifiedInfo, ForgettingWithoutATableHidesEveryFamilyForOneFloor) {
    CountingRandom random{5};
    UnidentifiedInfo info(random);
    // NewTable was not called, so there are no entries to hide; the kinds are hidden all the same
    // until ForgetNames.
    info.ForgetAll();
    EXPECT_TRUE(info.IsNameHidden(eItemCategory::Sukima, 0));
    info.ForgetNames();
    EXPECT_FALSE(info.IsNameHidden(eItemCategory::Sukima, 0));
    EXPECT_FALSE(info.IsNameHidden(eItemCategory::Amulet, 37));
}

TEST(UnidentifiedInfo, TheBlockRoundTripsAndDamagedBlocksReadAsFarAsTheyHold) {
    CountingRandom random{9};
    UnidentifiedInfo info(random);
    info.NewTable();
    info.Identify(eItemCategory::Tag, 4);
    info.SetPlayerName(eItemCategory::Drug, 0, "murky");
    const std::vector<std::uint8_t> block = Saved(info);

    UnidentifiedInfo loaded(random);
    loaded.Load(block);
    EXPECT_EQ(Saved(loaded), block);
    EXPECT_STREQ(loaded.GetDisplayName(0, eItemCategory::Drug), "murky");

    // The drug group follows the amulets' 38 entries; its first entry's pool index is 60.
    std::vector<std::uint8_t> wrapped = block;
    // The number at the start of the block is the offset of the drug group. Eight bytes precede
    // its first entry, and the pool index lies four bytes into that entry. The pool has 60 names,
    // 0 to 59, so 60 wraps to 0.
    const std::size_t drugs = GetU32(block, 0);
    PutU16(wrapped, drugs + 8 + 4, 60);
    loaded.Load(wrapped);
    EXPECT_EQ(loaded.EntryOf(eItemCategory::Drug, 0)->poolIndex, 0) << "60 mod 60";

    // A name length past its entry leaves the name out; an entry past its group stops the group.
    std::vector<std::uint8_t> damaged = block;
    // Both kinds of damage go into one block. The length 200 runs past the entry, so "murky" is
    // dropped, yet the table survives.
    PutU16(damaged, drugs + 8 + 8, 200);
    PutU32(damaged, drugs + 8 + 17, 0xFFFF);
    loaded.Load(damaged);
    EXPECT_EQ(loaded.GetPlayerName(eItemCategory::Drug, 0), nullptr);
    EXPECT_TRUE(loaded.HasTable());

    loaded.Load({});
    EXPECT_FALSE(loaded.HasTable()) << "an empty block leaves every kind known";
    EXPECT_FALSE(loaded.IsNameHidden(eItemCategory::Drug, 0));

    // Unlike the empty block above, the first 40 bytes are enough for a table to be made.
    const std::vector<std::uint8_t> cut(block.begin(), block.begin() + 40);
    loaded.Load(cut);
    EXPECT_TRUE(loaded.HasTable()) << "a cut block keeps its fresh entries";
}

}  // namespace

// The sheets of a tag: counted, combined, named, priced and saved; a used sheet flies ahead to the
// first actor on the line, a thrown tag acts once with all its sheets.
#include <gtest/gtest.h>

#include <vector>

#include "TagFixture.h"
#include "actor/condition/ConditionController.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/UnidentifiedInfo.h"
#include "map/GameObjManager.h"
#include "script/enums/MapEnums.h"

namespace {

using T = eTagType;

class TagBase : public TagTest {};

// Each row adds first and spends afterwards. 5 + 251 is 256, which would wrap to 0 in a single
// byte, so that row shows the limit of 10 being applied to the full sum. Negative amounts change
// nothing in either direction: adding -3 does not spend, and using -1 does not add.
TEST_F(TagBase, SheetsStayWithinZeroToTenWhateverIsAddedOrSpent) {
    struct Case {
        int start;
        int add;
        int use;
        int expected;
    };
    const std::vector<Case> cases = {
        {10, 3, 0, 10}, {5, 251, 0, 10}, {5, -3, 0, 5}, {4, 0, 0, 4},
        {5, 0, 12, 0},  {5, 0, -1, 5},   {5, 0, 5, 0},  {5, 0, 2, 3},
    };
    for (const Case& c : cases) {
        CTagImpl& tag = Tag(T::DecelerateTag, c.start);
        tag.AddCharges(c.add);
        tag.UseCharges(c.use);
        EXPECT_EQ(tag.Charges(), c.expected) << c.start << " + " << c.add << " - " << c.use;
    }
}

// The host keeps its own kind and takes only the count, 2 + 3 = 5, so thunder sheets become
// deceleration sheets.
TEST_F(TagBase, CombiningAddsTheSheetsOfAnyKindIntoAnAcceptingKind) {
    CTagImpl& deceleration = Tag(T::DecelerateTag, 2);
    CTagImpl& thunder = Tag(T::ThunderBoltTag, 3);
    ASSERT_TRUE(deceleration.CombineWith(thunder));
    EXPECT_EQ(deceleration.Charges(), 5);
    EXPECT_EQ(deceleration.Kind(), T::DecelerateTag);

    // The refusal belongs to the host alone: these kinds take no sheets in, but the last check in
    // the loop shows that each may still be the material for a freeze tag.
    for (int refusing : {T::AccelerateTag, T::ItemDropTag, T::ReviveTag, T::WhiteTag, T::DispelBreaker}) {
        CTagImpl& host = Tag(refusing, 2);
        EXPECT_FALSE(host.CombineWith(Tag(T::FreezeTag, 1))) << refusing;
        EXPECT_EQ(host.Charges(), 2) << refusing;
        EXPECT_TRUE(Tag(T::FreezeTag, 1).CanCombine(host)) << "a refusing kind still goes into another";
    }
    // A tag that hides an enemy is turned down as material even though both tags are of the same
    // accepting kind.
    CTagImpl& hiding = Tag(T::FreezeTag, 1);
    hiding.SetHiddenEnemy(3, 1);
    EXPECT_FALSE(Tag(T::FreezeTag, 1).CombineWith(hiding));
}

// Both hosts take the frozen flag from the material, which shows that the protection holds back
// the curse and not every flag.
TEST_F(TagBase, ACursedSheetCursesOnlyAnUnprotectedStack) {
    CTagImpl& plain = Tag(T::FreezeTag, 1);
    CTagImpl& guarded = Tag(T::FreezeTag, 1);
    guarded.SetFlags(ItemFlag::Protected);
    for (CTagImpl* host : {&plain, &guarded}) {
        CTagImpl& cursed = Tag(T::FreezeTag, 1);
        cursed.SetFlags(ItemFlag::Cursed | ItemFlag::Frozen);
        ASSERT_TRUE(host->CombineWith(cursed));
        EXPECT_TRUE(host->HasFlag(ItemFlag::Frozen));
    }
    EXPECT_TRUE(plain.HasFlag(ItemFlag::Cursed));
    EXPECT_FALSE(guarded.HasFlag(ItemFlag::Cursed));
}

TEST_F(TagBase, TheNameCarriesTheSheetsAndHidesAnUnknownKindOutsideStorage) {
    CTagImpl& tag = Tag(T::FreezeTag, 4);
    EXPECT_EQ(tag.GetDisplayName(), tag.GetName() + "(4)");
    // A new identification table makes the kind unknown again. The name has to be refreshed after
    // this and after each change of place, because the display name does not follow by itself.
    Dungeon().Identification().NewTable();
    tag.RefreshDisplayName();
    const char* fake = Dungeon().Identification().GetDisplayName(T::FreezeTag, eItemCategory::Tag);
    ASSERT_NE(fake, nullptr);
    EXPECT_EQ(tag.GetDisplayName(), std::string(fake) + "(4)");
    EXPECT_EQ(tag.GetReading(), "【？？？】");
    // In storage the true name is shown although the kind is still unidentified in the table.
    tag.SetPlace(ItemLocation::Storage, nullptr);
    tag.RefreshDisplayName();
    EXPECT_EQ(tag.GetDisplayName(), tag.GetName() + "(4)");
    tag.SetPlace(ItemLocation::None, nullptr);
}

// Three sheets cost 3 × 300 = 900, a curse halves that to 450, and protection adds a flat 1000 to
// give 1900. The flat part does not depend on the sheets, so an empty protected tag still costs
// 1000. The sell price of three plain sheets is a quarter of the buy price, 225.
TEST_F(TagBase, PricesCountEverySheetAndHalveBeforeTheProtectionIsAdded) {
    struct Case {
        int sheets;
        std::uint16_t flags;
        int buy;
    };
    // A deceleration sheet costs 300.
    const std::vector<Case> cases = {
        {3, 0, 900}, {3, ItemFlag::Cursed, 450},     {3, ItemFlag::Protected, 1900},
        {0, 0, 0},   {0, ItemFlag::Protected, 1000},
    };
    for (const Case& c : cases) {
        CTagImpl& tag = Tag(T::DecelerateTag, c.sheets);
        tag.SetFlags(c.flags);
        EXPECT_EQ(tag.GetBuyPrice(), c.buy) << c.sheets << " sheets, flags " << c.flags;
    }
    EXPECT_EQ(Tag(T::DecelerateTag, 3).GetSellPrice(), 225);
}

// The extra record is four bytes with the count in the first. Reading accepts a count of 11 as it
// stands; the limit of ten is enforced by Validate, so a loader has to call both.
TEST_F(TagBase, TheSaveRecordKeepsTheSheetsAndElevenFailTheCheck) {
    CTagImpl& tag = Tag(T::SilenceTag, 7);
    std::vector<std::uint8_t> extra(tag.GetExtraSize());
    tag.WriteExtra(extra);
    EXPECT_EQ(extra, (std::vector<std::uint8_t>{7, 0, 0, 0}));
    CTagImpl& copy = Tag(T::SilenceTag, 0);
    ASSERT_TRUE(copy.ReadExtra(extra));
    EXPECT_EQ(copy.Charges(), 7);
    EXPECT_TRUE(copy.Equals(tag));
    EXPECT_TRUE(copy.Validate());
    extra[0] = 11;
    ASSERT_TRUE(copy.ReadExtra(extra));
    EXPECT_FALSE(copy.Validate());
}

TEST_F(TagBase, ASpawnedTagTakesItsSheetsFromTheRow) {
    ItemSpawnRow row;
    row.category = eItemCategory::Tag;
    row.kind = T::FreezeTag;
    // Equal bounds leave the draw no choice, so the count is known without queuing a random value.
    row.low = row.high = 3;
    auto* tag = AsTag(Dungeon().CreateItemFromRecord(row));
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->Charges(), 3);
    row.low = row.high = -4;
    EXPECT_EQ(AsTag(Dungeon().CreateItemFromRecord(row))->Charges(), 0) << "a negative count adds nothing";
}

// The two enemies stand one behind the other in the line of flight; the sheet stops at the nearer
// one and must not reach the second.
TEST_F(TagBase, AUsedSheetHitsTheFirstActorAheadOnce) {
    CActor* near = Place(3, eActorCategory::Enemy, {4, 1});
    CActor* far = Place(3, eActorCategory::Enemy, {5, 1});
    player->GetStatus().facing = eDirectionType::East;
    UseTag(Tag(T::FreezeTag, 3), *player);
    EXPECT_TRUE(near->HasCondition(eConditionType::Freeze));
    EXPECT_EQ(Slot(*near, eConditionType::Freeze).duration, 30) << "one sheet";
    EXPECT_FALSE(far->HasCondition(eConditionType::Freeze));
}

TEST_F(TagBase, ASheetUsedAtAWallLandsOnItAndReachesNobody) {
    CActor* beyond = Place(3, eActorCategory::Enemy, {7, 1});
    player->GetStatus().facing = eDirectionType::East;
    // Puts a wall right in front of the player at (2, 1), between it and the enemy at (7, 1).
    map->GetCell(3, 1)->SetKind(eCellType::Wall);
    // The effects are counted before the use, so that the increase can be put down to the flying
    // sheet: it is shown even though it hits nobody.
    const int effects = objects->GetObjects(eGameObjType::Effect).Count();
    UseTag(Tag(T::FreezeTag, 1), *player);
    EXPECT_FALSE(beyond->HasCondition(eConditionType::Freeze));
    EXPECT_GT(objects->GetObjects(eGameObjType::Effect).Count(), effects) << "the sheet flew to the wall";
}

// The returned arrival time is a fixed 0.26 s plus 0.0005 s per pixel, so 250 pixels give 0.385 s.
TEST_F(TagBase, TheSheetArrivesAtItsSpeedFromHalfACellAhead) {
    player->GetStatus().facing = eDirectionType::East;
    // From (2, 1) half a cell ahead, (300, 125), to the centre of (5, 1), (550, 125): 250 pixels.
    EXPECT_FLOAT_EQ(CTagImpl::PushFlyingSheet(commands, *player, {5, 1}), 0.26f + 250 * 0.0005f);
    // Straight down to the next cell only the second half of a cell is left, 50 pixels, which
    // gives 0.285 s.
    player->GetStatus().facing = eDirectionType::South;
    EXPECT_FLOAT_EQ(CTagImpl::PushFlyingSheet(commands, *player, {2, 2}), 0.26f + 50 * 0.0005f);
    // Only the returned times matter here, so the recorded flights are dropped unplayed.
    commands.Clear();
}

// The enemy gets one condition of 7 × 30 = 210, against the 30 of a used sheet.
TEST_F(TagBase, AThrownTagActsOnceWithAllItsSheets) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
    ThrowTag(Tag(T::FreezeTag, 7), player, *enemy);
    EXPECT_EQ(Slot(*enemy, eConditionType::Freeze).duration, 210);
}

}  // namespace

// Using items as the player sees it: who may use what, what is used up, what a charm or a gap
// container pays for it, and the enemy that hides in an item.
#include <gtest/gtest.h>

#include <memory>

#include "ItemActionFixture.h"
#include "SheetTag.h"
#include "item/model/DungeonItemManager.h"
#include "map/EventRecord.h"
#include "rules/action/item/ItemActionServices.h"
#include "rules/action/item/TagSheets.h"
#include "rules/action/item/UseItemAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/Utf8.h"

namespace {

// Each test gives the player an item, runs one use to its end through the action queue and reads
// the outcome from the backlog, the item manager and the player. The backlog keeps growing during
// a test, so a test that uses several items compares counts from before and after.
class UsingItems : public ItemActionTest {
protected:
    int Count(std::u8string_view part) {
        int found = 0;
        for (const std::string& line : BacklogLines()) {
            found += line.find(Utf8(part)) != std::string::npos ? 1 : 0;
        }
        return found;
    }
    bool Logged(std::u8string_view part) { return Count(part) > 0; }
    // `source` is the container the item is taken out of; null means the item is used straight
    // from the player.
    void Use(IItemImpl& item, IItemImpl* source = nullptr) {
        ASSERT_TRUE(queue.Push(new CUseItemAction(player, &item, nullptr, source)));
        PlayQueue(0.05f);
    }
    bool Exists(const IItemImpl* item) { return Dungeon().Owns(*item); }
    CSukimaImpl& Spare(int capacity) {
        auto& box = static_cast<CSukimaImpl&>(Carried(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box.SetCapacity(capacity);
        return box;
    }
    // Makes a tag whose number of sheets the test can set and read directly. The manager takes
    // ownership through the unique_ptr and the inventory gets only the pointer. The kind is
    // checked with EXPECT_TRUE because googletest's ASSERT macros cannot be used in a function
    // that returns a value.
    SheetTag& Tag(int sheets) {
        auto* tag = static_cast<SheetTag*>(Dungeon().Adopt(std::make_unique<SheetTag>()));
        EXPECT_TRUE(tag->SetKind(eTagType::AccelerateTag, eItemCategory::Tag));
        tag->sheets = sheets;
        player->Inventory().AddItem(tag);
        return *tag;
    }
};

TEST_F(UsingItems, ASilencedUserCannotEatDrinkOrDeclareButUsesEverythingElse) {
    // Set once and expected to last through all five cases.
    player->GetConditions().SetCondition(eConditionType::Silence, -1);
    struct Case {
        int category;
        int kind;
        bool refused;
    };
    const Case cases[] = {{eItemCategory::Food, eFoodType::Waffle, true},
                          {eItemCategory::Drug, 0, true},
                          {eItemCategory::Card, 0, true},
                          {eItemCategory::Orb, eOrbType::Expand, false},
                          {eItemCategory::Other, 0, false}};
    for (const Case& c : cases) {
        // Earlier cases leave the same line in the backlog, so only the increase belongs to this
        // one.
        const int before = Count(u8"は口が使えない！");
        IItemImpl* item = &Carried(c.category, c.kind);
        Use(*item);
        EXPECT_EQ(Count(u8"は口が使えない！") - before, c.refused ? 1 : 0) << c.category;
        // Checks both directions at once: the item must exist exactly when its use was refused.
        EXPECT_EQ(Exists(item), c.refused) << "a refused item stays, a used one is gone: " << c.category;
    }
}

TEST_F(UsingItems, AMiracleCharmCrumblesInPlaceOfTheFood) {
    IItemImpl& charm = Carried(eItemCategory::Amulet, eAmuletType::WindlowAmulet2);
    charm.AppendSeal(eOrbType::Miracle);
    player->EquipAmulet(&charm, true);
    // Low enough that the waffle's effect shows as a rise above 10.
    player->SetFullness(10);
    IItemImpl& waffle = Carried(eItemCategory::Food, eFoodType::Waffle);
    Use(waffle);
    EXPECT_GT(player->GetStatus().fullness, 10) << "the food took effect";
    EXPECT_TRUE(Exists(&waffle)) << "and stays";
    EXPECT_EQ(waffle.Location(), ItemLocation::Bag);
    EXPECT_FALSE(Exists(&charm));
    // The slot must be emptied as well, so that the player does not go on wearing a charm that no
    // longer exists.
    EXPECT_EQ(player->Amulet(), nullptr);
    EXPECT_TRUE(Logged(u8"は崩れおちてしまった"));

    // The same waffle again, now with no charm to pay for it.
    Use(waffle);
    EXPECT_FALSE(Exists(&waffle)) << "without the charm the food is eaten";
}

TEST_F(UsingItems, UsingAnItemOutOfAContainerCostsItAPlaceButAnUnusableOneCostsNothing) {
    CSukimaImpl& box = Spare(5);
    IItemImpl* drug = &ItemWorld::Make(eItemCategory::Drug, 0);
    ASSERT_TRUE(box.TryInsert(drug));
    Use(*drug, &box);
    EXPECT_FALSE(Exists(drug));
    // The item's place goes with it: 5 becomes 4.
    EXPECT_EQ(box.Capacity(), 4);

    IItemImpl& sword = ItemWorld::Make(eItemCategory::Weapon, 0);
    ASSERT_TRUE(box.TryInsert(&sword));
    // The refusal comes before the container pays, so the sword stays and the capacity is still 4.
    Use(sword, &box);
    EXPECT_TRUE(Logged(u8"使ってはいけないものを使った"));
    EXPECT_TRUE(Exists(&sword));
    EXPECT_EQ(box.Capacity(), 4) << "nothing was used, so nothing is spent";

    // The sword is still inside, so the same use now meets the frozen container first and gets a
    // different message.
    box.SetFlags(ItemFlag::Frozen);
    Use(sword, &box);
    EXPECT_TRUE(Logged(u8"は凍っていて取りだせない！"));
}

// The effect of food and drugs starts at its clip's length + 0.25 s into the group that the use's
// blocking 0.25 s wait opens: 0.25 + clip + 0.25 s after the use begins (clip 42 for food, 43 for
// this drug).
TEST_F(UsingItems, FoodAndDrugsTakeEffectAfterTheSwallowingPauseAndTheirClip) {
    struct Case {
        int category;
        int kind;
        int clip;
        std::u8string_view line;
    };
    for (const Case& c : {Case{eItemCategory::Food, eFoodType::Waffle, 42, u8"まんぷくが"},
                          Case{eItemCategory::Drug, eDrugType::GreenTea, 43, u8"ＨＰが"}}) {
        // Both values are lowered for each case, so the food and the drug each have something to
        // restore and write their line.
        player->SetFullness(10);
        player->SetHitpoint(1);
        const int before = Count(c.line);
        ASSERT_TRUE(queue.Push(new CUseItemAction(player, &Carried(c.category, c.kind), nullptr, nullptr)));
        // The clip's length is asked of the player and not written down as a number, so the
        // expected time follows the animation data.
        const float effect = 0.25f + player->GetMotionDuration(c.clip) + 0.25f;
        const float step = 0.005f;
        float shown = -1;
        // Ends after 3 s at the latest; `shown` then stays at -1 and the check below fails.
        for (float elapsed = 0; elapsed < 3 && shown < 0; elapsed += step) {
            queue.Update(step);
            if (Count(c.line) > before) {
                shown = elapsed + step;
            }
        }
        EXPECT_NEAR(shown, effect, 2 * step) << "clip " << c.clip;
        // Plays out what follows the effect, so the next case starts its clock with nothing left
        // in the queue.
        PlayQueue(0.05f);
    }
}

TEST_F(UsingItems, ACursedOrFrozenItemSaysSoInItsCategorysWords) {
    // The verb follows the category and the reason follows the flag: a frozen drug cannot be
    // drunk, a cursed food cannot be eaten.
    IItemImpl& frozen = Carried(eItemCategory::Drug, 0, ItemFlag::Frozen);
    Use(frozen);
    EXPECT_TRUE(Logged(u8"は凍っていて飲めない！"));
    IItemImpl& cursed = Carried(eItemCategory::Food, eFoodType::Waffle, ItemFlag::Cursed);
    Use(cursed);
    EXPECT_TRUE(Logged(u8"は呪われていて食べられない！"));
    EXPECT_TRUE(Exists(&frozen) && Exists(&cursed));
}

TEST_F(UsingItems, AnEnemyHiddenInAnItemComesOutAndTheItemIsNotUsed) {
    player->SetFullness(10);
    IItemImpl* waffle = &Carried(eItemCategory::Food, eFoodType::Waffle);
    waffle->SetHiddenEnemy(3, 2);
    Use(*waffle);
    EXPECT_EQ(player->GetStatus().fullness, 10) << "the food's own use never ran";
    EXPECT_FALSE(Exists(waffle));
    // The enemy must really stand on the map, not just be announced.
    EXPECT_NE(map->GetCell(2, 1)->GetOccupant(eGameObjType::Actor), nullptr);

    CSukimaImpl& box = Spare(3);
    box.SetHiddenEnemy(3, 2);
    Use(box);
    EXPECT_TRUE(Exists(&box)) << "a gap container stays";
    // An ordinary item vanishes along with its enemy, but the container remains, so the hidden
    // enemy has to be cleared from it.
    EXPECT_FALSE(box.HasHiddenEnemy()) << "and cannot let the enemy out a second time";
}

TEST_F(UsingItems, ATagSpendsOneSheetAndAnUnpaidOneChargesEachUse) {
    SheetTag& pad = Tag(2);
    pad.SetForSale();
    // Read before the first use, while both sheets are left.
    const int fee = TagSheetFee(pad);
    // With a fee of zero the list of debts at the end would say little about charging.
    ASSERT_GT(fee, 0);
    Use(pad);
    EXPECT_EQ(pad.sheets, 1);
    EXPECT_TRUE(Exists(&pad));
    Use(pad);
    EXPECT_FALSE(Exists(&pad)) << "the last sheet takes the tag with it";
    // Two uses give two separate debts of the same fee, so the price of a sheet does not change as
    // the tag runs down.
    EXPECT_EQ(shopDebts, (std::vector<int>{fee, fee}));
}

TEST_F(UsingItems, AnUnknownDrugNamesItsKindWhenDrunk) {
    IItemImpl& drug = Carried(eItemCategory::Drug, 0, ItemFlag::Unidentified);
    Use(drug);
    EXPECT_TRUE(Logged(u8"なんと"));
    // Asks about the kind and not the item, since the drug itself has been drunk: other drugs of
    // this kind are now named too.
    EXPECT_FALSE(Dungeon().Identification().IsNameHidden(eItemCategory::Drug, 0));
}

TEST_F(UsingItems, TheUsersUseEventLearnsTheItem) {
    // Has to exist before the use so that it records the event as it is pushed.
    RecordedObjectEvents events;
    const std::vector<EventRecord>& pushed = events.pushed;
    // The event is attached without an item; its two arguments are expected to be filled from the
    // item used.
    player->SetEvent(eEventMode::UseItem, std::make_unique<EventRecord>(0, eEventMode::UseItem));
    Use(Carried(eItemCategory::Drug, 3));
    // Exactly one event may come from one use; the check also guards the indexing below.
    ASSERT_EQ(pushed.size(), 1u);
    EXPECT_EQ(pushed[0].argumentA, eItemCategory::Drug);
    EXPECT_EQ(pushed[0].argumentB, 3);
}

}  // namespace

/*
 * Checks the list of live dungeon items from birth to removal: items are made or adopted into it,
 * given a place on the floor, in a bag, in a container or among the pending ones, and then saved,
 * loaded, purged or carried over a floor end. Saves are tested as a round trip and from byte
 * blocks built by hand, so Record and Block have to match the layout that the load reads. Several
 * tests compare Live() by position, which makes the list's order part of what is checked. Pointers
 * and references to items hold only until the item is removed or a load replaces the list.
 */
#include "item/model/DungeonItemManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/equipment/OtherItems.h"
#include "item/equipment/PowerAndStair.h"
#include "item/model/ByteSpan.h"
#include "item/model/ItemContents.h"
#include "persist/Serializer.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ItemFixtures.h"

using ::testing::ElementsAre;

namespace {

// A gap container of the size given, enough for the managers' rules on contents.
class TestContainer : public IItemImpl {
public:
    // No test here puts more than two items in one box, so an insert is not refused for want of
    // room.
    TestContainer() { contents_.SetCapacity(3); }
    std::string GetName() const override { return "box"; }
    std::string GetReading() const override { return ""; }
    std::string GetDescription() const override { return ""; }
    ItemContents* Contents() override { return &contents_; }

private:
    ItemContents contents_{*this};
};

class DungeonItems : public ItemWorld {
protected:
    // A live container of the kind.
    IItemImpl& Box(int kind) {
        // The kind is set while the box is still owned here; Adopt then takes the ownership and
        // hands back the same object.
        auto box = std::make_unique<TestContainer>();
        EXPECT_TRUE(box->SetKind(kind, eItemCategory::Sukima));
        return *Dungeon().Adopt(std::move(box));
    }

    std::vector<std::uint8_t> Section() {
        Serializer out;
        Dungeon().Serialize(out);
        return out.Data();
    }
    // True only if the read succeeds and uses up every byte. The version is set before the read
    // because it decides how seal ids are understood.
    bool Load(std::vector<std::uint8_t> bytes, std::uint32_t version = 3) {
        Deserializer in(std::move(bytes));
        in.SetVersion(version);
        return Dungeon().Deserialize(in) && in.AtEnd();
    }
    // A snapshot of bare pointers in list order; take it again after a load or a removal, as the
    // old pointers may then be dead.
    std::vector<const IItemImpl*> Live() {
        std::vector<const IItemImpl*> items;
        for (const auto& item : Dungeon().Items()) {
            items.push_back(item.get());
        }
        return items;
    }
    // Gives the item a place, without which PurgeOrphans would treat it as lost.
    IItemImpl& Floor(IItemImpl& item) {
        item.SetPlace(ItemLocation::Floor, &floor);
        return item;
    }

    // Named as the owner of items put on the floor; it belongs to the fixture and so outlives the
    // test body.
    PassiveItemHolder floor;
};

TEST_F(DungeonItems, TheSectionRoundTripsByteForByte) {
    Dungeon().ForgetKinds();
    auto& sword = static_cast<CEquipmentImpl&>(Make(eItemCategory::Weapon, 2));
    sword.AddLevel(55);
    sword.SetCorrection(7);
    sword.AddSeal(eOrbType::Ear);
    static_cast<Money&>(Make(eItemCategory::Other, eOtherType::Money)).SetAmount(1234);
    static_cast<CPowerImpl&>(Make(eItemCategory::Power, 0)).SetAmount(4);
    Make(eItemCategory::Drug, 1).SetPlayerName("cloudy");
    IItemImpl& later = Make(eItemCategory::Food, 2);
    Dungeon().SetAside(later, 5);
    // New items have no place yet and go to the floor. The item set aside is Held by now, so the
    // loop passes it by and it stays pending.
    for (const auto& item : Dungeon().Items()) {
        if (item->Location() == ItemLocation::None) {
            Floor(*item);
        }
    }
    const std::vector<std::uint8_t> saved = Section();

    ASSERT_TRUE(Load(saved));
    // Comparing a second save also covers what is not asked for below, such as the money's amount
    // and the sword's seal.
    EXPECT_EQ(Section(), saved);
    EXPECT_EQ(Dungeon().PendingCount(), 1u);
    EXPECT_STREQ(Dungeon().Identification().GetDisplayName(1, eItemCategory::Drug), "cloudy");
    // The sword was made first and the load keeps the order; the cast shows that it came back as
    // equipment.
    const auto* loadedSword = dynamic_cast<const CEquipmentImpl*>(Live()[0]);
    ASSERT_NE(loadedSword, nullptr);
    EXPECT_EQ(loadedSword->Level(), 55);
    EXPECT_EQ(loadedSword->Correction(), 7);
}

// A list block of the given records, each a plain drug record with the fields changed by `edit`.
std::vector<std::uint8_t> Block(const std::vector<std::vector<std::uint8_t>>& records) {
    std::vector<std::uint8_t> bytes(4);
    for (const auto& record : records) {
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    // The length leaves out its own four bytes: with no records it is 0, and the finished block is
    // 12 bytes long.
    PutU32(bytes, 0, static_cast<std::uint32_t>(bytes.size() - 4));
    bytes.insert(bytes.end(), 8, 0);  // no pending entries, no identification table
    return bytes;
}

// The record starts with its full length; the kind stands at byte 6, the category at 8, the number
// of seals at 9 and the offset of the seals at 10, which is 0 when there are none. Two seals make
// the record four bytes longer than its head.
std::vector<std::uint8_t> Record(int category, int kind, std::vector<std::uint16_t> seals = {}) {
    std::vector<std::uint8_t> record(kItemRecordHeadSize + 2 * seals.size());
    PutU32(record, 0, static_cast<std::uint32_t>(record.size()));
    PutU16(record, 6, static_cast<std::uint16_t>(kind));
    record[8] = static_cast<std::uint8_t>(category);
    record[9] = static_cast<std::uint8_t>(seals.size());
    PutU16(record, 10, seals.empty() ? 0 : kItemRecordHeadSize);
    PutU16(record, 16, 0xFFFF);
    PutU16(record, 18, 0xFFFF);
    for (std::size_t i = 0; i < seals.size(); ++i) {
        PutU16(record, kItemRecordHeadSize + 2 * i, seals[i]);
    }
    return record;
}

// A record that gives no item still uses up its number: category 20 takes 1, the newspaper takes 3
// and food 26 takes 5. Objects that refer to items by serial number therefore still find the right
// ones.
TEST_F(DungeonItems, DamagedRecordsLoseOnlyThemselvesAndKeepTheSerialNumbersAfterThem) {
    std::vector<std::uint8_t> tooSmall = Record(eItemCategory::Drug, 0);
    // Only the length field is changed, to less than a head. The reader can't step on from it, so
    // the good drug behind it is not read either.
    PutU32(tooSmall, 0, 20);
    std::vector<std::uint8_t> invalid = Record(eItemCategory::Weapon, 0, {eOrbType::AntiEar});
    const std::vector<std::uint8_t> bytes =
        Block({Record(eItemCategory::Drug, 0), Record(20, 0), Record(eItemCategory::Drug, 2),
               Record(eItemCategory::Newspaper, 0), invalid, Record(eItemCategory::Food, 26), tooSmall,
               Record(eItemCategory::Drug, 3)});
    ASSERT_TRUE(Load(bytes));
    const auto live = Live();
    ASSERT_EQ(live.size(), 3u) << "a record below its head's size ends the list";
    EXPECT_EQ(live[0]->SerialId(), 0);
    EXPECT_EQ(live[1]->SerialId(), 2);
    EXPECT_EQ(live[1]->Kind(), 2);
    // Number 4 is the weapon with the AntiEar seal: it is replaced, not dropped, and keeps its
    // number.
    EXPECT_EQ(live[2]->SerialId(), 4);
    EXPECT_TRUE(IsItemOf(*live[2], eItemCategory::Other, eOtherType::Junk)) << "an invalid item becomes Junk";

    std::vector<std::uint8_t> pastBlock =
        Block({Record(eItemCategory::Drug, 0), Record(eItemCategory::Drug, 1)});
    // The second record begins after the block length and one head without seals. Load still
    // succeeds, because the block's own length tells where the pending entries start.
    PutU32(pastBlock, 4 + kItemRecordHeadSize, 500);
    ASSERT_TRUE(Load(pastBlock));
    EXPECT_EQ(Live().size(), 1u) << "a record past the block ends the list";
}

TEST_F(DungeonItems, SavesOfVersionTwoMoveTheLaterSealIds) {
    const std::vector<std::uint8_t> bytes =
        Block({Record(eItemCategory::Orb, 184), Record(eItemCategory::Shield, 0, {183, 184})});
    // Under version 2 the orb's id 184 is moved up by 5 to 189; under version 3 the same bytes
    // keep 184.
    ASSERT_TRUE(Load(bytes, 2));
    ASSERT_EQ(Live().size(), 2u);
    EXPECT_EQ(Live()[0]->Kind(), 189);
    ASSERT_TRUE(Load(bytes, 3));
    EXPECT_EQ(Live()[0]->Kind(), 184);
}

TEST_F(DungeonItems, ACutSectionIsRefusedAndLeavesNoItems) {
    Floor(Make(eItemCategory::Drug, 0));
    std::vector<std::uint8_t> saved = Section();
    // The two counts after an item list without pending items or names take eight bytes, so the
    // list itself is whole and the read fails behind it. The drug already read must go too.
    saved.erase(saved.end() - 6, saved.end());
    EXPECT_FALSE(Load(saved));
    EXPECT_TRUE(Dungeon().Items().empty());
}

TEST_F(DungeonItems, PendingItemsComeBackOnTheirFloorOrLaterOnly) {
    IItemImpl& item = Make(eItemCategory::Drug, 0);
    Dungeon().SetAside(item, 5);
    EXPECT_EQ(item.Location(), ItemLocation::Held);
    std::vector<IItemImpl*> due;
    Dungeon().TakePending(due, 4);
    EXPECT_TRUE(due.empty());
    // The item was set aside for floor 5; asking for floor 6 shows that a floor passed by does not
    // lose it.
    Dungeon().TakePending(due, 6);
    EXPECT_THAT(due, ElementsAre(&item));
    // Taking the item ends its Held place, so the caller has to give it a new one.
    EXPECT_EQ(item.Location(), ItemLocation::None);

    // A save that lists one pending item twice keeps it once.
    Dungeon().SetAside(item, 2);
    std::vector<std::uint8_t> saved = Section();
    // From the end backwards: 4 bytes of empty name table, 8 bytes for one entry and 4 for the
    // count, which is where this offset points.
    const std::size_t pending = saved.size() - 4 - 8 - 4;
    PutU32(saved, pending, 2);
    // The new entry goes behind the count and the first entry, 4 + 8 = 12 bytes on. It names item
    // 0 again, with floor 3 instead of 2.
    saved.insert(saved.begin() + static_cast<long>(pending) + 12, {0, 0, 0, 0, 3, 0, 0, 0});
    ASSERT_TRUE(Load(saved));
    EXPECT_EQ(Dungeon().PendingCount(), 1u);
}

TEST_F(DungeonItems, DropRowsSetTheirDrawnValue) {
    // The two tens are the lowest and highest value of the draw, so only 10 can come out.
    const auto money =
        Dungeon().CreateItemFromRecord({0, eItemCategory::Other, eOtherType::Money, 10, 10, 0, 0});
    EXPECT_EQ(static_cast<Money*>(money)->Amount(), 10);
    EXPECT_EQ(money->GetDisplayName(), "￥10");
    // The draw is random, so the test repeats it and checks the bounds, both of which may occur.
    for (int i = 0; i < 20; ++i) {
        auto* power = static_cast<CPowerImpl*>(
            Dungeon().CreateItemFromRecord({0, eItemCategory::Power, 1, 3, 7, 0, 0}));
        EXPECT_GE(power->Amount(), 3);
        EXPECT_LE(power->Amount(), 7);
    }
    // For equipment the drawn value becomes the correction, not an amount.
    auto* sword = static_cast<CEquipmentImpl*>(
        Dungeon().CreateItemFromRecord({0, eItemCategory::Weapon, 0, 5, 5, 0, 0}));
    EXPECT_EQ(sword->Correction(), 5);
}

TEST_F(DungeonItems, RemovingAContainerRemovesItsContentsAndSendsRestorationHome) {
    IItemImpl& box = Box(1);
    IItemImpl& kept = Make(eItemCategory::Shield, 0);
    ASSERT_TRUE(static_cast<CEquipmentImpl&>(kept).AddSeal(eOrbType::Restoration));
    ASSERT_TRUE(static_cast<CEquipmentImpl&>(kept).AddSeal(eOrbType::AntiEar));
    ASSERT_TRUE(box.Contents()->Insert(kept));
    ASSERT_TRUE(box.Contents()->Insert(Make(eItemCategory::Drug, 0)));
    EXPECT_FALSE(box.Contents()->Insert(box)) << "a container does not go inside itself";
    // The drug is lost with the box, while the shield spends its Restoration seal to reach the
    // storage and no longer counts as a live item.
    Dungeon().RemoveItem(&box, true);
    EXPECT_TRUE(Dungeon().Items().empty());
    ASSERT_EQ(Storage().Entries().size(), 1u);
    EXPECT_THAT(Storage().Entries().front().item->Seals(), ElementsAre(eOrbType::AntiEar))
        << "one Restoration seal is spent";
}

TEST_F(DungeonItems, TheFloorEndKeepsCarriedItemsAndClearsTheLooseOnes) {
    FakeOwner actor;
    IItemImpl& unpaidInBag = *actor.bag.AddNewItem(0, eItemCategory::Drug);
    unpaidInBag.SetForSale();
    unpaidInBag.SetFlags(ItemFlag::Frozen);
    IItemImpl& restoring = Floor(Make(eItemCategory::Shield, 0));
    static_cast<CEquipmentImpl&>(restoring).AddSeal(eOrbType::Restoration);
    // Being for sale outweighs the seal: this shield is neither kept nor sent to the storage.
    IItemImpl& unpaidRestoring = Floor(Make(eItemCategory::Shield, 1));
    static_cast<CEquipmentImpl&>(unpaidRestoring).AddSeal(eOrbType::Restoration);
    unpaidRestoring.SetForSale();
    IItemImpl& box = Floor(Box(0));
    IItemImpl& inFloorBox = Make(eItemCategory::Drug, 4);
    box.Contents()->Insert(inFloorBox);
    IItemImpl& carriedBox = *actor.bag.AddItem(&Box(3));
    IItemImpl& inCarriedBox = Make(eItemCategory::Drug, 5);
    carriedBox.Contents()->Insert(inCarriedBox);

    Dungeon().EndFloor();
    // What counts is who holds the outermost item: the carried box keeps its drug, the floor box
    // loses its own.
    EXPECT_THAT(Live(), ElementsAre(&unpaidInBag, &carriedBox, &inCarriedBox));
    EXPECT_EQ(unpaidInBag.Flags(), 0) << "the ware became the player's and thawed";
    EXPECT_EQ(inCarriedBox.Location(), ItemLocation::Container);
    ASSERT_EQ(Storage().Entries().size(), 1u);
    EXPECT_TRUE(IsItemOf(*Storage().Entries().front().item, eItemCategory::Shield, 0));
}

TEST_F(DungeonItems, AfterALoadOnlyItemsWithoutAnyPlaceArePurged) {
    IItemImpl& onFloor = Floor(Box(0));
    IItemImpl& inside = Make(eItemCategory::Drug, 0);
    onFloor.Contents()->Insert(inside);
    // The inner box and its drug do have a place, inside a container, but the chain ends in a box
    // that lies nowhere.
    IItemImpl& lostBox = Box(1);
    IItemImpl& innerBox = Box(2);
    IItemImpl& deep = Make(eItemCategory::Drug, 1);
    innerBox.Contents()->Insert(deep);
    lostBox.Contents()->Insert(innerBox);
    Make(eItemCategory::Drug, 2);
    Dungeon().PurgeOrphans();
    EXPECT_THAT(Live(), ElementsAre(&onFloor, &inside)) << "a loose container's nested contents go with it";
}

// The items made after a purge take the freed items' memory: their release must find them, not the
// purged items' places.
TEST_F(DungeonItems, OwnershipFollowsTheListThroughReleasePurgeAndReuse) {
    IItemImpl& kept = Floor(Make(eItemCategory::Drug, 0));
    IItemImpl& released = Floor(Make(eItemCategory::Drug, 1));
    for (int i = 0; i < 4; ++i) {
        Make(eItemCategory::Drug, 2);
    }
    // The caller owns the item from here on, which keeps the reference valid for the checks below.
    std::unique_ptr<IItemImpl> taken = Dungeon().Release(released);
    ASSERT_EQ(taken.get(), &released);
    EXPECT_FALSE(Dungeon().Owns(released));
    EXPECT_EQ(Dungeon().Release(released), nullptr) << "a second release finds nothing";
    Dungeon().PurgeOrphans();
    EXPECT_THAT(Live(), ElementsAre(&kept));
    for (int i = 0; i < 4; ++i) {
        IItemImpl& made = Make(eItemCategory::Drug, 2);
        EXPECT_TRUE(Dungeon().Owns(made));
        // The returned pointer is dropped at once and frees the item, so the next round may get
        // the same address again.
        EXPECT_EQ(Dungeon().Release(made).get(), &made);
    }
    // An adopted item joins the end of the list, whatever its earlier position.
    EXPECT_EQ(Dungeon().Adopt(std::move(taken)), &released);
    EXPECT_TRUE(Dungeon().Owns(released));
    EXPECT_THAT(Live(), ElementsAre(&kept, &released));
}

TEST_F(DungeonItems, AHiddenEnemyIsWrappedInAMimic) {
    FakeOwner actor;
    IItemImpl& disguise = *actor.bag.AddNewItem(2, eItemCategory::Drug);
    disguise.SetHiddenEnemy(2, 10);
    // The mimic takes the drug's place in both the bag and the list, so the old reference must not
    // be used after this call.
    Dungeon().WrapMimics();
    ASSERT_EQ(actor.bag.Items().size(), 1u);
    const IItemImpl& mimic = *actor.bag.Items()[0];
    EXPECT_TRUE(IsItemOf(mimic, eItemCategory::Other, eOtherType::Mimic));
    EXPECT_EQ(mimic.HiddenEnemyLevel(), 10);
    EXPECT_EQ(mimic.GetBuyPrice(), 3060);
    EXPECT_EQ(mimic.GetSellPrice(), 1530);
    EXPECT_EQ(Dungeon().Items().size(), 1u);
}

}  // namespace

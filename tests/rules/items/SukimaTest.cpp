// The gap container: what goes in and out, its capacity and shown name, its prices and stacking,
// and its save record in both saves.
#include <gtest/gtest.h>

#include "item/carry/StorageItemManager.h"
#include "item/model/ByteSpan.h"
#include "item/model/DungeonItemManager.h"
#include "persist/Serializer.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"

namespace {

class Sukima : public ItemWorld {
protected:
    CSukimaImpl& Spare(int capacity) {
        // The cast is unchecked and relies on the factory making a CSukimaImpl for this category.
        auto& box = static_cast<CSukimaImpl&>(Make(eItemCategory::Sukima, eSukimaType::SpareSukima));
        box.SetCapacity(capacity);
        return box;
    }
    IItemImpl& Drug() { return Make(eItemCategory::Drug, 2); }
    // The bytes a manager would write into a save, used both to load it again and to compare two
    // saves byte for byte.
    std::vector<std::uint8_t> Section(const SerializeObject& manager) {
        Serializer out;
        manager.Serialize(out);
        return out.Data();
    }
    // The items of the container read back from the section, by their kinds.
    std::vector<int> KindsInside(const CSukimaImpl& box) {
        std::vector<int> kinds;
        for (int i = 0; i < box.Count(); ++i) {
            kinds.push_back(box.GetItemAt(i)->Kind());
        }
        return kinds;
    }
    // Takes the first container in the manager's order, or null if it has none, so a test should
    // leave only one for a clear answer.
    CSukimaImpl* FirstContainer(const CItemManager& manager) {
        for (const auto& item : manager.Items()) {
            if (auto* box = dynamic_cast<CSukimaImpl*>(item.get())) {
                return box;
            }
        }
        return nullptr;
    }
};

TEST_F(Sukima, ItemsGoInWhileThereIsRoomAndTheNameShowsTheFreeSlots) {
    CSukimaImpl& box = Spare(3);
    FakeOwner owner;
    IItemImpl& first = Drug();
    owner.bag.AddItem(&first);
    // A successful insertion returns the item and takes it out of its former bag; a refusal
    // returns null and leaves the item where it was.
    ASSERT_EQ(box.InsertItem(&first), &first);
    EXPECT_EQ(first.Location(), ItemLocation::Container);
    EXPECT_TRUE(owner.bag.Items().empty()) << "the item left the bag";
    EXPECT_EQ(box.GetDisplayName(), box.GetName() + "(2)");

    int placed = 0;
    for (int i = 0; i < 5; ++i) {
        // Each offer is a new drug, and only successful ones count: one of three slots is taken,
        // so two of the five fit.
        placed += box.TryInsert(&Drug()) ? 1 : 0;
    }
    EXPECT_EQ(placed, 2) << "five offered, two free places";
    IItemImpl& left = Drug();
    owner.bag.AddItem(&left);
    EXPECT_EQ(box.InsertItem(&left), nullptr);
    EXPECT_EQ(left.Location(), ItemLocation::Bag) << "a refused item stays where it was";
    EXPECT_EQ(box.InsertItem(nullptr), nullptr);

    CSukimaImpl& outer = Spare(2);
    // The outer container holds the inner one, so putting the outer into the inner would close a
    // circle. Putting it into itself is refused for the same reason, although a slot is free.
    ASSERT_TRUE(outer.TryInsert(&Spare(1)));
    auto& inner = static_cast<CSukimaImpl&>(*outer.GetItemAt(0));
    EXPECT_FALSE(inner.TryInsert(&outer)) << "a container never goes inside what it holds";
    EXPECT_FALSE(outer.TryInsert(&outer));

    IItemImpl* taken = box.TakeItemAt(0);
    EXPECT_EQ(taken, &first);
    EXPECT_EQ(first.Location(), ItemLocation::None);
    // An index past the contents gives null and changes nothing: after one item was taken from a
    // full box of three, exactly one slot is free.
    EXPECT_EQ(box.TakeItemAt(5), nullptr);
    EXPECT_EQ(box.GetDisplayName(), box.GetName() + "(1)");
}

TEST_F(Sukima, CapacityStaysWithinTenAndNeverBelowTheCount) {
    CSukimaImpl& box = Spare(4);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(box.TryInsert(&Drug()));
    }
    // A request of 12 is cut to 10. With four items inside, a request of 2 stops at 4.
    box.SetCapacity(12);
    EXPECT_EQ(box.Capacity(), 10);
    EXPECT_FALSE(box.GrowCapacity());
    box.SetCapacity(2);
    EXPECT_EQ(box.Capacity(), 4);
    EXPECT_FALSE(box.ShrinkCapacity()) << "a full container has no use left to spend";
    // One free slot makes the difference: at 5 with four items the container can shrink once, back
    // to 4.
    box.SetCapacity(5);
    EXPECT_TRUE(box.ShrinkCapacity());
    EXPECT_EQ(box.Capacity(), 4);
}

TEST_F(Sukima, AnUnpaidContainerChargesItselfAndItsUnpaidWaresAndSellsWhatIsOwned) {
    CSukimaImpl& box = Spare(3);
    IItemImpl& unpaid = Drug();
    IItemImpl& owned = Make(eItemCategory::Weapon, 0);
    ASSERT_TRUE(box.TryInsert(&unpaid));
    ASSERT_TRUE(box.TryInsert(&owned));
    // The qualified call skips the container's own override and marks only the container. The drug
    // is then marked by itself, and the weapon stays owned, which gives the mixed contents this
    // test needs.
    box.IItemImpl::SetForSale();
    unpaid.SetForSale();
    // Three slots at 50 each plus 500 make 650 for the container alone.
    const int own = 3 * 50 + 500;
    EXPECT_EQ(box.GetBuyPrice(), own + unpaid.GetBuyPrice());
    // Only the owned weapon counts for selling; neither the unpaid container nor the unpaid drug
    // adds to it.
    EXPECT_EQ(box.GetSellPrice(), owned.GetSellPrice());
    EXPECT_TRUE(box.CanSell());
    EXPECT_TRUE(box.IsForSale());
    // The total value takes in everything, paid or not, unlike the buy price above.
    EXPECT_EQ(box.GetTotalBuyValue(), own + unpaid.GetBuyPrice() + owned.GetBuyPrice());
    box.ClearForSale();
    EXPECT_FALSE(unpaid.IsForSale()) << "paying for the container pays for what is inside";
}

TEST_F(Sukima, OnlyEmptyUnnamedContainersOfOneSizeStack) {
    CSukimaImpl& a = Spare(3);
    CSukimaImpl& b = Spare(3);
    // Each later comparison changes one thing against this equal pair: the capacity, the name or
    // the contents.
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(Spare(4)));
    b.SetPlayerName("箱");
    EXPECT_FALSE(a.Equals(b));
    CSukimaImpl& full = Spare(3);
    ASSERT_TRUE(full.TryInsert(&Drug()));
    EXPECT_FALSE(a.Equals(full));
}

TEST_F(Sukima, ALongNameIsCutOnAWholeCharacter) {
    CSukimaImpl& box = Spare(1);
    // 254 single bytes and a two-byte character make 256. The character is dropped whole, so the
    // name does not end in half of it.
    box.SetPlayerName(std::string(254, 'a').append("箱").c_str());
    EXPECT_EQ(std::string(box.GetPlayerName()), std::string(254, 'a'))
        << "the two-byte character would not fit";
    box.SetPlayerName(nullptr);
    EXPECT_EQ(box.GetPlayerName(), nullptr);
}

TEST_F(Sukima, BothSavesKeepTheContentsInOrderWithTheName) {
    CSukimaImpl& box = Spare(5);
    box.SetPlayerName("箱");
    // Kind 3 goes in before kind 1, so contents sorted by kind on loading would be noticed.
    ASSERT_TRUE(box.TryInsert(&Make(eItemCategory::Drug, 3)));
    ASSERT_TRUE(box.TryInsert(&Make(eItemCategory::Drug, 1)));
    const std::vector<std::uint8_t> dungeon = Section(Dungeon());
    Deserializer in(dungeon);
    in.SetVersion(3);
    ASSERT_TRUE(Dungeon().Deserialize(in));
    // Looked up again after the load, since the test needs the container that the section
    // produced.
    CSukimaImpl* loaded = FirstContainer(Dungeon());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(KindsInside(*loaded), (std::vector<int>{3, 1}));
    EXPECT_EQ(loaded->GetItemAt(0)->Location(), ItemLocation::Container);
    EXPECT_EQ(std::string(loaded->GetPlayerName()), "箱");
    // The free slots follow from the loaded data: 5 - 2 = 3.
    EXPECT_EQ(loaded->GetDisplayName(), "箱(3)");
    // Writing the loaded state gives the same bytes again, so nothing in the section is lost or
    // reordered.
    EXPECT_EQ(Section(Dungeon()), dungeon);

    Storage().AddItem(loaded);
    const std::vector<std::uint8_t> stored = Section(Storage());
    Deserializer storage(stored);
    storage.SetVersion(3);
    ASSERT_TRUE(Storage().Deserialize(storage));
    CSukimaImpl* kept = FirstContainer(Storage());
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(KindsInside(*kept), (std::vector<int>{3, 1}));
    // In storage the contents have their own location value, different from the one inside a
    // dungeon container.
    EXPECT_EQ(kept->GetItemAt(1)->Location(), ItemLocation::StoredContainer);
}

TEST_F(Sukima, ADamagedRecordIsRefusedAndAMissingContentIsDropped) {
    // capacity, count, name length, 0, list offset, name offset, serials..., name
    const auto record = [](std::uint8_t capacity, std::uint8_t count, std::uint8_t nameLength,
                           std::uint16_t nameAt, std::size_t size) {
        std::vector<std::uint8_t> bytes(size, 0);
        bytes[0] = capacity;
        bytes[1] = count;
        bytes[2] = nameLength;
        // The head is 8 bytes long, so the list of serials starts at 8, and each serial takes 4
        // bytes.
        PutU16(bytes, 4, 8);
        PutU16(bytes, 6, nameAt);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool accepted;
    };
    // The first record fits exactly: 8 + 2 * 4 = 16 for the name, plus 2 bytes, is 18. The others
    // break one rule each: two contents need 16 bytes and not 12, a name at 8 with 4 bytes ends at
    // 12 and not 10, and an offset of 4 lies within the head.
    const Case cases[] = {
        {"sound, two contents and a name", record(3, 2, 2, 16, 18), true},
        {"more contents than capacity", record(1, 2, 0, 0, 16), false},
        {"capacity above ten", record(11, 0, 0, 0, 8), false},
        {"content list past the end", record(3, 2, 0, 0, 12), false},
        {"name past the end", record(3, 0, 4, 8, 10), false},
        {"name inside the head", record(3, 0, 2, 4, 10), false},
        {"shorter than its head", std::vector<std::uint8_t>(5, 0), false},
    };
    for (const Case& c : cases) {
        CSukimaImpl& box = Spare(0);
        EXPECT_EQ(box.ReadExtra(c.bytes), c.accepted) << c.what;
    }

    // Serial numbers of a load: the first and third exist, the second does not, the first twice.
    IItemImpl& first = Make(eItemCategory::Drug, 3);
    IItemImpl& third = Make(eItemCategory::Drug, 1);
    first.SetSerialId(900);
    third.SetSerialId(902);
    // 8 + 4 * 4 = 24 bytes for four serials.
    std::vector<std::uint8_t> bytes = record(5, 4, 0, 0, 24);
    const std::uint32_t serials[] = {900, 901, 902, 900};
    for (std::size_t i = 0; i < 4; ++i) {
        PutU32(bytes, 8 + 4 * i, serials[i]);
    }
    CSukimaImpl& box = Spare(0);
    ASSERT_TRUE(box.ReadExtra(bytes));
    box.SetSerialId(903);
    // ReadExtra takes in the record, and Relink then finds the items by serial, so the serials
    // must be set before this call. 901 finds nothing and the second 900 is already inside, which
    // leaves kinds 3 and 1.
    box.Relink(false);
    EXPECT_EQ(KindsInside(box), (std::vector<int>{3, 1}));
    EXPECT_EQ(first.Owner(), box.Contents());

    // A load in which the container lists the container that holds it: it stays out.
    CSukimaImpl& holder = Spare(2);
    holder.SetSerialId(904);
    // Now the holder really contains the box, so the record below would make each contain the
    // other.
    ASSERT_TRUE(holder.TryInsert(&box));
    std::vector<std::uint8_t> cycle = record(3, 1, 0, 0, 12);
    PutU32(cycle, 8, 904);
    ASSERT_TRUE(box.ReadExtra(cycle));
    box.Relink(false);
    // The refused holder leaves the box empty; the new record also replaced the two drugs it held
    // before.
    EXPECT_EQ(box.Count(), 0);
    EXPECT_EQ(holder.Location(), ItemLocation::None);
}

}  // namespace

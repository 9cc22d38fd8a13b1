// The party carried from the base into a dungeon and the player's belongings carried home, over an
// actor double and items of the built catalogue.
#include "dungeon/run/PartyCarry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "script/enums/ItemEnums.h"
#include "support/ItemFixtures.h"

namespace {

// A member whose bag and equipment are plain containers of pointers; it never deletes an item. In
// these tests category 0 is the player and 1, the default, is a partner.
class FakeMember : public ICarriedMember {
public:
    explicit FakeMember(int category = 1) { values.category = static_cast<std::uint8_t>(category); }

    MemberValues GetValues() const override { return values; }
    void SetValues(const MemberValues& written) override { values = written; }
    IItemImpl* GetEquipped(eCarriedSlot slot) const override {
        const auto found = equipped.find(slot);
        return found != equipped.end() ? found->second : nullptr;
    }
    // Taking the bag also empties the equipment slots, so what was worn has to be read before this
    // call; after it GetEquipped gives null for every slot.
    std::vector<IItemImpl*> TakeBag() override {
        equipped.clear();
        return std::exchange(bag, {});
    }
    void PutInBag(IItemImpl& item) override { bag.push_back(&item); }
    // Compares addresses, so another item of the same kind does not count.
    bool BagHolds(const IItemImpl& item) const override {
        return std::find(bag.begin(), bag.end(), &item) != bag.end();
    }
    void Equip(eCarriedSlot slot, IItemImpl& item, bool) override { equipped[slot] = &item; }
    void Unequip(eCarriedSlot slot) override { equipped.erase(slot); }
    void RecomputeStats() override { ++recomputed; }

    MemberValues values;
    std::vector<IItemImpl*> bag;
    std::map<eCarriedSlot, IItemImpl*> equipped;
    int recomputed = 0;
};

class PartyCarryTest : public ItemWorld {
protected:
    // Items that find no new holder are handed to this callback, which records them in released.
    PartyCarry carry{[this](IItemImpl& item) { released.push_back(&item); }};
    std::vector<IItemImpl*> released;
};

TEST_F(PartyCarryTest, TwoPartnersLeaveTheBaseAndOneArrives) {
    FakeMember player(0);
    FakeMember first;
    FakeMember second;
    IItemImpl& sword = Make(eItemCategory::Weapon, 1);
    IItemImpl& shield = Make(eItemCategory::Shield, 1);
    IItemImpl& firstsFood = Make(eItemCategory::Food, 0);
    IItemImpl& secondsFood = Make(eItemCategory::Food, 1);
    player.bag = {&sword, &shield};
    player.equipped = {{eCarriedSlot::Weapon, &sword}, {eCarriedSlot::Shield, &shield}};
    player.values.level = 7;
    first.bag = {&firstsFood};
    first.values.level = 5;
    second.bag = {&secondsFood};

    // The snapshot moves the belongings out of the members, so the items now hang on the three
    // snapshots, one for the player and one for each partner.
    carry.SnapshotParty(true, player, {&first, &second});
    EXPECT_TRUE(player.bag.empty());
    ASSERT_EQ(carry.GetSnapshots().size(), 3u);

    FakeMember newPlayer(0);
    FakeMember newFirst;
    newFirst.values.maxPower = 8;
    // Partners are matched by position: the one that arrives gets the first partner's food and
    // level 5. The second partner's snapshot has no member left, so its food is released.
    carry.RestoreParty(newPlayer, {&newFirst});
    EXPECT_EQ(newPlayer.bag, (std::vector<IItemImpl*>{&sword, &shield}));
    EXPECT_EQ(newPlayer.GetEquipped(eCarriedSlot::Weapon), &sword);
    EXPECT_EQ(newPlayer.GetEquipped(eCarriedSlot::Shield), &shield);
    EXPECT_EQ(newPlayer.values.level, 7);
    EXPECT_EQ(newFirst.bag, std::vector<IItemImpl*>{&firstsFood});
    EXPECT_EQ(newFirst.values.level, 5);
    // The second partner's belongings found nobody.
    EXPECT_EQ(released, std::vector<IItemImpl*>{&secondsFood});
    EXPECT_TRUE(carry.GetSnapshots().empty());
}

TEST_F(PartyCarryTest, OnlyTheBaseIsSnapshotted) {
    FakeMember player(0);
    // The false says that the party is not leaving the base, so nothing is taken.
    carry.SnapshotParty(false, player, {});
    EXPECT_TRUE(carry.GetSnapshots().empty());
}

TEST_F(PartyCarryTest, AMemberOfAnotherCategoryGetsTheBelongingsButKeepsItsValues) {
    FakeMember partner;
    IItemImpl& food = Make(eItemCategory::Food, 0);
    partner.bag = {&food};
    partner.values.level = 30;
    FakeMember player(0);
    carry.SnapshotParty(true, player, {&partner});

    FakeMember becamePlayer(0);  // the partner became the player character
    becamePlayer.values.level = 2;
    FakeMember unused(0);
    // The partner's snapshot has category 1 and its new holder category 0. The bag is handed over
    // regardless, but the values are not, so the level stays 2 and does not become 30.
    carry.RestoreParty(unused, {&becamePlayer});
    EXPECT_EQ(becamePlayer.bag, std::vector<IItemImpl*>{&food});
    EXPECT_EQ(becamePlayer.values.level, 2);
}

TEST_F(PartyCarryTest, EquipmentNoLongerInTheBagOrOfTheWrongCategoryIsNotPutOn) {
    FakeMember player(0);
    IItemImpl& food = Make(eItemCategory::Food, 0);
    player.bag = {&food};
    player.equipped = {{eCarriedSlot::Shield, &food}};  // not a shield
    // The food is in the bag and comes home with it, but it is not put in the shield slot because
    // of its category. The stats are still recomputed once.
    carry.SnapshotPlayerItems(player);
    EXPECT_EQ(carry.GetSnapshots()[0].values.category, MemberSnapshot::kBelongingsOnly);
    FakeMember home(0);
    carry.RestorePlayerItems(home);
    EXPECT_EQ(home.bag, std::vector<IItemImpl*>{&food});
    EXPECT_EQ(home.GetEquipped(eCarriedSlot::Shield), nullptr);
    EXPECT_EQ(home.recomputed, 1);
}

TEST(MemberLimits, RestoredValuesAreHeldToTheSettersLimits) {
    MemberValues snapshot;
    snapshot.level = 120;
    snapshot.power = 20;
    snapshot.maxPower = 0;
    snapshot.maxHitPoints = 0;
    snapshot.maxSatiety = 250;
    snapshot.experience = 4000000;
    snapshot.attack = 0;
    // Values above their range come down: level 120 to 99, satiety 250 to 200 and experience
    // 4000000 to 2660000. Maxima and attack of 0 go up to 1.
    const MemberValues restored = RestoredValues(snapshot, 7);
    EXPECT_EQ(restored.level, 99);
    EXPECT_EQ(restored.maxPower, 1);
    EXPECT_EQ(restored.power, 1);  // 20 held to 7, then lowered to the new maximum 1
    EXPECT_EQ(restored.maxHitPoints, 1);
    EXPECT_EQ(restored.maxSatiety, 200);
    EXPECT_EQ(restored.experience, 2660000u);
    EXPECT_EQ(restored.attack, 1);

    EXPECT_EQ(MemberLimits::Power(0, 7), 1);
    EXPECT_EQ(MemberLimits::Power(20, 7), 7);
    EXPECT_EQ(MemberLimits::BasePower(16), 15);
    // 70000 does not fit in 16 bits, so it stops at 65535 instead of losing its high bits.
    EXPECT_EQ(MemberLimits::BaseMaxHitPoints(70000), 65535);
    // A negative amount becomes 0 instead of wrapping to a large unsigned number.
    EXPECT_EQ(MemberLimits::Experience(-5), 0u);
}

}  // namespace

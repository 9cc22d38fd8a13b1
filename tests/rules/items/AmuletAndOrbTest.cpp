// Amulets and seal orbs: which seals a host takes, what holding an orb over an item does, and the
// amulets' built-in abilities, prices and curses.
#include <gtest/gtest.h>

#include "item/equipment/Equipment.h"
#include "rules/items/amulet/AmuletImpl.h"
#include "rules/items/orb/OrbImpl.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/ItemFixtures.h"

namespace {

class AmuletsAndOrbs : public ItemWorld {
protected:
    IItemImpl& Charm() { return Make(eItemCategory::Amulet, eAmuletType::WindlowAmulet5); }
    IItemImpl& Accessory() { return Make(eItemCategory::Amulet, eAmuletType::Shimenawa); }
    IItemImpl& Orb(int seal) { return Make(eItemCategory::Orb, seal); }
    // Searches every line logged so far for a fragment. A test that expects the same text from a
    // later step has to clear the log first, or an older line would satisfy it.
    bool Logged(const std::string& part) const {
        for (const std::string& line : log) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(AmuletsAndOrbs, EachHostTakesOnlyTheSealsOfItsGroup) {
    // One host and seal pairing. The same expected answer is checked twice, for the orb as an item
    // and for the bare seal id.
    struct Case {
        const char* what;
        int category;
        int kind;
        int seal;
        bool accepted;
    };
    const Case cases[] = {
        {"charm, amulet seal", eItemCategory::Amulet, eAmuletType::WindlowAmulet5, eOrbType::Antibody, true},
        {"charm, weapon seal", eItemCategory::Amulet, eAmuletType::WindlowAmulet5, eOrbType::AttackBooster,
         false},
        {"charm, ability", eItemCategory::Amulet, eAmuletType::WindlowAmulet5, eOrbType::LifeBoosterLow,
         false},
        {"accessory, ability", eItemCategory::Amulet, eAmuletType::Shimenawa, eOrbType::LifeBoosterLow, true},
        {"accessory, weapon seal", eItemCategory::Amulet, eAmuletType::Shimenawa, eOrbType::AttackBooster,
         false},
        {"accessory, negative id", eItemCategory::Amulet, eAmuletType::Shimenawa, -1, false},
        {"weapon, ability", eItemCategory::Weapon, 0, eOrbType::LifeBoosterLow, false},
        {"weapon, weapon seal", eItemCategory::Weapon, 0, eOrbType::AttackBooster, true},
    };
    for (const Case& c : cases) {
        IItemImpl& host = Make(c.category, c.kind);
        // No orb is made for a negative id: the row with -1 borrows orb 0, and the second operand
        // forces the result to false. That row therefore really tests CanAddSeal on the next line,
        // which receives the -1 itself.
        EXPECT_EQ(host.CanCombine(Orb(c.seal < 0 ? 0 : c.seal)) && c.seal >= 0, c.accepted) << c.what;
        EXPECT_EQ(host.CanAddSeal(c.seal), c.accepted) << c.what;
    }
    IItemImpl& charm = Charm();
    ASSERT_TRUE(charm.AddSeal(eOrbType::Antibody));
    EXPECT_FALSE(charm.CanAddSeal(eOrbType::Antibody)) << "its stack limit is 1";
}

TEST_F(AmuletsAndOrbs, AnExpandOrbWidensAWeaponWithAFreeSlotAndAFullOneRefusesIt) {
    auto& weapon = static_cast<CEquipmentImpl&>(Make(eItemCategory::Weapon, 0));
    FakeOwner owner;
    // The weapon must be in the owner's bag and equipped before the orb is used, because the test
    // later expects the combination to recalculate the wearer's status.
    owner.bag.AddItem(&weapon);
    weapon.Equip();
    const int capacity = weapon.SealCapacity();
    // Leaves exactly one slot open. With a capacity of 4, for example, the loop stops at 3 seals,
    // so the Expand orb still fits and the capacity becomes 7.
    while (static_cast<int>(weapon.Seals().size()) < capacity - 1) {
        ASSERT_TRUE(weapon.AddSeal(eOrbType::Ear));
    }
    // Read after equipping and filling, so that recalculations caused by the setup can't pass for
    // the one the orb must cause.
    const int recalcs = owner.recalcs;
    EXPECT_TRUE(CombineOrbInto(&owner, Orb(eOrbType::Expand), weapon));
    EXPECT_EQ(weapon.SealCapacity(), capacity + 3);
    EXPECT_TRUE(Logged("に合成された！"));
    EXPECT_GT(owner.recalcs, recalcs) << "the wearer's status follows the new seal";

    // SealCapacity is asked again on every pass, so the loop fills the widened weapon and not just
    // the slots it had at first.
    while (static_cast<int>(weapon.Seals().size()) < weapon.SealCapacity()) {
        ASSERT_TRUE(weapon.AddSeal(eOrbType::Float));
    }
    // Held by value, to compare the seals from before the refused orb with those after it.
    const auto seals = weapon.Seals();
    log.clear();
    EXPECT_FALSE(CombineOrbInto(&owner, Orb(eOrbType::Expand), weapon));
    EXPECT_EQ(weapon.Seals(), seals);
    EXPECT_TRUE(Logged("にかざした！"));
    EXPECT_TRUE(Logged("に合成できなかった"));
}

TEST_F(AmuletsAndOrbs, ACursedOrbLeavesAProtectedWeaponCleanButCursesAnAmulet) {
    IItemImpl& weapon = Make(eItemCategory::Weapon, 0);
    IItemImpl& charm = Charm();
    for (IItemImpl* host : {&weapon, &charm}) {
        host->SetFlags(ItemFlag::Protected);
    }
    IItemImpl& forWeapon = Orb(eOrbType::AttackBooster);
    IItemImpl& forCharm = Orb(eOrbType::Antibody);
    forWeapon.SetFlags(ItemFlag::Cursed);
    forCharm.SetFlags(ItemFlag::Cursed);
    // The owner is null here: combining also has to work on an item nobody wears.
    ASSERT_TRUE(CombineOrbInto(nullptr, forWeapon, weapon));
    ASSERT_TRUE(CombineOrbInto(nullptr, forCharm, charm));
    EXPECT_FALSE(weapon.HasFlag(ItemFlag::Cursed));
    EXPECT_TRUE(weapon.HasFlag(ItemFlag::Protected));
    EXPECT_TRUE(charm.HasFlag(ItemFlag::Cursed | ItemFlag::Protected));
    // Cursed is asked for alone as well, so the result doesn't depend on whether HasFlag wants one
    // or all of the bits in a combined mask.
    EXPECT_TRUE(charm.HasFlag(ItemFlag::Cursed));
}

TEST_F(AmuletsAndOrbs, AnOrbWithoutATargetSchedulesNothingAndOneWithATargetCombinesWhenReached) {
    RecordingCommands commands;
    IItemImpl& orb = Orb(eOrbType::Antibody);
    orb.Use(commands, nullptr, nullptr, 0.5f);
    EXPECT_TRUE(commands.calls.empty());
    IItemImpl& charm = Charm();
    // With a target, Use only queues a call at the given delay of 0.5. The seal is added when
    // RunCalls executes that call, which is why the charm is still empty in between.
    orb.Use(commands, nullptr, &charm, 0.5f);
    ASSERT_EQ(commands.calls.size(), 1u);
    EXPECT_FLOAT_EQ(commands.calls[0].second, 0.5f);
    EXPECT_TRUE(charm.Seals().empty()) << "nothing changes before the picture reaches the call";
    commands.RunCalls();
    EXPECT_EQ(charm.CountSeal(eOrbType::Antibody), 1);
}

TEST_F(AmuletsAndOrbs, AccessoriesCountTheirBuiltInAbilitiesAndTheGroupsNeverCombine) {
    IItemImpl& accessory = Accessory();
    EXPECT_TRUE(accessory.Seals().empty());
    // Built-in abilities are kept apart from added seals: Seals is empty, yet the effective count
    // already includes the innate one.
    EXPECT_EQ(accessory.CountEffectiveSeal(eOrbType::LifeBoosterLow), 1);
    EXPECT_EQ(accessory.GetInnateSealCount(), 2);
    // With two innate seals the valid indexes are 0 and 1; index 2 is the first past the end and
    // answers -1.
    EXPECT_EQ(accessory.GetInnateSealAt(2), -1);

    IItemImpl& charm = Charm();
    IItemImpl& otherAccessory = Accessory();
    // The other accessory carries both a seal and a curse, so a combination would have something
    // to hand over. The refusal must leave the charm without the curse.
    ASSERT_TRUE(otherAccessory.AddSeal(eOrbType::LifeBoosterLow));
    otherAccessory.SetFlags(ItemFlag::Cursed);
    EXPECT_FALSE(charm.CombineWith(otherAccessory));
    EXPECT_FALSE(accessory.CanCombine(Charm()));
    EXPECT_FALSE(charm.HasFlag(ItemFlag::Cursed));
}

TEST_F(AmuletsAndOrbs, ACursedCharmPassesItsCurseIntoAFullCharmWithoutASeal) {
    IItemImpl& host = Charm();
    // Five different seals fill the charm, which leaves no room for the sixth kind on the cursed
    // one. CombineWith still reports success, because passing on the curse counts as a change by
    // itself.
    for (int seal : {eOrbType::Antibody, eOrbType::Calming, eOrbType::Danger, eOrbType::LongCast,
                     eOrbType::Uncovering}) {
        ASSERT_TRUE(host.AddSeal(seal));
    }
    const auto seals = host.Seals();
    IItemImpl& cursed = Charm();
    ASSERT_TRUE(cursed.AddSeal(eOrbType::Shortening));
    cursed.SetFlags(ItemFlag::Cursed);
    EXPECT_TRUE(host.CombineWith(cursed));
    EXPECT_TRUE(host.HasFlag(ItemFlag::Cursed));
    EXPECT_EQ(host.Seals(), seals);

    IItemImpl& clean = Charm();
    EXPECT_FALSE(host.CombineWith(clean)) << "nothing fits and nothing passes over";
    IItemImpl& hiding = Charm();
    // The host in this check is a fresh, empty charm, so lack of space can't be the reason for the
    // refusal.
    hiding.SetFlags(ItemFlag::Frozen);
    hiding.SetHiddenEnemy(3, 1);
    EXPECT_FALSE(Charm().CombineWith(hiding)) << "an item that hides an enemy is never taken in";
}

TEST_F(AmuletsAndOrbs, PricesCountTheSealsAndHalveBeforeProtectionAdds) {
    IItemImpl& charm = Charm();
    ASSERT_TRUE(charm.AddSeal(eOrbType::Antibody));
    // The charm's 4800 plus 1200 for its seal gives 6000. The curse halves that to 3000, and
    // protection then adds 1000 for 4000; adding before halving would give 3500.
    const int buy = 4800 + 1200;
    EXPECT_EQ(charm.GetBuyPrice(), buy);
    charm.SetFlags(ItemFlag::Cursed);
    EXPECT_EQ(charm.GetBuyPrice(), buy / 2);
    // SetFlags adds to the flags already set: the price expected next still contains the halving
    // from the curse.
    charm.SetFlags(ItemFlag::Protected);
    EXPECT_EQ(charm.GetBuyPrice(), buy / 2 + 1000);
    EXPECT_EQ(Orb(eOrbType::Expand).GetBuyPrice(), 1200);
}

TEST_F(AmuletsAndOrbs, TheApotropaicTalismanIsNeverCursedByTheFloorsRoll) {
    // At a rate of 100 the roll is certain to curse, so the ordinary charm acts as the control: it
    // must end up cursed while the talisman does not.
    curseRate = 100;
    IItemImpl& talisman = Make(eItemCategory::Amulet, eAmuletType::ApotropaicTalisman);
    IItemImpl& charm = Charm();
    talisman.RollCurse();
    charm.RollCurse();
    EXPECT_FALSE(talisman.HasFlag(ItemFlag::Cursed));
    EXPECT_TRUE(charm.HasFlag(ItemFlag::Cursed));
    EXPECT_NE(dynamic_cast<ApotropaicTalisman*>(&talisman), nullptr);
}

}  // namespace

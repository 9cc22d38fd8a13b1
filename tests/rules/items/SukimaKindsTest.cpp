// The container kinds acting on what they hold: each floor, as an item goes in, or as they break.
#include <gtest/gtest.h>

#include <vector>

#include "ConsumableFixture.h"
#include "actor/condition/ConditionController.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/UnidentifiedInfo.h"
#include "map/Cell.h"
#include "map/GameObjManager.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/action/item/UseItemAction.h"
#include "rules/items/sukima/EffectSukimas.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "rules/items/tag/TagImpl.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

using S = eSukimaType;

// The attack clips of the throw pose.
constexpr int kThrowPose = 25;

// Stands in for real detonations: a blast is only written down and hurts nobody. Each entry is x,
// y, strength, attack id, so the tests read the strength at index 2 and the attack id at index 3.
class RecordedDetonations : public IDetonations {
public:
    void Push(CActor&, TaPoint cell, int strength, int attackId) override {
        blasts.push_back({cell.x, cell.y, strength, attackId});
    }
    std::vector<std::vector<int>> blasts;
};

class SukimaKinds : public ConsumableTest {
protected:
    void SetUp() override {
        ConsumableTest::SetUp();
        // The recorder is a member of the fixture, and each test gets a new fixture, so the list
        // of blasts starts out empty.
        InstallDetonations(&detonations);
    }
    CSukimaImpl& Box(int kind, int capacity) {
        auto* box = dynamic_cast<CSukimaImpl*>(&Item(eItemCategory::Sukima, kind));
        EXPECT_NE(box, nullptr);
        box->SetCapacity(capacity);
        return *box;
    }
    // A new tag has no sheets, so the charges added here are its whole number: Sheets(3) holds
    // three.
    CTagImpl& Sheets(int count) {
        CTagImpl* tag = AsTag(&Item(eItemCategory::Tag, eTagType::FreezeTag));
        tag->AddCharges(count);
        return *tag;
    }
    // The player puts the item in: the insertion, then the kind's reaction, played out.
    void Insert(CSukimaImpl& box, IItemImpl& item) {
        // Commands left from an earlier step would be played again together with this insertion,
        // so the list is emptied first. The item must be inside before the kind reacts, since the
        // reaction may merge, move or destroy it. A failed assertion here leaves only this helper,
        // and the calling test goes on.
        commands.Clear();
        ControllerItemCommands adapter(commands);
        ASSERT_TRUE(box.TryInsert(&item));
        box.OnItemInserted(adapter, player, item, 0.2f);
        Play();
    }
    void Break(CSukimaImpl& box) {
        commands.Clear();
        ControllerItemCommands adapter(commands);
        // Breaks the container at the player's cell by a direct call, without a throw. The box
        // itself stays readable afterwards, which the tests use to look at what it holds then.
        box.OnBreak(adapter, player, player->GetCellPosition(), 0);
        Play();
    }
    bool Alive(const IItemImpl* item) {
        // Compares addresses and never looks into the item, so it can be asked about an item that
        // has already been destroyed.
        for (const auto& live : Dungeon().Items()) {
            if (live.get() == item) {
                return true;
            }
        }
        return false;
    }

    RecordedDetonations detonations;
};

TEST_F(SukimaKinds, StrengthenAndWeakenMoveEquipmentWithinItsLimitsAndTagsByASheet) {
    struct Case {
        int kind;
        int start;  // offset from the kind's limit: 0 at it
        int expected;
    };
    // The limit is read from the same weapon kind that the loop uses, so the cases follow the
    // kind's own number.
    auto& probe = dynamic_cast<CEquipmentImpl&>(Item(eItemCategory::Weapon, 0));
    const int max = probe.GetMaxCorrection();
    // At either limit nothing moves: max stays max and -max stays -max. One step inside it a floor
    // moves the correction by one, max - 1 to max and 3 to 2.
    for (const Case& c : std::vector<Case>{{S::StrengthenSukima, max, max},
                                           {S::StrengthenSukima, max - 1, max},
                                           {S::WeakenSukima, -max, -max},
                                           {S::WeakenSukima, 3, 2}}) {
        CSukimaImpl& box = Box(c.kind, 3);
        auto& weapon = dynamic_cast<CEquipmentImpl&>(Item(eItemCategory::Weapon, 0));
        // The start value goes in as the correction itself.
        weapon.SetCorrection(c.start);
        ASSERT_TRUE(box.TryInsert(&weapon));
        box.ProcessContents();
        EXPECT_EQ(weapon.Correction(), c.expected) << c.kind << " from " << c.start;
    }
    CSukimaImpl& strong = Box(S::StrengthenSukima, 2);
    // Ten sheets is as far as strengthening goes; the tag would otherwise read 11.
    CTagImpl& full = Sheets(10);
    ASSERT_TRUE(strong.TryInsert(&full));
    strong.ProcessContents();
    EXPECT_EQ(full.Charges(), 10);
}

TEST_F(SukimaKinds, AWeakenedTagWithoutSheetsLeavesAndTakesItsSlot) {
    CSukimaImpl& box = Box(S::WeakenSukima, 4);
    // One sheet is used up by the first floor, while three leave two, so the same pass shows both
    // outcomes.
    CTagImpl& last = Sheets(1);
    CTagImpl& more = Sheets(3);
    ASSERT_TRUE(box.TryInsert(&last));
    ASSERT_TRUE(box.TryInsert(&more));
    // The name has to be taken before the floor passes. It shows the free slots: 4 - 2 = 2 before,
    // and 3 - 1 = 2 after the emptied tag took its slot along.
    const std::string shown = box.GetDisplayName();
    player->Inventory().AddItem(&box);
    // Runs through the player's bag, so it also covers the bag passing the floor on to the
    // container it carries.
    player->Inventory().ProcessContents();
    EXPECT_FALSE(Alive(&last));
    EXPECT_EQ(more.Charges(), 2);
    EXPECT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Capacity(), 3);
    EXPECT_EQ(box.GetDisplayName(), shown) << "the free slots stay the same";
}

TEST_F(SukimaKinds, CombineMergesEachItemIntoTheOneBeforeIt) {
    CSukimaImpl& box = Box(S::CombineSukima, 4);
    CTagImpl& base = Sheets(2);
    // The first item has nothing before it and stays as the base. The second merges into it, 2 + 3
    // = 5 sheets, and is destroyed. The merge costs a slot, so the capacity drops from 4 to 3.
    Insert(box, base);
    CTagImpl& added = Sheets(3);
    Insert(box, added);
    EXPECT_EQ(base.Charges(), 5);
    EXPECT_FALSE(Alive(&added));
    EXPECT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Capacity(), 3);

    IItemImpl& drug = Drug(eDrugType::GreenTea);
    Insert(box, drug);
    EXPECT_EQ(box.Count(), 2) << "a tag takes no drug: the drug is the next base";
}

TEST_F(SukimaKinds, SeekerIdentifiesWhatGoesIn) {
    Dungeon().Identification().NewTable();
    IItemImpl& drug = Drug(eDrugType::GreenTea);
    // Confirms the starting state; without it an already known drug would pass the last check
    // unnoticed.
    ASSERT_TRUE(drug.IsUnidentified());
    Insert(Box(S::SeekerSukima, 2), drug);
    EXPECT_FALSE(drug.IsUnidentified());
}

TEST_F(SukimaKinds, TheHealingContainersLastSlotPutsItsUserToSleep) {
    // With two slots the first drug heals from 10 to 100 and leaves one slot free. The second
    // takes the last slot, and that is what brings sleep.
    CSukimaImpl& box = Box(S::HealingSukima, 2);
    SetHitpoints(*player, 10, 100);
    Insert(box, Drug(eDrugType::GreenTea));
    EXPECT_EQ(player->GetStatus().hitPoints, 100);
    EXPECT_FALSE(player->HasCondition(eConditionType::Sleep));
    Insert(box, Drug(eDrugType::GreenTea));
    EXPECT_TRUE(player->HasCondition(eConditionType::Sleep));
}

TEST_F(SukimaKinds, ExplosionGrowsWithWhatItHoldsAndACursedOneOnlyHurts) {
    CSukimaImpl& box = Box(S::ExplosionSukima, 3);
    // Two powders and a piece of junk give strength 8; the thrown container further down holds a
    // single powder and gives 4.
    ASSERT_TRUE(box.TryInsert(&Drug(eDrugType::DetonatingPowder)));
    ASSERT_TRUE(box.TryInsert(&Drug(eDrugType::DetonatingPowder)));
    ASSERT_TRUE(box.TryInsert(&Item(eItemCategory::Other, eOtherType::Junk)));
    Break(box);
    ASSERT_EQ(detonations.blasts.size(), 1U);
    EXPECT_EQ(detonations.blasts[0][2], 8);
    EXPECT_EQ(detonations.blasts[0][3], ExplosionSukima::kAttackId);
    // Breaking also uses up the contents, junk included.
    EXPECT_EQ(box.Count(), 0);

    CSukimaImpl& cursed = Box(S::ExplosionSukima, 1);
    cursed.SetFlags(ItemFlag::Cursed);
    // The damage of 40 is far from 1, so a result of 1 shows that the cursed container sets its
    // own damage over the formula's.
    struct Formulas : IThrowFormulas {
        int HitChance(const IItemImpl&) override { return 90; }
        int Damage(const IItemImpl&) override { return 40; }
    } formulas;
    ThrownHit hit;
    EXPECT_TRUE(cursed.ResolveThrowHit(hit, formulas));
    EXPECT_EQ(hit.damage, 1);
    Break(cursed);
    // The count still includes the first container's blast, so 1 means that the cursed one added
    // none.
    EXPECT_EQ(detonations.blasts.size(), 1U) << "no blast";
}

TEST_F(SukimaKinds, DigestionLeavesTheSealsOfWhatItHeld) {
    CSukimaImpl& box = Box(S::DigestionSukima, 2);
    IItemImpl& weapon = Item(eItemCategory::Weapon, 0);
    // The two seals come back as two orbs in the order they were appended. The drug leaves
    // nothing, and the orbs fit exactly into the two slots.
    weapon.AppendSeal(eOrbType::Heavy);
    weapon.AppendSeal(eOrbType::Bagua);
    ASSERT_TRUE(box.TryInsert(&weapon));
    ASSERT_TRUE(box.TryInsert(&Drug(eDrugType::GreenTea)));
    Break(box);
    EXPECT_FALSE(Alive(&weapon));
    ASSERT_EQ(box.Count(), 2);
    EXPECT_TRUE(IsItemOf(*box.GetItemAt(0), eItemCategory::Orb, eOrbType::Heavy));
    EXPECT_TRUE(IsItemOf(*box.GetItemAt(1), eItemCategory::Orb, eOrbType::Bagua));
}

TEST_F(SukimaKinds, ExchangeTurnsEveryContentIntoMoneyWithoutAFloorTable) {
    CSukimaImpl& box = Box(S::ExchangeSukima, 2);
    IItemImpl& drug = Drug(eDrugType::GreenTea);
    ASSERT_TRUE(box.TryInsert(&drug));
    Break(box);
    EXPECT_FALSE(Alive(&drug));
    // The drug is replaced and not just removed: one item went in, and one item of money is there
    // afterwards.
    ASSERT_EQ(box.Count(), 1);
    EXPECT_TRUE(IsItemOf(*box.GetItemAt(0), eItemCategory::Other, eOtherType::Money));
}

TEST_F(SukimaKinds, ShelterHidesItsUserAndEndsItsTurn) {
    CSukimaImpl& box = Box(S::ShelterSukima, 1);
    commands.Clear();
    ControllerItemCommands adapter(commands);
    // Calls the container directly, with no action and no queue, so the spent action points come
    // from the container's own commands.
    box.Use(adapter, player, nullptr, 0);
    Play();
    EXPECT_TRUE(player->HasCondition(eConditionType::Sheltered));
    EXPECT_EQ(player->GetActionPoints(), 0);
}

TEST_F(SukimaKinds, AnUnpaidStorageContainerDestroysWhatGoesInAndAddsTheDebt) {
    CSukimaImpl& box = Box(S::StorageSukima, 3);
    // Marked before the insertion, because the container's unpaid state decides what happens to
    // the item that goes in.
    box.SetForSale();
    IItemImpl& drug = Drug(eDrugType::GreenTea);
    Insert(box, drug);
    EXPECT_FALSE(Alive(&drug));
    EXPECT_EQ(box.Capacity(), 2);
    // One insertion adds one debt, the container's use fee.
    EXPECT_EQ(shopDebts, std::vector<int>{box.GetUseFee()});
    EXPECT_TRUE(Storage().Entries().empty());

    CSukimaImpl& paid = Box(S::StorageSukima, 3);
    IItemImpl& sent = Drug(eDrugType::GreenTea);
    Insert(paid, sent);
    // The paid container sends the item on to storage and keeps nothing itself. Both variants
    // spend one use, 3 to 2.
    EXPECT_EQ(paid.Count(), 0);
    EXPECT_EQ(paid.Capacity(), 2);
    ASSERT_EQ(Storage().Entries().size(), 1U);
    EXPECT_EQ(sent.Location(), ItemLocation::Storage);
}

TEST_F(SukimaKinds, VacuumPullsTheFirstItemAheadOrSpendsAUseOnNothing) {
    CSukimaImpl& box = Box(S::VacuumSukima, 3);
    // Empties the commands before each use, so the second one does not replay the first.
    const auto use = [&] {
        commands.Clear();
        ControllerItemCommands adapter(commands);
        box.Use(adapter, player, nullptr, 0);
        Play();
    };
    player->GetStatus().facing = eDirectionType::North;
    use();
    EXPECT_EQ(box.Capacity(), 2) << "a wall ahead spends a use";
    EXPECT_EQ(box.Count(), 0);

    player->GetStatus().facing = eDirectionType::East;
    IItemImpl& far = Drug(eDrugType::GreenTea);
    IItemImpl& near = Drug(eDrugType::Tea);
    // The farther item is placed first, so the result depends on the distance and not on the order
    // of placing.
    map->PlaceObject(5, 1, *objects->CreateItem(&far));
    map->PlaceObject(4, 1, *objects->CreateItem(&near));
    use();
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.GetItemAt(0), &near);
    // Pulling an item in costs no capacity; the item takes up a slot instead. Only the use against
    // the wall lowered it, from 3 to 2.
    EXPECT_EQ(box.Capacity(), 2);
    EXPECT_EQ(map->GetCell(4, 1)->GetOccupant(eGameObjType::Item), nullptr);
}

TEST_F(SukimaKinds, AMonsterContainerWithoutEnemyRowsDoesNothing) {
    CSukimaImpl& box = Box(S::MonsterSukima, 3);
    MarkLog();
    commands.Clear();
    ControllerItemCommands adapter(commands);
    box.Use(adapter, player, nullptr, 0);
    Play();
    // The containers' wording differs from the foods' in the verb, 起きなかった against 起こらなかった, so the
    // two texts cannot be swapped.
    EXPECT_EQ(Lines(u8"しかし何も起きなかった"), 1);
}

TEST_F(SukimaKinds, ThrownAndShatteredAnExplosionContainerBlowsUpWhereItBroke) {
    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 1});
    // The blast is only recorded, so the enemy loses nothing to it; the high hit points leave
    // plenty of room for the throw's own damage.
    enemy->GetStatus().hitPoints = enemy->GetStatus().maxHitPoints = 999;
    CSukimaImpl& box = Box(S::ExplosionSukima, 2);
    ASSERT_TRUE(box.TryInsert(&Drug(eDrugType::DetonatingPowder)));
    player->Inventory().AddItem(&box);
    // Here the break comes out of the whole throw, played step by step by the queue, and not from
    // a direct call to OnBreak.
    ASSERT_TRUE(queue.Push(new CThrowAction(player, &box, eDirectionType::East, kThrowPose, nullptr)));
    PlayQueue(0.05f);
    ASSERT_EQ(detonations.blasts.size(), 1U);
    EXPECT_EQ(detonations.blasts[0][2], 4);
}

TEST_F(SukimaKinds, AShelterUsedFromTheBagHidesItsUser) {
    CSukimaImpl& box = Box(S::ShelterSukima, 1);
    player->Inventory().AddItem(&box);
    // The same effect as with the direct call, but reached through the action that uses an item
    // from the bag.
    ASSERT_TRUE(queue.Push(new CUseItemAction(player, &box, nullptr, nullptr)));
    PlayQueue(0.05f);
    EXPECT_TRUE(player->HasCondition(eConditionType::Sheltered));
}

}  // namespace

// Baskets, buried treasure, smiths, the fountain, the gap, the shrine, the resting place and the
// flower bed: each serves once (the gap up to three times) and goes.
#include <gtest/gtest.h>

#include "LandformKindsFixture.h"
#include "command/CommandController.h"
#include "item/carry/StorageItemManager.h"
#include "item/equipment/Equipment.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "persist/Serializer.h"
#include "rules/landforms/ItemCatcherImpls.h"
#include "rules/landforms/TreasureImpls.h"
#include "rules/landforms/VisitImpls.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// Gives the tests of features that take items or visitors two helpers: one creates an item that is
// not on the map, the other lets an item land and plays what follows.
class ServiceStructuresTest : public LandformKindsTest {
protected:
    // The item lands on the feature as a thrown item does (the throw calls the feature at once).
    bool Land(CLandform& feature, IItemImpl& item) {
        CCommandController commands;
        // There is no thrower here, and 3 cells of flight are left. The answer is kept from before
        // the queue is played, because it tells whether the feature reacted at all, not how the
        // reaction ended.
        const bool presented = feature.OnItemLanded(commands, &item, nullptr, 3, 0.1f);
        commands.Arm();
        // At most 100 steps of 0.05 are played, so a command that does not end leaves the loop
        // anyway.
        for (int i = 0; i < 100 && !commands.IsFinished(); ++i) {
            commands.Update(0.05f);
        }
        return presented;
    }
    // The item is created by the manager but placed on no cell, which is what sets it apart from
    // one made by FloorItem.
    IItemImpl& NewItem(int category, int kind) {
        return *GetDungeonItemManager()->CreateItem(category, kind);
    }
};

TEST_F(ServiceStructuresTest, SmithBonusFollowsTheDrawAndTheMetalSmithAddsThree) {
    CLandform* smith = Feature(eLandformType::Blacksmith, {2, 2});
    CLandform* metal = Feature(eLandformType::MetalBlacksmith, {4, 2});
    // The table is indexed by draw % 7: remainders 0 to 3 give 1, 4 gives 2, and 5 and 6 give 3.
    // Draw 13, for example, has remainder 6, so the plain smith gives 3 and the metal smith 6.
    const int expected[7] = {1, 1, 1, 1, 2, 3, 3};
    // Fourteen draws go through the seven entries twice, which also covers the wrap from draw 6 to
    // draw 7.
    for (std::uint32_t draw = 0; draw < 14; ++draw) {
        EXPECT_EQ(static_cast<CBlacksmithImpl*>(smith->GetImpl())->Bonus(draw), expected[draw % 7]) << draw;
        EXPECT_EQ(static_cast<CBlacksmithImpl*>(metal->GetImpl())->Bonus(draw), expected[draw % 7] + 3)
            << draw;
    }
}

TEST_F(ServiceStructuresTest, ASmithImprovesAWeaponWithinItsLimitAndHandsEveryItemBack) {
    auto& weapon = static_cast<CEquipmentImpl&>(NewItem(eItemCategory::Weapon, 0));
    const int max = weapon.GetMaxCorrection();
    // One below the maximum leaves room for a single point, so any larger bonus has to be cut.
    ASSERT_TRUE(weapon.SetCorrection(max - 1));
    CLandform* smith = Feature(eLandformType::MetalBlacksmith, {3, 2});
    // Draw 6 gives 3 from the table and 3 more from the metal smith. Without the limit the weapon
    // would end at max - 1 + 6 = max + 5.
    world.random = ScriptedRandom{6};  // bonus 6
    ASSERT_TRUE(Land(*smith, weapon));
    EXPECT_EQ(weapon.Correction(), max);
    ASSERT_EQ(outside.drops.size(), 1U);
    EXPECT_EQ(outside.drops[0].item, &weapon);
    EXPECT_FALSE(OnMap(smith));

    IItemImpl& amulet = NewItem(eItemCategory::Amulet, 0);
    CLandform* other = Feature(eLandformType::Blacksmith, {5, 2});
    // An amulet gets no improvement, yet the landing counts as a reaction and uses up the smith.
    ASSERT_TRUE(Land(*other, amulet));
    EXPECT_EQ(outside.drops.back().item, &amulet) << "used up, the item unchanged and back on the cell";
    EXPECT_FALSE(Land(*other, amulet)) << "a smith serves once";
}

TEST_F(ServiceStructuresTest, StaircasesNeverTriggerTheItemCatchers) {
    IItemImpl& stairs = NewItem(eItemCategory::Stair, 0);
    for (int kind :
         {eLandformType::Blacksmith, eLandformType::FountainOfWonder, eLandformType::BoundingSukima}) {
        CLandform* feature = Feature(kind, {3, 2});
        EXPECT_FALSE(Land(*feature, stairs)) << kind;
        EXPECT_TRUE(OnMap(feature)) << kind;
        // The refused item leaves the feature standing, so it has to be removed by hand to free
        // the cell for the next kind.
        map->RemoveObject(*feature);
    }
}

TEST_F(ServiceStructuresTest, TheFountainTakesOnlyAnItemLyingOnTheFloor) {
    CLandform* fountain = Feature(eLandformType::FountainOfWonder, {3, 2});
    // This weapon lies on no cell, so the fountain refuses it. The refusal does not use the
    // fountain up: the next landing still works.
    IItemImpl& handed = NewItem(eItemCategory::Weapon, 0);
    EXPECT_FALSE(Land(*fountain, handed));
    IGameObj* lying = FloorItem(eItemCategory::Weapon, 0, {3, 2});
    // The map holds a floor object around the item, while the feature is given the item itself, so
    // the content is taken out first.
    ASSERT_TRUE(Land(*fountain, *static_cast<CItem*>(lying)->Content()));
    ASSERT_EQ(outside.drops.size(), 1U);
    // What comes out is a different item from the weapon put in, and the floor object that held
    // the weapon leaves the map.
    EXPECT_EQ(outside.drops[0].item->Kind(), eOtherType::SurpriseBall);
    EXPECT_FALSE(OnMap(lying));
    EXPECT_FALSE(OnMap(fountain));
}

TEST_F(ServiceStructuresTest, TheGapNeverSurvivesItsThirdItemAndDestroysUnpaidWares) {
    CLandform* gap = Feature(eLandformType::BoundingSukima, {3, 2});
    // The rolls would let the gap stay after each of the three items, so its end can come from the
    // count alone.
    world.random = ScriptedRandom{99, 99, 99};  // it would stay every time
    // The storage is compared with its size at the start, so the test does not rely on it being
    // empty.
    const std::size_t stored = GetStorageItemManager()->Entries().size();
    IItemImpl& ware = NewItem(eItemCategory::Weapon, 0);
    // The flag marks the weapon as unpaid. The gap still accepts it, but destroys it instead of
    // storing it.
    ware.SetFlags(ItemFlag::ForSale);
    ASSERT_TRUE(Land(*gap, ware));
    EXPECT_EQ(GetStorageItemManager()->Entries().size(), stored) << "an unpaid ware is not stored";
    ASSERT_TRUE(Land(*gap, NewItem(eItemCategory::Weapon, 0)));
    EXPECT_EQ(GetStorageItemManager()->Entries().size(), stored + 1);
    // After two items, one destroyed and one stored, the gap is still open.
    EXPECT_TRUE(OnMap(gap));
    ASSERT_TRUE(Land(*gap, NewItem(eItemCategory::Weapon, 0)));
    EXPECT_FALSE(OnMap(gap));
    // The destroyed ware counts as well: one ware and two stored weapons make 3.
    EXPECT_EQ(static_cast<CBoundingSukimaImpl*>(gap->GetImpl())->GetSwallowed(), 3);
}

TEST_F(ServiceStructuresTest, TheShrineAndTheRestingPlaceNeedTheirPartners) {
    CActor* player = Place(0, eActorCategory::Player, {3, 2});
    CLandform* shrine = Feature(eLandformType::Shrine, {3, 2});
    CLandform* spot = Feature(eLandformType::RelaxationSpot, {3, 2});
    CCommandController commands;
    EXPECT_FALSE(shrine->GetImpl()->OnSteppedOn(commands, player)) << "no party";
    EXPECT_TRUE(spot->GetImpl()->OnSteppedOn(commands, player)) << "true, with nothing to show";
    EXPECT_TRUE(commands.IsEmpty());

    CActor* partner = Place(0, eActorCategory::Friend, {4, 2});
    EXPECT_FALSE(shrine->GetImpl()->OnSteppedOn(commands, player)) << "every partner alive";
    // Setting the hit points to 0 directly is enough for the shrine to regard the partner as dead;
    // no defeat has to be played.
    partner->GetStatus().hitPoints = 0;
    EXPECT_TRUE(shrine->GetImpl()->OnSteppedOn(commands, player));
    ASSERT_EQ(outside.revives.size(), 1U);
    EXPECT_EQ(outside.revives[0], partner);

    // The recorder notes the revive but heals nobody, so the partner is brought back by hand. With
    // 1 hit point each, both are alive and have something to regain.
    partner->GetStatus().hitPoints = 1;
    player->GetStatus().hitPoints = 1;
    spot->OnSteppedOn(player);
    Settle();
    EXPECT_EQ(partner->GetStatus().hitPoints, partner->GetStatus().maxHitPoints);
    EXPECT_EQ(player->GetStatus().hitPoints, player->GetStatus().maxHitPoints);
    EXPECT_FALSE(OnMap(spot));
}

TEST_F(ServiceStructuresTest, AgesRunOutAt200Rounds) {
    CLandform* deposit = Feature(eLandformType::Deposit, {2, 2});
    CLandform* spot = Feature(eLandformType::RelaxationSpot, {4, 2});
    // The loop plays 199 of the 200 rounds, which leaves both features at the last age they can
    // have while still in place.
    for (int round = 1; round < CDepositImpl::kLifetime; ++round) {
        EndRound(*deposit);
        EndRound(*spot);
    }
    EXPECT_TRUE(OnMap(deposit));
    // A saved deposit of age 199 disappears at the next round after loading.
    Serializer out;
    deposit->Serialize(out);
    // The copy starts as a new deposit on another cell and takes its age from the record, so its
    // removal one round later shows that the saved age counts.
    CLandform* loaded = Feature(eLandformType::Deposit, {6, 2});
    Deserializer in(out.Data());
    ASSERT_TRUE(loaded->Deserialize(in));
    EXPECT_EQ(static_cast<CDepositImpl*>(loaded->GetImpl())->GetAge(), 199);
    EndRound(*loaded);
    EXPECT_FALSE(OnMap(loaded));

    world.random = ScriptedRandom{0x80000000U};  // the draw that renews the resting place
    // This round would end the resting place's time. The draw sets its age back to 0 instead, and
    // it stays on the map.
    EndRound(*spot);
    EXPECT_TRUE(OnMap(spot));
    EXPECT_EQ(static_cast<CRelaxationSpotImpl*>(spot->GetImpl())->GetAge(), 0);
}

TEST_F(ServiceStructuresTest, StruckBasketsAndDugTreasureDropWhatTheyHold) {
    IGameObj* player = Place(0, eActorCategory::Player, {1, 1});
    CLandform* basket = Feature(eLandformType::ClearSkyBasket, {3, 2});
    CLandform* deposit = Feature(eLandformType::Deposit, {5, 2});
    basket->GetImpl()->Populate();  // no rows: an empty basket
    EXPECT_EQ(static_cast<CBasketImpl*>(basket->GetImpl())->GetItem(), nullptr);
    basket->ReactToAttack(nullptr);
    Settle();
    EXPECT_FALSE(OnMap(basket));
    // The basket is gone, but with nothing inside no drop may be pushed, not even one with a null
    // item.
    EXPECT_TRUE(outside.drops.empty());

    // The held item survives the record; an id that names no live item leaves the holder empty.
    IItemImpl& held = NewItem(eItemCategory::Weapon, 0);
    Serializer record;
    deposit->Serialize(record);
    std::vector<std::uint8_t> bytes = record.Data();
    // A negative id is replaced by 0 and the result is set on the item, so that the record can
    // name it.
    const std::int32_t serial = held.SerialId() >= 0 ? held.SerialId() : 0;
    held.SetSerialId(serial);
    for (int i = 0; i < 4; ++i) {
        // The id sits in the last four bytes of the record, lowest byte first: 258, which is
        // 0x0102, would be written as 02 01 00 00.
        bytes[bytes.size() - 4 + i] = static_cast<std::uint8_t>(serial >> (8 * i));
    }
    Deserializer in(bytes);
    ASSERT_TRUE(deposit->Deserialize(in));
    auto& treasure = static_cast<CDepositImpl&>(*deposit->GetImpl());
    // Loading links the deposit to the live item itself, not to a copy, and marks that item as
    // held.
    ASSERT_EQ(treasure.GetItem(), &held);
    EXPECT_EQ(held.Location(), ItemLocation::Held);
    CLandform* twin = Feature(eLandformType::Deposit, {6, 2});
    Deserializer again(bytes);
    // The same bytes name an item that already has a holder. Loading still succeeds, but the
    // second deposit stays empty; otherwise both could drop the same item.
    ASSERT_TRUE(twin->Deserialize(again));
    EXPECT_EQ(static_cast<CDepositImpl*>(twin->GetImpl())->GetItem(), nullptr) << "one item, one holder";
    std::vector<std::uint8_t> unknown = bytes;
    for (int i = 0; i < 4; ++i) {
        // An id this high belongs to no item in the test. The record is still read as valid, just
        // without a content.
        unknown[unknown.size() - 4 + i] = static_cast<std::uint8_t>(0x7FFFFFF0 >> (8 * i));
    }
    Deserializer stray(unknown);
    ASSERT_TRUE(twin->Deserialize(stray));
    EXPECT_EQ(static_cast<CDepositImpl*>(twin->GetImpl())->GetItem(), nullptr) << "no live item has the id";

    CCommandController commands;
    // Digging hands over the held item and ends the hold, so its location goes from Held back to
    // None.
    ASSERT_TRUE(treasure.OnSearched(commands, player));
    ASSERT_EQ(outside.drops.size(), 1U);
    EXPECT_EQ(outside.drops[0].item, &held);
    EXPECT_EQ(held.Location(), ItemLocation::None);
}

}  // namespace

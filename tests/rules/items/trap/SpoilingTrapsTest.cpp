/*
 * Incineration, curse and forgetting traps are laid in a small room and fired straight on a
 * victim, then judged by the deaths, flags, bag contents, conditions and log lines they leave.
 * SetUp builds the map first, then the player on it, then the equipped weapon that the tests seal
 * or curse. Random draws are queued just before a firing, so their order must match the order in
 * which the trap rolls.
 */
#include <gtest/gtest.h>

#include "TrapFixture.h"
#include "command/CommandController.h"
#include "rules/items/amulet/AmuletImpl.h"
#include "rules/items/drug/DrugClasses.h"
#include "rules/items/trap/SpoilingTraps.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"

namespace {

using T = eTrapType;
using C = eConditionType;

constexpr const char* kRoom =
    "%%%%%%%\n"
    "%.....%\n"
    "%.....%\n"
    "%%%%%%%\n";

class SpoilingTraps : public TrapTest {
protected:
    void SetUp() override {
        TrapTest::SetUp();
        // A skip in the base SetUp only returns from that function, so this one has to stop by
        // itself before it touches the map.
        if (IsSkipped()) {
            return;
        }
        Layout(kRoom, {MakeRoom(eRoomType::Normal, 1, 1, 5, 2)});
        player = Place(0, eActorCategory::Player, {1, 1});
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        player->EquipWeapon(&weapon, true);
        worn = &weapon;
    }
    CActor* player = nullptr;
    IItemImpl* worn = nullptr;
};

TEST_F(SpoilingTraps, FireKillsTheVulnerableOutrightAndHurtsOthers) {
    CActor* vessa = Place(CIncinerationTrap::kFireVulnerableType, eActorCategory::Enemy, {3, 1});
    const int health = vessa->GetStatus().hitPoints;
    Fire(Lay(T::Incineration, {3, 1}), *vessa);
    ASSERT_EQ(turns->GetDeaths().size(), 1U);
    EXPECT_EQ(turns->GetDeaths()[0].victim, vessa);
    EXPECT_EQ(turns->GetDeaths()[0].attackId, 327);
    // The kill is reported to the turn manager as a death and is not taken from the hit points,
    // which therefore stay as they were.
    EXPECT_EQ(vessa->GetStatus().hitPoints, health);

    CActor* enemy = Place(3, eActorCategory::Enemy, {5, 2});
    enemy->GetStatus().hitPoints = enemy->GetStatus().maxHitPoints = 100;
    Fire(Lay(T::Incineration, {5, 2}), *enemy);
    // Only a loss is checked, not its size; an enemy of another type takes damage instead of the
    // outright death.
    EXPECT_LT(enemy->GetStatus().hitPoints, 100);
}

TEST_F(SpoilingTraps, TheFireBurnsTagsAndThawsIceUnlessTheBagIsSealedAgainstIt) {
    IItemImpl& tag = Give(*player, eItemCategory::Tag);
    IItemImpl& kept = Give(*player, eItemCategory::Tag);
    kept.SetFlags(ItemFlag::Protected);
    IItemImpl& ice = Give(*player, eItemCategory::Shield);
    ice.SetFlags(ItemFlag::Frozen);
    trapWorld.tagCharges = {{&tag, 3}, {&kept, 3}};
    player->GetStatus().hitPoints = player->GetStatus().maxHitPoints = 200;

    // The seal on the equipped weapon saves the tags but not the ice: the unprotected tag keeps
    // its 3 charges while the shield still thaws.
    SetSeals(*worn, {eOrbType::TakeInFire});
    Fire(Lay(T::Incineration, {1, 1}), *player);
    EXPECT_EQ(trapWorld.tagCharges[&tag], 3);
    EXPECT_FALSE(ice.HasFlag(ItemFlag::Frozen));
    EXPECT_TRUE(Logged(u8"凍っているものが熱でとけた！"));

    SetSeals(*worn, {});
    // The recording world clamps charges at 0, so a tag that starts at 0 reports 0 left for
    // whatever count the fire takes, and that is what destroys it.
    trapWorld.tagCharges[&tag] = 0;  // whatever it loses, it is left empty
    Fire(Lay(T::Incineration, {1, 1}), *player);
    EXPECT_FALSE(Alive(&tag));
    // With no seal worn, the tag's own Protected flag is enough to keep its 3 charges through the
    // same fire.
    EXPECT_EQ(trapWorld.tagCharges[&kept], 3);
    EXPECT_TRUE(Logged(u8"お札が燃えてしまった！"));
}

TEST_F(SpoilingTraps, TheCurseFallsOnOneItemOrOnFiveConditionsOfAnybodyElse) {
    IItemImpl& drug = Give(*player, eItemCategory::Drug, 0);
    drug.SetForSale();
    worn->SetFlags(ItemFlag::Cursed);  // only the drug is left to curse
    // Emptied here so that the single debt counted below can only come from spoiling the unpaid
    // drug.
    shopDebts.clear();
    Fire(Lay(T::Curse, {1, 1}), *player);
    EXPECT_FALSE(Alive(&drug));
    // The bag holds the weapon at index 0 and the replacement at index 1: the old drug is
    // destroyed and a new item is made, so the old pointer serves for address checks only.
    ASSERT_EQ(player->Inventory().Items().size(), 2U);
    EXPECT_EQ(player->Inventory().Items()[1]->Kind(), eDrugType::DangerousDrug);
    EXPECT_EQ(shopDebts.size(), 1U);
    EXPECT_TRUE(LoggedPart(u8"に変わってしまった！"));

    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    shield.SetFlags(ItemFlag::Protected);
    // The draw brings the curse to the shield; the log line proves it was chosen and refused the
    // curse, not passed over.
    world.random.Queue({1});
    Fire(Lay(T::Curse, {1, 1}), *player);
    EXPECT_FALSE(shield.HasFlag(ItemFlag::Cursed));
    EXPECT_TRUE(LoggedPart(u8"は加護により呪いを退けた！"));

    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    world.unseen.insert({4, 2});
    CCommandController commands;
    // Trigger returns false when it leaves no command list to play, so the conditions must already
    // hold without any update.
    EXPECT_FALSE(Lay(T::Curse, {4, 2}).Trigger(commands, enemy));  // unseen: everything at once
    for (const int condition : {C::Silence, C::Soften, C::Weaken, C::Debility, C::Slow}) {
        EXPECT_TRUE(enemy->HasCondition(condition)) << condition;
    }
}

TEST_F(SpoilingTraps, AWardingAmuletKeepsTheCurseOffAndSometimesPaysForIt) {
    IItemImpl& amulet = Give(*player, eItemCategory::Amulet);
    player->EquipAmulet(&amulet, true);
    amulet.AppendSeal(eOrbType::Apotropaic);
    world.random.Queue({0, 20});  // the removal roll, then the warding amulet holds
    Fire(Lay(T::Curse, {1, 1}), *player);
    EXPECT_TRUE(LoggedPart(u8"の加護により厄を退けた！"));
    EXPECT_TRUE(Alive(&amulet));

    // One below the 20 that held: 19 breaks the amulet, so the two firings together fix the limit
    // between them.
    world.random.Queue({0, 19});
    Fire(Lay(T::Curse, {1, 1}), *player);
    EXPECT_FALSE(Alive(&amulet));
    const auto& bag = player->Inventory().Items();
    // Searched by category and kind, so the test does not depend on where in the bag the
    // replacement lands.
    const auto talisman = std::find_if(bag.begin(), bag.end(), [](IItemImpl* item) {
        return item->Category() == eItemCategory::Amulet && item->Kind() == eAmuletType::DangerousTalisman;
    });
    ASSERT_NE(talisman, bag.end());
    EXPECT_TRUE((*talisman)->HasFlag(ItemFlag::Cursed));
    // The talisman does not take over the worn state of the amulet it replaces.
    EXPECT_FALSE((*talisman)->HasFlag(ItemFlag::Equipped));
}

TEST_F(SpoilingTraps, ForgettingTakesTheNamesUnlessRecordedAndMakesOthersBerserk) {
    // The same trap is fired with and without this seal on the worn weapon; only the second firing
    // takes the names.
    SetSeals(*worn, {eOrbType::Recording});
    world.random.Queue({99});
    Fire(Lay(T::Forgetting, {1, 1}), *player);
    EXPECT_TRUE(Logged(u8"識別された アイテム名を忘れなかった"));

    SetSeals(*worn, {});
    Fire(Lay(T::Forgetting, {1, 1}), *player);
    EXPECT_TRUE(Logged(u8"識別されたアイテム名を忘れてしまった！"));

    CActor* enemy = Place(3, eActorCategory::Enemy, {4, 2});
    Fire(Lay(T::Forgetting, {4, 2}), *enemy);
    EXPECT_TRUE(enemy->HasCondition(C::Berserk));
}

// Without the dangerous drug or talisman to make, the cursed drug and the warding amulet stay.
TEST_F(SpoilingTraps, WithoutTheDangerousItemToMakeTheDrugAndTheAmuletStay) {
    IItemImpl& drug = Give(*player, eItemCategory::Drug, 0);
    worn->SetFlags(ItemFlag::Cursed);
    {
        // The inner scope ends this object before the amulet part, so the drug class is back in
        // the factory by then. The third argument is the constructor it puts back.
        const UnmakeableItem noDrug(eItemCategory::Drug, eDrugType::DangerousDrug,
                                    DrugConstructor(eDrugType::DangerousDrug));
        Fire(Lay(T::Curse, {1, 1}), *player);
        EXPECT_TRUE(Alive(&drug));
        EXPECT_EQ(drug.Kind(), 0);
        EXPECT_TRUE(Logged(u8"しかし何も起きなかった"));
    }
    IItemImpl& amulet = Give(*player, eItemCategory::Amulet);
    player->EquipAmulet(&amulet, true);
    amulet.AppendSeal(eOrbType::Apotropaic);
    const UnmakeableItem noTalisman(eItemCategory::Amulet, eAmuletType::DangerousTalisman,
                                    &ConstructItem<CAmuletImpl>);
    // These are the draws that broke the amulet in the warding test; here it survives, still
    // equipped, only because no talisman can be made.
    world.random.Queue({0, 19});  // the removal roll, then the warding amulet would break
    Fire(Lay(T::Curse, {1, 1}), *player);
    EXPECT_TRUE(Alive(&amulet));
    EXPECT_TRUE(amulet.HasFlag(ItemFlag::Equipped));
}

}  // namespace

// What an actor that stays with the party does when the floor changes: its turn state starts afresh,
// passing conditions end, the containers in its bag act on their contents and two seals restore it.
#include <gtest/gtest.h>

#include "item/equipment/Equipment.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "support/ActorFixtures.h"

namespace {

using O = eOrbType;

class FloorChange : public ActorTest {};

// The room, facing, action points and condition are first set to values other than those expected
// afterwards, so a reset that does nothing shows up as a failure.
TEST_F(FloorChange, TheTurnStateStartsAfreshConditionsEndAndAStrengthenContainerActs) {
    auto player = Make(0, eActorCategory::Player);
    auto* box =
        dynamic_cast<CSukimaImpl*>(&Give(*player, eItemCategory::Sukima, eSukimaType::StrengthenSukima));
    ASSERT_NE(box, nullptr);
    box->SetCapacity(2);
    auto* weapon = dynamic_cast<CEquipmentImpl*>(&Give(*player, eItemCategory::Weapon));
    ASSERT_NE(weapon, nullptr);
    weapon->SetCorrection(2);
    // Giving the weapon put it in the player's own bag, so it is taken out before the box receives
    // it.
    player->Inventory().Remove(weapon);
    ASSERT_TRUE(box->TryInsert(weapon));
    player->GetStatus().room = 3;
    player->GetStatus().facing = eDirectionType::North;
    player->SetActionPoints(200);
    ASSERT_TRUE(player->GetConditions().SetCondition(eConditionType::Confusion, 5));

    player->OnFloorChange(0, 1, 40);

    // The correction was set to 2 and one floor change adds one step, giving 3.
    EXPECT_EQ(weapon->Correction(), 3) << "the container strengthens what it holds";
    EXPECT_EQ(player->GetStatus().room, -1);
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::South);
    EXPECT_EQ(player->GetActionPoints(), 0);
    EXPECT_FALSE(player->HasCondition(eConditionType::Confusion));
}

TEST_F(FloorChange, FullCareAndAutopurificationRestoreOnlyAnActorStillStanding) {
    // Both passes use the same seals and differ just in hit points: 3 is an actor still standing,
    // 0 a fallen one.
    for (const int hitPoints : {3, 0}) {
        auto player = Make(0, eActorCategory::Player);
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        SetSeals(weapon, {O::FullCare, O::Autopurification});
        player->EquipWeapon(&weapon, true);
        // Power starts at 1, so the standing actor has to gain some to reach its maximum, while
        // the fallen one must still show exactly 1.
        player->SetPower(1);
        player->RecalcPower();
        player->SetHitpoint(hitPoints);

        player->OnFloorChange(0, 1, 0);

        const ActorStatus& status = player->GetStatus();
        if (hitPoints > 0) {
            EXPECT_EQ(status.hitPoints, status.maxHitPoints);
            EXPECT_EQ(status.power, status.maxPower);
        } else {
            EXPECT_EQ(status.hitPoints, 0) << "a fallen actor is not healed";
            EXPECT_EQ(status.power, 1);
        }
    }
}

}  // namespace

// The status panel and the face strip read live actors made from the test's actor database.
#include "ui/hud/ActorViews.h"

#include <gtest/gtest.h>

#include "item/equipment/Equipment.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/ActorFixtures.h"
#include "support/MapFakes.h"
#include "ui/hud/MapFloorParty.h"

namespace {

// Gives the tests below their own suite name; actors and items come from the helpers of ActorTest.
class ActorViews : public ActorTest {};

TEST_F(ActorViews, ThePanelShowsThePlayersNumbersAndTheValuesOfItsWornPieces) {
    std::unique_ptr<CActor> player = Make(0, eActorCategory::Player, 5);
    ActorStatus& status = player->GetStatus();
    status.hitPoints = 20;
    status.powerCounters = {12, 3, 60, 0};
    status.spareByte = 2;  // the chosen barrage level
    // The view is a copy of the numbers at this moment. It does not follow the actor, so it is
    // read again after the pieces are put on.
    HudPlayer view = HudPlayerOf(*player);
    EXPECT_EQ(view.level, 5);
    EXPECT_EQ(view.hitPoints, 20);
    EXPECT_EQ(view.maxHitPoints, status.maxHitPoints);
    EXPECT_EQ(view.attack, 0);  // nothing worn
    EXPECT_EQ(view.selectedShot, 2);
    EXPECT_EQ(view.shotPoints, (std::array{12, 3, 60, 0}));

    IItemImpl& sword = Give(*player, eItemCategory::Weapon);
    IItemImpl& shield = Give(*player, eItemCategory::Shield);
    // The shield gets a negative second value so that a lowered piece is covered as well as a
    // raised one.
    SetStrength(sword, 17, 3);
    SetStrength(shield, 2, -9);
    player->EquipWeapon(&sword, true);
    player->EquipShield(&shield, true);
    view = HudPlayerOf(*player);
    const auto& weapon = dynamic_cast<const CEquipmentImpl&>(sword);
    const auto& guard = dynamic_cast<const CEquipmentImpl&>(shield);
    // Rules out that the comparison below passes with zero on both sides. The expected values come
    // from the game's own rules, cut to whole numbers as the panel shows them.
    EXPECT_GT(view.attack, 0);
    EXPECT_EQ(view.attack, static_cast<int>(CalcWeaponAttack(*player, weapon)));
    EXPECT_EQ(view.defence, static_cast<int>(CalcShieldDefense(*player, guard)));
}

TEST_F(ActorViews, TheFacesFollowThePartyAndOnlyStandingPartnersCount) {
    std::unique_ptr<CActor> first = Make(0, eActorCategory::Friend);
    std::unique_ptr<CActor> second = Make(3, eActorCategory::Friend);
    first->GetStatus().hitPoints = 0;
    first->GetStatus().tactics = 2;
    const std::vector<CActor*> party{first.get(), second.get()};
    // One of the two is at 0 hit points, so one counts as standing. An empty party gives 0.
    EXPECT_EQ(CountStanding(party), 1);
    second->GetStatus().hitPoints = 0;
    EXPECT_EQ(CountStanding(party), 0);
    EXPECT_EQ(CountStanding({}), 0);

    // The predicate decides by type whether a partner has a party entry; here only type 3 does.
    // The fallen partner is not counted above but still gets a face, in party order.
    const std::vector<FaceMember> faces = PartyFaces(party, [](int type) { return type == 3; });
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].type, 0);
    EXPECT_EQ(faces[0].hitPoints, 0);
    EXPECT_EQ(faces[0].maxHitPoints, first->GetStatus().maxHitPoints);
    EXPECT_EQ(faces[0].tactic, 2);
    EXPECT_FALSE(faces[0].hasPartyEntry);
    EXPECT_EQ(faces[1].type, 3);
    EXPECT_TRUE(faces[1].hasPartyEntry);
}

// Without a party handed over, the interface reads the map's player and party list as actors.
TEST_F(ActorViews, TheMapsPartyIsReadAsActors) {
    MapParts parts;
    // Built while the map is still empty, and never rebuilt. It reads the map on each call, so the
    // actors placed later show up through the same object.
    const MapFloorParty party(parts.map);
    EXPECT_EQ(party.GetPlayer(), nullptr);
    EXPECT_TRUE(party.GetPartners().empty());

    std::unique_ptr<CActor> player = Make(0, eActorCategory::Player);
    std::unique_ptr<CActor> partner = Make(0, eActorCategory::Friend);
    parts.map.SetPlayer(player.get());
    // The list may hold members that are not CActor objects. They are left out, so two members
    // give one partner.
    parts.map.AddPartyMember(parts.Actor({-1, -1}, eActorCategory::Friend));  // not an actor object
    parts.map.AddPartyMember(partner.get());
    EXPECT_EQ(party.GetPlayer(), player.get());
    EXPECT_EQ(party.GetPartners(), std::vector<CActor*>{partner.get()});
    // The map is declared before the player and so outlives it; its pointer is taken back before
    // the actor is destroyed.
    parts.map.SetPlayer(nullptr);
}

}  // namespace

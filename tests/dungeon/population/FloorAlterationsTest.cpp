// Floors changed during play, steps onto items, and the party's comings and goings.
#include <gtest/gtest.h>

#include "PopulationFixture.h"
#include "dungeon/population/ScriptParty.h"
#include "item/equipment/OtherItems.h"
#include "map/FloorText.h"
#include "persist/GameData.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

// One room at (3..5, 2..4) in walls; the HardWall frame around.
constexpr const char* kWalled =
    "%%%%%%%%%%\n"
    "%        %\n"
    "%  ...   %\n"
    "%  ...   %\n"
    "%  ...   %\n"
    "%        %\n"
    "%%%%%%%%%%\n";

// The shop tables are loaded for all tests here because a merged floor has to be able to rebuild
// its shop; the others work on the single walled room, index 0.
class FloorAlterationsTest : public PopulationTest {
protected:
    void SetUpFloor() override { LoadPackage(GreenTeaShopChunk(), {FloorFields()}); }
    void Walled() { Layout(kWalled, {MakeRoom(eRoomType::Normal, 3, 2, 5, 4)}); }
};

}  // namespace

TEST_F(FloorAlterationsTest, BrokenWallsBesideARoomBecomeEntrancesTheRestCorridorsAndTheFrameHolds) {
    Walled();
    // Radius 1 around {2, 3} covers x 1 to 3 and y 2 to 4. Column 3 is already room floor and
    // stays, column 2 touches the room and becomes entrances, column 1 does not and becomes
    // corridor.
    alterations->BreakWalls({2, 3}, 1);
    EXPECT_EQ(FloorToText(map.GetCells()),
              "%%%%%%%%%%\n"
              "%        %\n"
              "%#+...   %\n"
              "%#+...   %\n"
              "%#+...   %\n"
              "%        %\n"
              "%%%%%%%%%%\n");
    // This block reaches x 0 and y 0, so it includes the frame. {2, 1} meets the room's corner
    // cell {3, 2} diagonally, which is enough for an entrance; {1, 1} has no room cell next to it.
    alterations->BreakWalls({1, 1}, 1);
    EXPECT_EQ(map.GetCell(0, 0)->GetKind(), eCellType::HardWall);
    EXPECT_EQ(map.GetCell(1, 1)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(map.GetCell(2, 1)->GetKind(), eCellType::Entrance) << "touches the room diagonally";
}

TEST_F(FloorAlterationsTest, BreakingBesideALineOpensTheCellsAcrossTheDirection) {
    Walled();
    // A reach of 2 to each side of {7, 3}, across north, covers x 5 to 9 on row 3. The span runs
    // from room floor at x 5 to the frame at x 9, so it meets both kinds of cell that must not
    // change.
    alterations->BreakWallsBeside(eDirectionType::North, {7, 3}, 2);
    EXPECT_EQ(map.GetCell(7, 3)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(map.GetCell(6, 3)->GetKind(), eCellType::Entrance);
    EXPECT_EQ(map.GetCell(5, 3)->GetKind(), eCellType::Floor) << "floor stays floor";
    EXPECT_EQ(map.GetCell(8, 3)->GetKind(), eCellType::Corridor);
    EXPECT_EQ(map.GetCell(9, 3)->GetKind(), eCellType::HardWall);
    EXPECT_EQ(map.GetCell(7, 2)->GetKind(), eCellType::Wall) << "nothing along the direction";
}

TEST_F(FloorAlterationsTest, AMergedFloorIsOneLitShopWithItsKeeperByTheStaircase) {
    Layout(kTwoRoomFloor, TwoRooms());
    // Dimmed first, so that the lit floor found later is the work of the merge.
    map.SetDimness(true);
    PlacePlayer({3, 2});
    // The shop has to exist before the merge for the single room to become one. The stairs are
    // then put in the other room, at {3, 3}, so the keeper's new post shows that it left its old
    // door.
    ASSERT_TRUE(population->MakeShopRoom(1));
    Floor({3, 3}, eItemCategory::Stair, 0);
    alterations->MergeIntoOneRoom();
    ASSERT_EQ(map.GetRooms().size(), 1u);
    EXPECT_EQ(map.GetRooms()[0].kind, eRoomType::Shop);
    EXPECT_FALSE(map.IsDim());
    // {1, 1} was wall before. The merge turns it into floor of room 0, while the outer frame
    // remains.
    EXPECT_EQ(map.GetCell(1, 1)->GetKind(), eCellType::Floor);
    EXPECT_EQ(map.GetCell(1, 1)->GetRoomIndex(), 0);
    EXPECT_EQ(map.GetCell(0, 0)->GetKind(), eCellType::HardWall);
    EXPECT_EQ(population->GetShop().DutyOf(*population->GetShop().GetKeepers()[0])->GetPosts().first,
              (TaPoint{3, 3}));
    EXPECT_GT(world.roomRefreshes, 0);
}

TEST_F(FloorAlterationsTest, StairsWithUnpaidWaresAreTheftBeforeTheStairsEvent) {
    Walled();
    IGameObj* player = PlacePlayer({4, 3});
    // The stair's kind, 2, comes back as the second value of the recorded event.
    Floor({4, 3}, eItemCategory::Stair, 2);
    // Marks room 0 as the shop without making a keeper or wares; the debt is set directly on the
    // world instead.
    population->GetShop().TakeRoom(0);
    world.debt = 50;
    // The debt does not hold the player back: the theft is recorded and the stairs event still
    // fires.
    EXPECT_TRUE(alterations->HandleStepOnItem(*player));
    EXPECT_TRUE(world.theft);
    EXPECT_EQ(world.events, (std::vector<std::pair<int, int>>{{CFloorAlterations::kStairEvent, 2}}));
    EXPECT_EQ(world.turnFlagClears, 1);

    // The base has no stairs event.
    world.dungeonIndex = 0;
    // The recorder adds up events, so it is emptied for the second step. The player still stands
    // on the same stairs, and the dungeon index alone changes the answer to false.
    world.events.clear();
    EXPECT_FALSE(alterations->HandleStepOnItem(*player));
    EXPECT_TRUE(world.events.empty());
}

TEST_F(FloorAlterationsTest, PickingUpMoneyCapsItAndAFullBagLeavesTheItemLying) {
    Walled();
    IGameObj* player = PlacePlayer({4, 3});
    IGameObj* coins = Floor({4, 3}, eItemCategory::Other, 1);
    // The downcast relies on kind 1 of the Other category being Money. ContentOf gives a const
    // item, hence the const_cast to set the amount.
    static_cast<Money*>(const_cast<IItemImpl*>(world.ContentOf(*coins)))->SetAmount(500);
    progress.head.money = 999999999 - 100;
    EXPECT_FALSE(alterations->HandleStepOnItem(*player));
    // 999999899 plus 500 would be 1000000399, so the purse stops at 999999999. The popup still
    // shows the full 500 of the coins and not the 100 that were added.
    EXPECT_EQ(progress.head.money, 999999999u);
    EXPECT_EQ(world.popups, std::vector<int>{500});
    EXPECT_EQ(world.sounds, std::vector<int>{CFloorAlterations::kMoneySound});

    IGameObj* tea = Floor({3, 3}, eItemCategory::Drug, 0);
    // Twenty null entries are enough for a full bag, as the number of entries is what matters
    // here.
    world.bags[player->GetId()].assign(20, nullptr);
    alterations->PickUp(*tea, *player);
    EXPECT_EQ(map.GetCell(3, 3)->GetOccupant(eGameObjType::Item), tea) << "stays on the cell";
    EXPECT_NE(world.log.back().find("\n"), std::string::npos);

    // Held down, the step-over button only announces the item; heavy, nothing is lifted.
    world.bags.clear();
    world.stepOver = true;
    // HandleStepOnItem works on the cell the actor stands on, so the player is moved onto the tea
    // first. The bag is empty again by now, which leaves the button as the reason for the tea to
    // stay.
    map.PlaceObject(3, 3, *player);
    alterations->HandleStepOnItem(*player);
    EXPECT_EQ(map.GetCell(3, 3)->GetOccupant(eGameObjType::Item), tea);
    world.heavy = true;
    alterations->PickUp(*tea, *player);
    EXPECT_TRUE(world.bags[player->GetId()].empty());
    // stepOver is still set, yet the tea is lifted now: the button is heeded by HandleStepOnItem
    // and not by a direct PickUp, while the weight stops PickUp itself.
    world.heavy = false;
    alterations->PickUp(*tea, *player);
    EXPECT_EQ(world.bags[player->GetId()].size(), 1u);
}

TEST_F(FloorAlterationsTest, PartnersAreMadeNearThePlayerOnlyForTypesUpToNinetyTwo) {
    Walled();
    PlacePlayer({4, 3});
    PopulationScriptParty script(population->GetParty(), world);
    // 93 is one above the highest accepted type and -1 below the range. Both give null and leave
    // the party empty.
    for (int type : {93, -1}) {
        EXPECT_EQ(script.CreateFriend(type, 0), nullptr) << type;
    }
    EXPECT_TRUE(map.GetParty().empty());
    IGameObj* partner = population->GetParty().CreateFriend(92);
    ASSERT_NE(partner, nullptr);
    // Room 0 is the player's room, which is how nearness is checked. The new type is also written
    // to the progress, so the partner is known beyond this floor's party list.
    EXPECT_EQ(map.GetRoomIndex(partner->GetCellPosition().x, partner->GetCellPosition().y), 0);
    EXPECT_EQ(progress.partyTypes.back(), 92);
}

TEST_F(FloorAlterationsTest, JoiningAListedTypeIsRefusedAndLeavingKeepsTheActorOnTheFloor) {
    Walled();
    PlacePlayer({4, 3});
    IGameObj* recruit = Actor({3, 2}, eActorCategory::NonPlayer, 30);
    IGameObj* twin = Actor({5, 2}, eActorCategory::NonPlayer, 30);
    population->GetParty().JoinParty(*recruit);
    // The twin is another object but has the same type, 30, and the party takes a type once. A
    // refused actor keeps its category.
    population->GetParty().JoinParty(*twin);
    EXPECT_EQ(map.GetParty(), std::vector<IGameObj*>{recruit});
    EXPECT_EQ(world.CategoryOf(*recruit), eActorCategory::Friend);
    EXPECT_EQ(world.CategoryOf(*twin), eActorCategory::NonPlayer);

    // Removing an actor that is not a member must change nothing, even while a member of the same
    // type is in the party.
    population->GetParty().RemovePartyMember(*twin);
    EXPECT_EQ(world.CategoryOf(*twin), eActorCategory::NonPlayer);
    population->GetParty().RemovePartyMember(*recruit);
    EXPECT_TRUE(map.GetParty().empty());
    EXPECT_EQ(world.CategoryOf(*recruit), eActorCategory::NonPlayer);
    EXPECT_EQ(map.GetCell(3, 2)->GetOccupant(eGameObjType::Actor), recruit);
}

TEST_F(FloorAlterationsTest, ASwapWithAListedPartnerListsThePlayersFormerTypeInItsPlace) {
    Walled();
    IGameObj* player = PlacePlayer({4, 3});
    // The partner is entered in two places, by type in the progress and by object in the map's
    // party. The swap replaces the type 30 by the player's former 40, the fixture's player type,
    // and takes the object out of the party.
    progress.partyTypes = {30};
    IGameObj* partner = Actor({3, 2}, eActorCategory::Friend, 30);
    map.AddPartyMember(partner);
    population->GetParty().SwapPlayer(*partner);
    EXPECT_EQ(world.TypeOf(*player), 30);
    EXPECT_EQ(world.TypeOf(*partner), 40);
    EXPECT_EQ(progress.partyTypes, std::vector<std::uint16_t>{40});
    EXPECT_TRUE(map.GetParty().empty());
    EXPECT_EQ(progress.head.player_type, 30);

    // Changing back to the listed type hands the partner the former character.
    map.AddPartyMember(partner);
    // 40 is the type now listed, held by the partner, so this exchanges the two instead of
    // creating a second 40. The partner was added back just before because the swap had emptied
    // the map's party.
    population->GetParty().ChangePlayerType(40);
    EXPECT_EQ(world.TypeOf(*player), 40);
    EXPECT_EQ(world.TypeOf(*partner), 30);
    EXPECT_EQ(progress.partyTypes, std::vector<std::uint16_t>{30});
    EXPECT_EQ(world.baseResets.size(), 1u) << "floor index 0 resets the player";
}

// What a floor shows when the player first sees it: the monster house it stands in announced once,
// the music by its room, and the route's cautions for the turns still ahead.
#include "dungeon/run/FloorPresentation.h"

#include <gtest/gtest.h>

#include "PopulationFixture.h"
#include "dungeon/DungeonStatistics.h"
#include "dungeon/route/RouteDesc.h"
#include "rules/behavior/RoomAnnouncements.h"
#include "text/LogWindow.h"
#include "world/DelayedMessageQueue.h"

namespace {

// Track 33 differs from the floor's 12, so the number returned tells which source the music came
// from.
const std::string kHouse =
    "MonsterHouseTable = { { enter_msg = 'house!', bgm_id = 33, enemy_count = { 1, 1 }, enemys = {},"
    " item_count = { 0, 0 }, items = {}, trap_count = { 0, 0 }, traps = {}, landform_count = { 0, 0 } } }\n";

class FloorPresentationTest : public PopulationTest {
protected:
    void SetUpFloor() override {
        LoadPackage(DungeonChunk(kHouse), {FloorFields("bgm_id = 12")});
        Layout(kTwoRoomFloor, TwoRooms(eRoomType::MonsterHouse, eRoomType::Shop));
        // The rooms get their kinds from the layout and MakeMonsterHouse is not run, so the row
        // and the floor's music are entered in the record by hand.
        record.monster_house_row = 0;
        record.floor_music = 12;
    }

    DungeonStatistics record;
    LogWindow log;
};

}  // namespace

TEST_F(FloorPresentationTest, TheMonsterHouseThePlayerStandsInIsAnnouncedOnceAndPlaysItsMusic) {
    PlacePlayer({3, 2});
    EXPECT_EQ(ChooseFloorMusic(map, package, record), 33);
    EXPECT_TRUE(AnnounceMonsterHouse(map, package, record, log));
    EXPECT_NE(record.floor_flags & kMonsterHouseAnnounced, 0);
    // The first call set the flag in the record, and that flag alone stops the second.
    EXPECT_FALSE(AnnounceMonsterHouse(map, package, record, log)) << "once a floor";

    // Cleared so that the missing row is the one reason left for the refusal. The music then falls
    // back to the floor's 12, although the player still stands in the room.
    record.floor_flags = 0;
    record.monster_house_row = 0xFF;  // the floor has no house row
    EXPECT_FALSE(AnnounceMonsterHouse(map, package, record, log));
    EXPECT_EQ(ChooseFloorMusic(map, package, record), 12);
}

TEST_F(FloorPresentationTest, AShopPlaysItsMusicAndACorridorTheFloors) {
    IGameObj* player = PlacePlayer({10, 7});
    EXPECT_EQ(RoomMusic(map, record), kShopMusic);
    // The floor has a monster house, but the player is in the shop.
    EXPECT_FALSE(AnnounceMonsterHouse(map, package, record, log));
    // {8, 7} is the entrance cell outside the shop's rectangle, which starts at x 9, so the
    // floor's music plays.
    map.PlaceObject(8, 7, *player);
    EXPECT_EQ(RoomMusic(map, record), 12);
}

TEST_F(FloorPresentationTest, OnlyTheCautionsStillAheadArePosted) {
    PlacePlayer({10, 7});
    RouteDesc route;
    route.cautionTurnCounts = {10, 20};
    DelayedMessageQueue messages{objects};
    record.floor_turns = 15;
    PostCautions(map, &route, record, messages);
    // At turn 15 the caution for turn 10 is past and only the one for 20 is posted. At turn 0 both
    // are ahead, and the queue grows from 1 to 3.
    EXPECT_EQ(messages.Count(), 1u);
    record.floor_turns = 0;
    PostCautions(map, &route, record, messages);
    EXPECT_EQ(messages.Count(), 3u);
    PostCautions(map, nullptr, record, messages);
    EXPECT_EQ(messages.Count(), 3u) << "no route, no cautions";
}

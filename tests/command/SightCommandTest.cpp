// The sight-overlay command on a text-drawn floor.

#include "command/DimnessCommand.h"
#include "map/DungeonMap.h"
#include "map/VisualDimness.h"
#include "script/enums/ActorEnums.h"
#include "support/MapFakes.h"
#include "tests/command/CommandTestSupport.h"

namespace {

// Room A (1..4, 1..3) with a corridor leaving it east along row 2.
constexpr const char* kFloor =
    "%%%%%%%%%%\n"
    "%....    %\n"
    "%....+###%\n"
    "%....    %\n"
    "%%%%%%%%%%\n";

class SightCommandTest : public CommandTest, public MapParts {
protected:
    // The player starts on the corridor cell (7, 2), so a walk west must cross the doorway at (5,
    // 2) to reach the room. The services carry the fixture's map, so a command acts on the map the
    // tests inspect.
    void SetUp() override {
        map.SetDimness(true);
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
        player = Actor({7, 2}, 0);
        map.SetPlayer(player);
        actors.Of(*player).player = true;
        CommandServices services = FakeServices();
        services.map = &map;
        Install(services);
    }

    // Where the overlay's lit rectangle rests after lighting the room, or the cell, of a cell.
    std::array<float, 2> LitCentre(TaPoint cell, bool room) const {
        // A second overlay on the same map gives the expected value, leaving the map's own overlay
        // untouched. Finishing the transition first makes the centre the final one, not a point on
        // the way.
        VisualDimness overlay(map);
        room ? overlay.FocusRoom(cell) : overlay.FocusCell(cell);
        overlay.FinishTransition();
        return overlay.GetCentre();
    }

    VisualDimness& Overlay() { return *map.GetSightOverlay(); }

    TestObj* player = nullptr;
};

TEST_F(SightCommandTest, ThePlayerWalkingIntoARoomLightsItAndOutOfItTheCorridorCell) {
    map.RefreshSight();
    const std::array<float, 2> corridor = Overlay().GetCentre();
    CCmdDimnessUpdate in(player, {7, 2}, {3, 2}, 0, 1);
    in.Update(0.5f);  // halfway: (5, 2), the doorway, is outside the room
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{5, 2}));
    EXPECT_EQ(Overlay().GetCentre(), corridor);
    EXPECT_TRUE(in.Update(0.5f));
    EXPECT_EQ(Overlay().GetState(), VisualDimness::kResting);
    EXPECT_EQ(Overlay().GetCentre(), LitCentre({3, 2}, true));
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 2}));
    // The previous cell is where the halfway step left the player, not the walk's start at (7, 2).
    EXPECT_EQ(player->GetPreviousCellPosition(), (TaPoint{5, 2}));

    // With a duration of 0 a single update of no time completes the walk.
    CCmdDimnessUpdate out(player, {3, 2}, {6, 2}, 0, 0);
    EXPECT_TRUE(out.Update(0));
    EXPECT_EQ(Overlay().GetState(), VisualDimness::kResting);
    EXPECT_EQ(Overlay().GetCentre(), LitCentre({6, 2}, false));
}

TEST_F(SightCommandTest, OthersAndFloorsWithoutDimnessMoveTheCellOnly) {
    map.RefreshSight();
    // Taken before both walks, so the one comparison at the end shows that neither moved the
    // overlay.
    const std::array<float, 2> before = Overlay().GetCentre();
    TestObj* partner = Actor({7, 2}, 1);
    CCmdDimnessUpdate walk(partner, {7, 2}, {3, 2}, 0, 0);
    EXPECT_TRUE(walk.Update(0));
    EXPECT_EQ(partner->GetCellPosition(), (TaPoint{3, 2}));

    // The walk below ends in the room and would light it if dimness were still on.
    map.SetDimness(false);
    CCmdDimnessUpdate in(player, {7, 2}, {3, 2}, 0, 0);
    EXPECT_TRUE(in.Update(0));
    EXPECT_EQ(Overlay().GetCentre(), before);
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 2}));
}

}  // namespace

// The sight-overlay command on a text-drawn floor.

#include "command/DimnessCommand.h"
#include "map/DungeonMap.h"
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

class RecordingSight : public ISightOverlay {
public:
    bool IsActive() const override { return active; }
    void FocusRoom(TaPoint cell) override { calls.push_back("room " + Cell(cell)); }
    void FocusCell(TaPoint cell) override { calls.push_back("cell " + Cell(cell)); }
    void FinishTransition() override { calls.push_back("finish"); }

    static std::string Cell(TaPoint cell) { return std::to_string(cell.x) + "," + std::to_string(cell.y); }

    bool active = true;
    std::vector<std::string> calls;
};

class SightCommandTest : public CommandTest, public MapParts {
protected:
    void SetUp() override {
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 4, 3)});
        player = Actor({7, 2}, 0);
        actors.Of(*player).player = true;
        CommandServices services = FakeServices();
        services.map = &map;
        services.sight = &sight;
        Install(services);
    }

    RecordingSight sight;
    TestObj* player = nullptr;
};

TEST_F(SightCommandTest, ThePlayerWalkingIntoARoomLightsItAndOutOfItTheCorridorCell) {
    CCmdDimnessUpdate in(player, {7, 2}, {3, 2}, 0, 1);
    in.Update(0.5f);  // halfway: (5, 2), the doorway, is outside the room
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{5, 2}));
    EXPECT_TRUE(sight.calls.empty());
    EXPECT_TRUE(in.Update(0.5f));
    EXPECT_EQ(sight.calls, (std::vector<std::string>{"room 3,2", "finish"}));
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 2}));
    EXPECT_EQ(player->GetPreviousCellPosition(), (TaPoint{5, 2}));

    sight.calls.clear();
    CCmdDimnessUpdate out(player, {3, 2}, {6, 2}, 0, 0);
    EXPECT_TRUE(out.Update(0));
    EXPECT_EQ(sight.calls, (std::vector<std::string>{"cell 6,2", "finish"}));
}

TEST_F(SightCommandTest, OthersAndFloorsWithoutTheSightRuleMoveTheCellOnly) {
    TestObj* partner = Actor({7, 2}, 1);
    CCmdDimnessUpdate walk(partner, {7, 2}, {3, 2}, 0, 0);
    EXPECT_TRUE(walk.Update(0));
    EXPECT_EQ(partner->GetCellPosition(), (TaPoint{3, 2}));

    sight.active = false;
    CCmdDimnessUpdate in(player, {7, 2}, {3, 2}, 0, 0);
    EXPECT_TRUE(in.Update(0));
    EXPECT_TRUE(sight.calls.empty());
    EXPECT_EQ(player->GetCellPosition(), (TaPoint{3, 2}));
}

}  // namespace

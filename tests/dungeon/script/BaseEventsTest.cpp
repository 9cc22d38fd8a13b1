// The map events the data set's base sets up: its floor script's "setup" attaches them through
// the Dungeon table, and the stairs list the routes of their entry point.
#include <gtest/gtest.h>

#include <memory>

#include "dungeon/script/DungeonCommand.h"
#include "persist/GameData.h"
#include "rules/event/EventImpl.h"
#include "script/EnumRegistration.h"
#include "script/ScriptManager.h"
#include "script/enums/DungeonEnums.h"
#include "support/DungeonScriptFakes.h"
#include "support/GameArchives.h"
#include "talos/Random/RandomGenerator.h"
#include "world/DungeonPackage.h"

namespace {

// Opens the real game archives, loads the base's package and builds its floor, then runs the floor
// script's setup and reads the events it left on the cells. The run, party and items are doubles,
// while the scripts, the package and the map are real. The order matters: the command and the
// enums are in place before the floor script loads, and the map is built from the loaded package
// before setup places events on it. Without the archives the tests are skipped.
constexpr int kBase = 0;

class BaseEventsTest : public ::testing::Test, public MapParts {
protected:
    void SetUp() override {
        OPEN_GAME_ARCHIVES_OR_SKIP(archives);
        scripts.AddCommand(
            std::make_unique<DungeonCommand>(DungeonScriptWorld{run, map, objects, progress, party, items}));
        ASSERT_TRUE(scripts.Open());
        ASSERT_TRUE(scripts.OpenTableLibrary());
        RegisterDungeonLuaEnums(scripts.GetState());
        package = std::make_unique<DungeonPackage>(scripts, random);
        ASSERT_TRUE(package->Open(DungeonPackageCode(kBase)));
        ASSERT_TRUE(package->LoadDungeonTables());
        // The generators take their floor from the package, so its tables are loaded first.
        map.CreateGenerators(*package);
        ASSERT_TRUE(package->LoadFloorScript(0));
        ASSERT_TRUE(map.Build());
    }
    // Runs after a skipped SetUp too, when package is still null; reset accepts that. The package
    // goes before the archives it was loaded from are closed.
    void TearDown() override {
        package.reset();
        archives.Close();
    }

    GameArchives archives;
    FakeRun run;
    GameData progress;
    FakeParty party{*this};
    FakeItems items{world};
    ScriptManager scripts;
    Talos::Random::TaSFMTRandomGenerator random;
    std::unique_ptr<DungeonPackage> package;
};

TEST_F(BaseEventsTest, TheStairsListTheRoutesOfTheirEntryPoint) {
    // The test releases the coroutine itself, once setup has run; the events stay on the map.
    LuaCoroutine* floor = scripts.CreateCoroutine();
    ASSERT_TRUE(CallLuaGlobalIfFunction(floor, "setup"));
    scripts.ReleaseCoroutine(floor);
    const CCell* stairs = map.GetCell(26, 16);
    ASSERT_NE(stairs, nullptr);
    EXPECT_TRUE(stairs->IsFloor());
    const EventRecord* event = stairs->GetEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type, eEventType::RouteSelect);
    EXPECT_EQ(event->mode, eEventMode::OnCell);
    EXPECT_EQ(event->routeArgument, 1);
}

TEST_F(BaseEventsTest, TheRankingBoardOpensTheFirstDungeonsRankingWhenTalkedTo) {
    constexpr int kRankingMenu = 6;
    constexpr int kFirstDungeon = 2;
    LuaCoroutine* floor = scripts.CreateCoroutine();
    ASSERT_TRUE(CallLuaGlobalIfFunction(floor, "setup"));
    scripts.ReleaseCoroutine(floor);
    const CCell* board = map.GetCell(8, 1);
    ASSERT_NE(board, nullptr);
    // The board does not stand on a floor cell, which is why its event is of the Talk mode and not
    // OnCell like the stairs.
    EXPECT_FALSE(board->IsFloor());
    const EventRecord* event = board->GetEvent();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type, eEventType::OpenMenu);
    EXPECT_EQ(event->mode, eEventMode::Talk);
    EXPECT_EQ(event->menuType, kRankingMenu);
    EXPECT_EQ(event->menuArgument, kFirstDungeon);
}

}  // namespace

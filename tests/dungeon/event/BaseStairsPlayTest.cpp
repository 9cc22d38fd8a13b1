// The base's stairs question played in the running game: the base's floor script attaches it
// through the Dungeon table, stepping onto the stairs fires it, the message window shows it over
// the base and the decide key answers yes, which sends the run towards the first dungeon. The
// picture goes to "play-pictures/base-stairs-question.png" in the working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/event/RunEventHost.h"
#include "dungeon/script/DungeonCommand.h"
#include "rules/event/EventFiring.h"
#include "script/enums/DungeonEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/DungeonScriptFakes.h"
#include "support/PlayDriver.h"

namespace {

constexpr int kDecideKey = 43;
constexpr int kFirstDungeon = 2;

// What the test lends the running game: the Dungeon table bound into the visit's script state
// (the visit does not make it yet) and the events' host over the visit's menus.
struct LentParts {
    explicit LentParts(CGameManager& game)
        : dungeon(*game.GetDungeon()),
          command(
              DungeonScriptWorld{run, *dungeon.GetMap(), parts.objects, game.GetProgress(), party, items}),
          host(RunEventParts{.screen = *dungeon.GetMenus(),
                             .menus = dungeon.GetMenus()->GetManager(),
                             .progress = game.GetProgress(),
                             .requestFlags = [this](std::uint32_t bits) { dungeon.RequestGameFlags(bits); },
                             .scripts = dungeon.GetScripts(),
                             .story = nullptr,
                             .messages = nullptr,
                             .actors = nullptr,
                             .unpaidShopTotal = {}}) {
        lua_State* L = dungeon.GetScripts()->GetState();
        command.Bind(L);
        command.Register(L);
    }
    // Takes the table back out of the state before the command object goes.
    ~LentParts() {
        lua_State* L = dungeon.GetScripts()->GetState();
        lua_pushnil(L);
        lua_setglobal(L, "Dungeon");
        DungeonCommand::Unbind(L);
    }

    CDungeon& dungeon;
    MapParts parts;
    FakeRun run;
    FakeParty party{parts};
    FakeItems items{parts.world};
    DungeonCommand command;
    RunEventHost host;
    TestObj player{GameObjCreation{}};
    std::unique_ptr<IEventImpl> event;
};

class BaseStairsPlayTest : public BuiltGamePlay {
protected:
    const std::filesystem::path pictures_ = std::filesystem::absolute("play-pictures");
};

TEST_F(BaseStairsPlayTest, TheStairsQuestionAnsweredYesSendsTheRunToTheFirstDungeon) {
    PlayDriver::Options options;
    options.keys = {{200, kDecideKey, true}, {202, kDecideKey, false}};
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(driver.Boot());
    ASSERT_TRUE(driver.RunUntilFrame(120));
    std::unique_ptr<LentParts> lent;
    driver.OnGameThread([&](CGameManager& game) {
        lent = std::make_unique<LentParts>(game);
        LuaCoroutine* floor = lent->dungeon.GetScripts()->CreateCoroutine();
        EXPECT_TRUE(CallLuaGlobalIfFunction(floor, "setup"));
        lent->dungeon.GetScripts()->ReleaseCoroutine(floor);
        lent->event =
            CreateCellEvent(lent->host, lent->dungeon.GetMap()->GetCell(26, 16), lent->player, false);
        ASSERT_NE(lent->event, nullptr);
        EXPECT_TRUE(lent->event->Begin());
        lent->event->Start();
    });
    ASSERT_NE(lent, nullptr);
    ASSERT_NE(lent->event, nullptr);
    ASSERT_TRUE(driver.RunUntilFrame(190));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-stairs-question.png"));
    bool finishedEarly = true;
    driver.OnGameThread([&](CGameManager&) { finishedEarly = lent->event->IsFinished(1.0f / 60); });
    EXPECT_FALSE(finishedEarly);

    ASSERT_TRUE(driver.RunUntilFrame(210));
    bool finished = false;
    int dungeonIndex = -1;
    std::uint32_t flags = 0;
    bool menuOpen = true;
    driver.OnGameThread([&](CGameManager& game) {
        finished = lent->event->IsFinished(1.0f / 60);
        lent->event->End();
        dungeonIndex = game.GetProgress().head.dungeon_index;
        flags = game.GetDungeon()->GetGameFlags();
        menuOpen = game.GetDungeon()->GetMenus()->GetManager().IsMenuOpen();
        lent.reset();
    });
    EXPECT_TRUE(finished);
    EXPECT_EQ(dungeonIndex, kFirstDungeon);
    EXPECT_NE(flags & eGameFlags::NextDungeon, 0U);
    EXPECT_FALSE(menuOpen);
}

}  // namespace

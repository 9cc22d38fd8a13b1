/*
 * Plays CTalkAction through the fixture's action queue with two actors on a small map, checking
 * how they turn and when a story scene starts. The host records each started scene and then
 * reports itself busy, so a test decides when the scene ends by clearing the running flag. The
 * first test follows a scene from start to end; the second gives an empty script name and expects
 * turning alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/talk/TalkAction.h"
#include "dungeon/event/EventHost.h"
#include "map/DirectionType.h"
#include "script/ScriptArg.h"
#include "script/ScriptManager.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuManager.h"

namespace {

using Category = eActorCategory;

constexpr float kFrame = 0.01f;

// The run's scripts and a story player that stays busy until told.
class TalkHost : public IEventHost {
public:
    TalkHost() : menus(screen) { scripts.Open(); }
    ScriptManager* GetScripts() override { return &scripts; }
    IEventStory* GetStory() override { return &story; }
    MenuManager& GetMenus() override { return menus; }
    void Interrupt(IGameObj*) override {}
    void RefreshMotion(IGameObj*) override {}
    bool HasController(const IGameObj*) const override { return true; }
    int GetUnpaidShopTotal() const override { return 0; }
    void PlaySe(int) override {}
    void IgnoreKeysUntilReleased() override {}
    void MoveToDungeon(int) override {}

    class Story : public IEventStory {
    public:
        bool StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine*, const char* name) override {
            scenes.push_back(name);
            // The first argument is read as an integer, and -1 is recorded when the list is empty,
            // so a missing argument shows up in the comparison instead of being read past the end.
            actorIds.push_back(arguments.empty() ? -1 : arguments[0].value.integer);
            running = true;
            return true;
        }
        bool IsIdle() const override { return !running; }
        std::vector<std::string> scenes;
        std::vector<int> actorIds;
        bool running = false;
    };

    FakeMenuScreen screen;
    MenuManager menus;
    ScriptManager scripts;
    Story story;
};

class TalkAction : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        Layout("%%%%%%\n%....%\n%....%\n%%%%%%\n", {MakeRoom(eRoomType::Normal, 1, 1, 4, 2)});
        player = Place(0, Category::Player, {1, 1});
        // The partner stands one cell right of and one below (1, 1), so the player must face
        // SouthEast and the partner NorthWest.
        partner = Place(0, Category::Friend, {2, 2});
    }
    void TearDown() override {
        // Queued actions were given the actors and the host, so they are dropped before the base
        // fixture tears down.
        queue.Clear();
        BattleTest::TearDown();
    }
    CActor* player = nullptr;
    CActor* partner = nullptr;
    TalkHost host;
};

TEST_F(TalkAction, TheTwoFaceEachOtherAndTheSceneRunsWithTheActorsId) {
    ASSERT_TRUE(queue.Push(new CTalkAction(player, partner, "talk_partner", host)));
    EXPECT_FALSE(queue.Update(kFrame));
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::SouthEast);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::NorthWest);
    ASSERT_EQ(host.story.scenes, std::vector<std::string>{"talk_partner"});
    EXPECT_EQ(host.story.actorIds, std::vector<int>{partner->GetId()});
    EXPECT_FALSE(queue.Update(kFrame)) << "the action lasts through the scene";
    // Until this flag falls, IsIdle stays false and the action would hold the queue.
    host.story.running = false;
    EXPECT_EQ(PlayQueue(kFrame), 1);
}

TEST_F(TalkAction, WithoutATalkScriptTheyOnlyTurnToEachOther) {
    ASSERT_TRUE(queue.Push(new CTalkAction(player, partner, "", host)));
    EXPECT_EQ(PlayQueue(kFrame), 1);
    EXPECT_TRUE(host.story.scenes.empty());
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::NorthWest);
}

}  // namespace

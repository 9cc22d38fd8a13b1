/*
 * Checks the talk action through the queue and the shop action by direct calls, both against a
 * fake host. The host's story player records a scene and stays busy until the test clears its
 * flag, which shows how long a talk lasts. The shop is driven step by step so that a button can be
 * pressed between two of its updates, and a counter with settable totals records the sale and the
 * payment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/DirectionType.h"
#include "platform/Text.h"
#include "rules/action/talk/ShopAction.h"
#include "rules/action/talk/TalkAction.h"
#include "rules/event/EventHost.h"
#include "rules/event/EventImpl.h"
#include "script/ScriptArg.h"
#include "script/ScriptManager.h"
#include "script/enums/ActorEnums.h"
#include "support/BattleFixtures.h"
#include "support/MenuFixtures.h"
#include "support/Utf8.h"
#include "ui/menu/MenuManager.h"

namespace {

using Category = eActorCategory;

constexpr float kFrame = 0.01f;

// The run's scripts and a story player that stays busy until told.
class TalkHost : public IEventHost {
public:
    // The menus are built on the fake screen, so the screen has to stay declared before them:
    // members are made in the order of their declaration.
    TalkHost() : menus(screen) { scripts.Open(); }
    // Talks and the shop's counter fire no map event.
    std::unique_ptr<IEventImpl> MakeEvent(const EventRecord&, IGameObj*) override {
        // Makes the running test fail but lets it go on, so the null below still has to be
        // returned.
        ADD_FAILURE() << "a talk fired a map event";
        return nullptr;
    }
    ScriptManager* GetScripts() override { return &scripts; }
    IStoryPlayer* GetStory() override { return &story; }
    MenuManager& GetMenus() override { return menus; }
    void Interrupt(IGameObj*) override {}
    void RefreshMotion(IGameObj*) override {}
    bool HasController(const IGameObj*) const override { return true; }
    int GetUnpaidShopTotal() const override { return 0; }
    void PlaySe(int) override {}
    void IgnoreKeysUntilReleased() override {}
    void MoveToDungeon(int) override {}

    class Story : public IStoryPlayer {
    public:
        bool StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine*, const char* name) override {
            scenes.push_back(name);
            // Records the first argument as an integer, the actor's id in a talk, or -1 when the
            // scene gets no arguments.
            actorIds.push_back(arguments.empty() ? -1 : arguments[0].value.integer);
            // Nothing here resets this, so a talk that has started its scene waits until the test
            // does.
            running = true;
            return true;
        }
        bool IsIdle() const override { return !running; }
        bool IsReady() const override { return true; }
        void Update(float) override {}
        void Draw() override {}
        void OnDeviceLost() override {}
        void OnDeviceReset() override {}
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
        partner = Place(0, Category::Friend, {2, 2});
    }
    void TearDown() override {
        // A talk still in the queue may refer to the host, so it is dropped while the fixture is
        // whole.
        queue.Clear();
        BattleTest::TearDown();
    }
    CActor* player = nullptr;
    CActor* partner = nullptr;
    TalkHost host;
};

TEST_F(TalkAction, TheTwoFaceEachOtherAndTheSceneRunsWithTheActorsId) {
    ASSERT_TRUE(queue.Push(new CTalkAction(player, partner, "talk_partner", host)));
    // The scene starts in this first update, not in the push, so the facings and the scene are
    // read after it.
    EXPECT_FALSE(queue.Update(kFrame));
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::SouthEast);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::NorthWest);
    ASSERT_EQ(host.story.scenes, std::vector<std::string>{"talk_partner"});
    EXPECT_EQ(host.story.actorIds, std::vector<int>{partner->GetId()});
    EXPECT_FALSE(queue.Update(kFrame)) << "the action lasts through the scene";
    host.story.running = false;
    // One update finds the story idle and ends the action.
    EXPECT_EQ(PlayQueue(kFrame), 1);
}

TEST_F(TalkAction, WithoutATalkScriptTheyOnlyTurnToEachOther) {
    ASSERT_TRUE(queue.Push(new CTalkAction(player, partner, "", host)));
    // There is no scene to wait for, so a single update turns the two and finishes.
    EXPECT_EQ(PlayQueue(kFrame), 1);
    EXPECT_TRUE(host.story.scenes.empty());
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::NorthWest);
}

// A shop whose totals the test sets; records the sale and the payment.
class Counter : public IShopCounter {
public:
    int GetFloorSellTotal() const override { return sell; }
    int GetUnpaidTotal() const override { return unpaid; }
    void SellItemsOnFloor() override { ++sold; }
    bool Pay() override {
        ++paid;
        // The payment succeeds whenever it is asked for, so the count in paid tells whether the
        // customer agreed.
        return true;
    }
    bool CarriesOnlyWares() const override { return false; }
    int sell = 0;
    int unpaid = 0;
    int sold = 0;
    int paid = 0;
};

constexpr int kDecide = 5;
constexpr int kCancel = 6;

TEST_F(TalkAction, TheCounterAsksAboutTheSaleThenThePurchaseInTwoFrames) {
    Counter counter;
    // Two different sums, so the amount in the window tells which question is being asked.
    counter.sell = 120;
    counter.unpaid = 80;
    CActor* keeper = partner;
    CShopAction shop(player, keeper, counter, host);
    // The action lives on the stack and never enters the queue; the test makes the queue's calls
    // itself, in the order Execute, Begin, Update.
    ASSERT_TRUE(shop.Execute());
    shop.Begin();
    // The press reaches the window through the menus' update. The shop acts on the answer in its
    // own next update, so nothing is sold or paid inside this helper.
    const auto answer = [&](int button) {
        host.screen.Idle();
        host.screen.Press(button);
        host.menus.Update(kFrame);
    };

    EXPECT_FALSE(shop.Update(kFrame));
    DialogWindow& window = host.menus.GetMessageWindow();
    ASSERT_TRUE(window.IsShown());
    // The window keeps its text in Shift-JIS, so the line is converted before it is compared with
    // UTF-8.
    EXPECT_NE(platform::SjisToUtf8(std::string(window.GetLine(0))).find(Utf8(u8"120円")), std::string::npos);
    answer(kDecide);
    EXPECT_FALSE(shop.Update(kFrame)) << "the purchase comes next frame";
    // The update that reads the agreement also makes the sale, and it returns false because the
    // purchase is still to be asked about.
    EXPECT_EQ(counter.sold, 1);

    EXPECT_FALSE(shop.Update(kFrame));
    ASSERT_TRUE(window.IsShown());
    EXPECT_NE(platform::SjisToUtf8(std::string(window.GetLine(0))).find(Utf8(u8"80円")), std::string::npos);
    answer(kCancel);
    // Refusing the last question ends the action in the same update, with the window closed and
    // nothing paid.
    EXPECT_TRUE(shop.Update(kFrame));
    EXPECT_EQ(counter.paid, 0) << "refused";
    EXPECT_FALSE(window.IsShown());
}

TEST_F(TalkAction, NothingToTradeIsNoAction) {
    Counter counter;
    partner->SetActionPoints(150);
    CShopAction shop(player, partner, counter, host);
    EXPECT_FALSE(shop.Execute());
    // Even with both totals at 0 and Execute answering false, the partner is charged: 150 - 100 =
    // 50.
    EXPECT_EQ(partner->GetActionPoints(), 50);
}

}  // namespace

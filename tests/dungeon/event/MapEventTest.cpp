// The map events of each kind as the event action runs them: which menu opens with which
// argument, the unpaid-bill refusal, the yes/no question and the script events with their
// arguments.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dungeon/event/EventKinds.h"
#include "dungeon/event/MenuEvent.h"
#include "dungeon/event/RunEventHost.h"
#include "persist/GameData.h"
#include "rules/event/EventFiring.h"
#include "script/ScriptManager.h"
#include "script/enums/DungeonEnums.h"
#include "support/GameObjFakes.h"
#include "support/MapFakes.h"
#include "support/MenuFixtures.h"
#include "ui/menu/MenuManager.h"
#include "world/DelayedMessageQueue.h"

namespace {

constexpr float kFrame = 1.0f / 60;
// Decide answers yes in the confirm cases and also acknowledges the unpaid-bill notice; cancel is
// the no.
constexpr int kDecide = 5;
constexpr int kCancel = 6;

// A story player that records the scenes it is asked to start and stays busy until told.
class RecordingStory : public IStoryPlayer {
public:
    // Holds one started scene, with its script arguments reduced to plain integers so that cases
    // can compare them with a vector literal.
    struct Scene {
        std::string name;
        std::vector<int> arguments;
    };
    // No script runs here: the call is recorded, the coroutine is ignored and true is returned, so
    // the event under test always sees its scene accepted. The kind check does not stop the loop,
    // so an argument of another kind fails the test and is still recorded.
    bool StartScene(const std::vector<ScriptArg>& arguments, LuaCoroutine*, const char* name) override {
        Scene scene{name, {}};
        for (const ScriptArg& argument : arguments) {
            EXPECT_EQ(argument.kind, ScriptArgKind::Integer);
            scene.arguments.push_back(argument.value.integer);
        }
        scenes.push_back(scene);
        running = true;
        return true;
    }
    bool IsIdle() const override { return !running; }
    bool IsReady() const override { return true; }
    void Update(float) override {}
    void Draw() override {}
    void OnDeviceLost() override {}
    void OnDeviceReset() override {}

    std::vector<Scene> scenes;
    // Set by StartScene and cleared by the test, which is how a scene "ends" here; IsIdle is its
    // inverse.
    bool running = false;
};

// Stands in for the running game behind the events. Menus and scripts are real managers, the menus
// drawing on the fake screen, while interruptions, refreshes and dungeon moves are just written to
// lists that the tests compare.
class FakeEventHost : public IEventHost {
public:
    // CreateMenus is called in the body, not in an initialiser, because its factory writes to
    // menuOf, which is declared after menus and is not constructed until the body runs.
    explicit FakeEventHost(FakeMenuScreen& screen) : screen_(screen), menus(screen) {
        menus.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            auto menu = std::make_unique<ScriptedMenu>(type);
            // The pointer is noted before ownership leaves with the returned unique_ptr, so menuOf
            // entries are valid only while the created menu lives.
            menuOf[type] = menu.get();
            return menu;
        });
        scripts.Open();
    }

    // Passes this host on, so an event made from within another one reports to the same lists.
    std::unique_ptr<IEventImpl> MakeEvent(const EventRecord& record, IGameObj* object) override {
        return CreateEventImpl(*this, record, object);
    }
    ScriptManager* GetScripts() override { return &scripts; }
    IStoryPlayer* GetStory() override { return &story; }
    MenuManager& GetMenus() override { return menus; }
    void Interrupt(IGameObj* object) override { interrupted.push_back(object); }
    void RefreshMotion(IGameObj* object) override { refreshed.push_back(object); }
    // A null object has no controller whatever the switch says; for any other object the test
    // decides through controlled.
    bool HasController(const IGameObj* object) const override { return object != nullptr && controlled; }
    int GetUnpaidShopTotal() const override { return unpaid; }
    void PlaySe(int id) override { screen_.PlaySe(id); }
    // Forwarded to the keys of the shared screen, the one the tests press buttons on, so that a
    // held button can be disregarded until it is let go.
    void IgnoreKeysUntilReleased() override { screen_.keys.IgnoreUntilReleased(); }
    void MoveToDungeon(int dungeonIndex) override { movedTo.push_back(dungeonIndex); }

    FakeMenuScreen& screen_;
    MenuManager menus;
    // Looks up menus by type without owning them. Reading a missing type with [] would insert a
    // null pointer, hence the contains check before the menu's arguments are compared.
    std::map<int, ScriptedMenu*> menuOf;
    ScriptManager scripts;
    RecordingStory story;
    std::vector<IGameObj*> interrupted;
    std::vector<IGameObj*> refreshed;
    bool controlled = true;
    int unpaid = 0;
    std::vector<int> movedTo;
};

// Shared ground for the event tests: a fake screen, a host over it and one actor that is the
// object of every event fired through Fire.
class MapEventTest : public ::testing::Test {
protected:
    // Pushes the event as the event action does: Begin, Start.
    std::unique_ptr<IEventImpl> Fire(const EventRecord& record) {
        // The actor is the event's object, which is why the tests expect its address in
        // interrupted and refreshed. Begin has to accept the event before Start is called.
        auto event = CreateEventImpl(host, record, &actor);
        EXPECT_NE(event, nullptr);
        EXPECT_TRUE(event->Begin());
        event->Start();
        return event;
    }
    // A frame with the button pressed (after one with every button let go), the menus updated.
    void Answer(int button) {
        // The idle frame makes the following press a new one. Without it, a button still down from
        // firing the event could be taken as held and not as an answer.
        screen.Idle();
        screen.Press(button);
        host.menus.Update(kFrame);
    }
    // Frames until the event finishes, at most a second.
    int FramesUntilFinished(IEventImpl& event) {
        for (int frame = 1; frame <= 60; ++frame) {
            if (event.IsFinished(kFrame)) {
                event.End();
                return frame;
            }
            host.menus.Update(kFrame);
        }
        return -1;
    }
    // Reads the window's first line alone, so a message of several lines is recognised by its
    // opening.
    std::string Shown() { return std::string(host.menus.GetMessageWindow().GetLine(0)); }

    // Declared before host, which keeps a reference to it; members are destroyed in reverse order,
    // so the screen outlives the host and its menus.
    FakeMenuScreen screen;
    FakeEventHost host{screen};
    TestObj actor{GameObjCreation{}};
};

// One row of the menu table. An argument of 256 or more is a marker: the part above 256 is the
// character's number, and the test puts the actor's id in place of the 256. GoogleTest finds
// PrintTo and names a failing row by its why text.
struct MenuCase {
    EventRecord record;
    int menu;
    int argument;
    const char* why;
    friend void PrintTo(const MenuCase& c, std::ostream* out) { *out << c.why; }
};

// Builds a record inside a table row. The fill parameter is a plain function pointer, so the
// lambdas given to it cannot capture; leaving it out keeps the record's default fields.
EventRecord Record(int type, int mode, void (*fill)(EventRecord&) = nullptr) {
    EventRecord record(type, mode);
    if (fill != nullptr) {
        fill(record);
    }
    return record;
}

class MenuEventKinds : public MapEventTest, public ::testing::WithParamInterface<MenuCase> {};

// Each menu kind opens its menu with its argument; the character menus take their number, a
// partner's and the player's carry the event object's id above the low byte.
TEST_P(MenuEventKinds, OpenTheirMenuWithItsArgument) {
    const MenuCase& c = GetParam();
    auto event = Fire(c.record);
    // Checks that the kind is served by MenuEvent and not merely by something that implements
    // IEventImpl.
    auto* menu = dynamic_cast<MenuEvent*>(event.get());
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(host.menuOf.contains(c.menu));
    // The actor's id is not known when the table is built, so it is worked in here. For the
    // partner row the argument is 256 + 15 = 271; with an id of 3 it becomes 271 - 256 + 256 * 3 =
    // 783, whose low byte is still 15. The row with 14 is compared as it stands.
    const int argument = c.argument >= 256 ? c.argument - 256 + 256 * actor.GetId() : c.argument;
    // Comparing the whole list also proves that the menu was opened exactly once.
    EXPECT_EQ(host.menuOf[c.menu]->openedWith, std::vector<int>{argument});
    EXPECT_EQ(host.interrupted, std::vector<IGameObj*>{&actor});
}

// Stair takes its argument from argumentB, ExtraRoute from target and OpenMenu from menuArgument.
// The other rows fill in nothing, so their expected argument follows from the event type: 0 and 14
// for the two characters, 15 and 16 for partner and player.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MenuEventKinds,
    ::testing::Values(MenuCase{Record(eEventType::Stair, 0, [](EventRecord& r) { r.argumentB = 2; }),
                               eMenuType::Stair, 2, "stairs take the stair kind"},
                      MenuCase{Record(eEventType::Cashbox, 0), eMenuType::CashBox, 0, "cash box"},
                      MenuCase{Record(eEventType::Storage, 1), eMenuType::StorageService, 0, "storage"},
                      MenuCase{Record(eEventType::Ombeline, 0), eMenuType::Npc, 0, "first character"},
                      MenuCase{Record(eEventType::Thorvild, 0), eMenuType::Npc, 14, "last character"},
                      MenuCase{Record(eEventType::Partner, 0), eMenuType::Npc, 256 + 15, "partner service"},
                      MenuCase{Record(eEventType::Player, 0), eMenuType::Npc, 256 + 16, "player service"},
                      MenuCase{Record(eEventType::ExtraRoute, 0, [](EventRecord& r) { r.target = 7; }),
                               eMenuType::ExtraRoute, 7, "extra route takes the target"},
                      MenuCase{Record(eEventType::OpenMenu, 1,
                                      [](EventRecord& r) {
                                          // For this kind the record itself names the menu to
                                          // open; in the other rows the event type settles it.
                                          r.menuType = eMenuType::MinimapAccent;
                                          r.menuArgument = 3;
                                      }),
                               eMenuType::MinimapAccent, 3, "any menu"}));

// Tries both ends of the range, MaxEvent above and -1 below. The result is a null pointer, so
// callers have to check it before Begin.
TEST_F(MapEventTest, KindsOutsideTheTableMakeNoEvent) {
    EXPECT_EQ(CreateEventImpl(host, EventRecord(eEventType::MaxEvent, 0), &actor), nullptr);
    EXPECT_EQ(CreateEventImpl(host, EventRecord(-1, 0), &actor), nullptr);
}

TEST_F(MapEventTest, AMenuEventFinishesOnceTheMenusCloseAndClearsTheirDoneFlags) {
    auto event = Fire(EventRecord(eEventType::Cashbox, 0));
    EXPECT_FALSE(event->IsFinished(kFrame));
    // Sets the flag by hand, as a menu that has completed its work would leave it, to show that it
    // is down again once the event reports being finished.
    host.menuOf[eMenuType::CashBox]->done = true;
    host.menus.CloseAll();
    EXPECT_TRUE(event->IsFinished(kFrame));
    EXPECT_FALSE(host.menuOf[eMenuType::CashBox]->done);
}

TEST_F(MapEventTest, AnObjectWithoutAControllerOpensNoMenu) {
    // Has to be switched off before Fire, since the decision whether to open the menu falls while
    // the event starts. The event then has nothing to wait for and finishes on the first check.
    host.controlled = false;
    auto event = Fire(EventRecord(eEventType::Storage, 0));
    EXPECT_TRUE(host.menuOf[eMenuType::StorageService]->openedWith.empty());
    EXPECT_TRUE(event->IsFinished(kFrame));
}

TEST_F(MapEventTest, RouteSelectionRefusesWhileTheBillIsUnpaidAndOpensOnceItIsPaid) {
    EventRecord record(eEventType::RouteSelect, 0);
    // Reappears below as the argument the route menu is opened with.
    record.routeArgument = 4;
    host.unpaid = 300;
    auto refused = Fire(record);
    EXPECT_TRUE(host.menuOf[eMenuType::RouteSelect]->openedWith.empty());
    EXPECT_EQ(screen.sounds, std::vector<int>{kRefusalSe});
    EXPECT_EQ(Shown(), "灯古堂の精算が済んでいないため");
    // A refusal is not an instant end: the event lasts until its notice has been acknowledged.
    EXPECT_FALSE(refused->IsFinished(kFrame));
    Answer(kDecide);
    EXPECT_TRUE(refused->IsFinished(kFrame));
    EXPECT_FALSE(host.menus.GetMessageWindow().IsShown());
    EXPECT_FALSE(host.menus.IsMenuOpen());

    // The same record is fired again, showing that a refusal does not use it up and that the bill
    // is looked at anew for each firing.
    host.unpaid = 0;
    auto opened = Fire(record);
    EXPECT_EQ(host.menuOf[eMenuType::RouteSelect]->openedWith, std::vector<int>{4});
    EXPECT_FALSE(opened->IsFinished(kFrame));
    host.menus.CloseAll();
    EXPECT_TRUE(opened->IsFinished(kFrame));
}

// An empty movedTo means that the run must stay where it is. Any unpaid amount above 0 makes the
// test expect the notice in place of the question.
struct ConfirmCase {
    int unpaid;
    int button;
    std::vector<int> movedTo;
    const char* why;
    friend void PrintTo(const ConfirmCase& c, std::ostream* out) { *out << c.why; }
};

class ConfirmAnswers : public MapEventTest, public ::testing::WithParamInterface<ConfirmCase> {};

// "Yes" moves the run to the stored dungeon, "no" changes nothing, and the unpaid bill's notice is
// only acknowledged.
TEST_P(ConfirmAnswers, MoveTheRunOnlyOnYesWithTheBillPaid) {
    EventRecord record(eEventType::ConfirmDialog, 0);
    record.target = 2;
    record.SetQuestion("ダンジョンへ向かいますか？");
    host.unpaid = GetParam().unpaid;
    // Pressed before the event exists and still down during the update after it, where the event
    // must remain unfinished.
    screen.Press(kDecide);  // the press that fired the event does not answer it
    auto event = Fire(record);
    host.menus.Update(kFrame);
    EXPECT_FALSE(event->IsFinished(kFrame));
    EXPECT_EQ(Shown(),
              GetParam().unpaid > 0 ? "灯古堂の精算が済んでいないため" : "ダンジョンへ向かいますか？");
    Answer(GetParam().button);
    EXPECT_TRUE(event->IsFinished(kFrame));
    // With 50 unpaid the decide key closes the notice, so the list stays empty although the same
    // key means yes when nothing is owed.
    EXPECT_EQ(host.movedTo, GetParam().movedTo);
    EXPECT_FALSE(host.menus.IsMenuOpen());
}

INSTANTIATE_TEST_SUITE_P(Answers, ConfirmAnswers,
                         ::testing::Values(ConfirmCase{0, kDecide, {2}, "yes"},
                                           ConfirmCase{0, kCancel, {}, "no"},
                                           ConfirmCase{50, kDecide, {}, "refused while unpaid"}));

// No chunk defines the function, so no scene starts, and the actor is not interrupted for a scene
// that never comes.
TEST_F(MapEventTest, AScriptEventWhoseFunctionIsMissingFinishesAtOnceShowingNothing) {
    EventRecord record(eEventType::CallScript, 0);
    record.SetFunctionName("not_defined");
    auto event = Fire(record);
    EXPECT_TRUE(event->IsFinished(kFrame));
    EXPECT_TRUE(host.story.scenes.empty());
    EXPECT_TRUE(host.interrupted.empty());
}

// One row per event mode: which of the record's arguments reach the scene, and whether the actor
// is interrupted first.
struct ScriptCase {
    int mode;
    std::vector<int> arguments;
    bool interrupts;
    const char* why;
    friend void PrintTo(const ScriptCase& c, std::ostream* out) { *out << c.why; }
};

class ScriptEventModes : public MapEventTest, public ::testing::WithParamInterface<ScriptCase> {};

// The function runs as a scene with the arguments of its mode and the event lasts as long as it.
TEST_P(ScriptEventModes, StartTheSceneWithTheArgumentsOfTheMode) {
    // The function must exist or the event would finish at once. Its body can be empty because the
    // recording story never runs it.
    ASSERT_TRUE(host.scripts.RunChunk("function on_event() end"));
    EventRecord record(eEventType::CallScript, GetParam().mode);
    record.SetFunctionName("on_event");
    // All four arguments are filled in for every mode, so one passed on by mistake shows up:
    // damage expects an empty list although these values are set.
    record.argumentA = 8;  // an item's category and kind
    record.argumentB = 12;
    record.argumentC = 500;  // experience
    record.argumentD = 3;
    auto event = Fire(record);
    // Stops the test here if no scene was started, as the next lines index the first one.
    ASSERT_EQ(host.story.scenes.size(), 1U);
    EXPECT_EQ(host.story.scenes[0].name, "on_event");
    EXPECT_EQ(host.story.scenes[0].arguments, GetParam().arguments);
    EXPECT_EQ(host.interrupted.size(), GetParam().interrupts ? 1U : 0U);
    // The motion is refreshed in every mode, including the talked-to one that does not interrupt.
    EXPECT_EQ(host.refreshed, std::vector<IGameObj*>{&actor});
    EXPECT_FALSE(event->IsFinished(kFrame));
    // Ends the scene from outside; the event notices by asking the story again on its next check.
    host.story.running = false;
    EXPECT_TRUE(event->IsFinished(kFrame));
    event->End();
}

// Item modes pass argumentA and argumentB, giving {8, 12}; experience passes argumentC and
// argumentD, giving {500, 3}; talking and damage pass none.
INSTANTIATE_TEST_SUITE_P(Modes, ScriptEventModes,
                         ::testing::Values(ScriptCase{eEventMode::Actor, {}, false, "talked to"},
                                           ScriptCase{eEventMode::TakeItem, {8, 12}, true, "item taken"},
                                           ScriptCase{eEventMode::TakeDamage, {}, true, "damage"},
                                           ScriptCase{eEventMode::TakeExp, {500, 3}, true, "experience"},
                                           ScriptCase{eEventMode::UseItem, {8, 12}, true, "item used"},
                                           ScriptCase{
                                               eEventMode::EquipItem, {8, 12}, true, "item equipped"}));

// Stepping fires only OnCell events; talking towards the cell fires Talk ones too.
TEST_F(MapEventTest, CellEventsFireByHowTheActorMeetsTheCell) {
    CCell cell;
    // The last argument tells talking (true) from stepping (false). A cell without an event and a
    // null cell both yield no event.
    EXPECT_EQ(CreateCellEvent(host, &cell, actor, false), nullptr);
    EXPECT_EQ(CreateCellEvent(host, nullptr, actor, true), nullptr);
    cell.SetEvent(std::make_unique<EventRecord>(eEventType::Cashbox, eEventMode::Talk));
    EXPECT_EQ(CreateCellEvent(host, &cell, actor, false), nullptr);
    auto talked = CreateCellEvent(host, &cell, actor, true);
    ASSERT_NE(talked, nullptr);
    // The event's object is the actor that met the cell, so interruptions and menu ids concern
    // that actor.
    EXPECT_EQ(talked->GetObject(), &actor);
    cell.SetEvent(std::make_unique<EventRecord>(eEventType::Storage, eEventMode::OnCell));
    EXPECT_NE(CreateCellEvent(host, &cell, actor, false), nullptr);
}

TEST_F(MapEventTest, ObjectEventsCarryTheFiringCodesArgumentsAndStairsTheirKind) {
    // Nothing is stored for this mode yet, so there is no event to make.
    EXPECT_EQ(CreateObjectEvent(host, actor, eEventMode::TakeExp, 500, 3), nullptr);
    actor.SetEvent(eEventMode::TakeExp,
                   std::make_unique<EventRecord>(eEventType::CallScript, eEventMode::TakeExp));
    // The values 500 and 3 go into the event's own record. The one stored on the actor keeps its
    // 0, so a later firing does not inherit them.
    auto gained = CreateObjectEvent(host, actor, eEventMode::TakeExp, 500, 3);
    ASSERT_NE(gained, nullptr);
    EXPECT_EQ(gained->GetRecord().argumentC, 500);
    EXPECT_EQ(gained->GetRecord().argumentD, 3);
    EXPECT_EQ(actor.GetEvent(eEventMode::TakeExp)->argumentC, 0);  // the stored record is unchanged

    // Stairs need no record stored on the actor: the kind is handed over directly and becomes the
    // menu's argument. Begin and Start are called by hand because Fire builds its event from a
    // record.
    auto stairs = CreateStairEvent(host, actor, 1);
    stairs->Begin();
    stairs->Start();
    EXPECT_EQ(host.menuOf[eMenuType::Stair]->openedWith, std::vector<int>{1});
}

// Tests the real RunEventHost over the parts from MapParts. As a base class, MapParts is
// constructed before the members, so objects exists when messages is built on it.
class RunEventHostTest : public ::testing::Test, public MapParts {
protected:
    // The host works on the fixture's own members, so their changes can be read back after a call.
    // Scripts, story and actors are null and the shop total is left empty, which the tests below
    // rely on.
    RunEventHost MakeHost() {
        return RunEventHost(RunEventParts{.screen = screen,
                                          .menus = menus,
                                          .progress = progress,
                                          .requestFlags = [this](std::uint32_t bits) { requested |= bits; },
                                          .scripts = nullptr,
                                          .story = nullptr,
                                          .messages = &messages,
                                          .actors = nullptr,
                                          .unpaidShopTotal = {}});
    }

    FakeMenuScreen screen;
    MenuManager menus{screen};
    GameData progress;
    // Bits are added and not replaced, so a flag asked for by an earlier call stays visible in
    // later checks.
    std::uint32_t requested = 0;
    DelayedMessageQueue messages{objects};
};

TEST_F(RunEventHostTest, MovingToADungeonStoresItAndEndsTheFloorOnlyForADungeonWithAPackage) {
    RunEventHost host = MakeHost();
    // Neither 29 nor -1 is accepted: the stored index keeps its starting 0 and no flag is
    // requested. The later 2 passes, and the exact comparison shows that NextDungeon is the sole
    // bit asked for.
    host.MoveToDungeon(29);
    host.MoveToDungeon(-1);
    EXPECT_EQ(progress.head.dungeon_index, 0);
    EXPECT_EQ(requested, 0U);
    host.MoveToDungeon(2);
    EXPECT_EQ(progress.head.dungeon_index, 2);
    EXPECT_EQ(requested, std::uint32_t{eGameFlags::NextDungeon});
}

TEST_F(RunEventHostTest, TheEventObjectIsInterruptedAtOnceAndWithoutActorsHasNoController) {
    RunEventHost host = MakeHost();
    TestObj* object = Actor({-1, -1});
    host.Interrupt(object);
    // A null object is tolerated and sends nothing, so the actor's list still holds a single
    // message.
    host.Interrupt(nullptr);
    // Nothing updates the message queue in between, so the message must have been delivered within
    // the Interrupt call itself.
    EXPECT_EQ(object->received, std::vector<int>{MessageInterrupt});
    EXPECT_FALSE(host.HasController(object));
    // With no source for the shop total the host reports 0, which counts as no bill.
    EXPECT_EQ(host.GetUnpaidShopTotal(), 0);
}

}  // namespace

/*
 * Drives the cross, stair, suspend and minimap accent menus through a MenuManager with simulated
 * buttons, then checks the flags requested from the run, the menu that is current, the messages
 * and the sounds. FakeRun supplies the conditions the menus ask about and collects their requests,
 * while scripted menus fill the other slots so that opening one can be observed. A second fixture
 * puts the stair menu on a floor with real objects and plays the queued departure to see what
 * happens to the staircase. In both, the key state must be updated before the manager, or a press
 * is not seen.
 */
#include <gtest/gtest.h>

#include "map/Cell.h"
#include "rules/action/OneUseStairDeparture.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BattleFixtures.h"
#include "support/MenuFixtures.h"
#include "ui/flow/CrossMenu.h"
#include "ui/flow/MiniMapAccentMenu.h"
#include "ui/flow/StairMenu.h"
#include "ui/flow/SuspendMenu.h"
#include "ui/menu/MenuManager.h"

namespace {

// These are device button numbers, clockwise from up. The bits in the disabled masks below follow
// CCrossMenu::Direction instead, where left is 1 and right is 3.
constexpr int kUp = 0;
constexpr int kRight = 1;
constexpr int kDown = 2;
constexpr int kLeft = 3;
constexpr int kMenuButton = 4;
constexpr int kDecide = 5;
constexpr int kCancel = 6;
constexpr float kFrame = 1.0f / 60;

class FakeRun : public IMenuRun {
public:
    RunFigures GetFigures() const override { return figures; }
    int GetDungeonIndex() const override { return dungeon; }
    bool SharesTactics() const override { return sharedTactics; }
    // Requests accumulate, so a test that checks several cases resets flags before each one.
    void RequestFlags(std::uint32_t requested) override { flags |= requested; }
    void DepartByOneUseStaircase(CActor& player) override { departure.Push(player); }
    // At most one condition is held at a time, and the actor passed in is ignored. The default of
    // -1 is there to match none.
    bool PlayerHasCondition(const CActor*, int condition) const override {
        return condition == playerCondition;
    }
    bool AnyPartyMemberStanding() const override { return partnerStanding; }
    UnderfootItem GetItemUnderfoot(const CActor*) const override { return underfoot; }
    CMiniMap* GetMiniMap() override { return nullptr; }
    FacecutStrip& GetFaceStrip() override { return faces; }
    std::vector<FaceMember> GetPartyFaces() const override { return party; }

    RunFigures figures;
    int dungeon = 1;
    bool sharedTactics = false;
    std::uint32_t flags = 0;
    // This starts without a queue. StairDepartureTest replaces it with a departure that pushes
    // onto the floor's queue.
    OneUseStairDeparture departure{nullptr};
    int playerCondition = -1;
    bool partnerStanding = true;
    UnderfootItem underfoot;
    bool pinnedSetting = false;
    std::vector<FaceMember> party = {{24, 10, 10, 0, true}};
    // The strip is constructed from pinnedSetting and party, so both must stay declared above it:
    // members are initialised in declaration order.
    FacecutStrip faces{pinnedSetting, party};
};

// The flow menus in a manager whose other slots hold scripted menus.
class FlowMenusTest : public ::testing::Test {
protected:
    FlowMenusTest() {
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            switch (type) {
                case CCrossMenu::kType:
                    return std::make_unique<CCrossMenu>(screen, run);
                case SuspendMenu::kType:
                    return std::make_unique<SuspendMenu>(screen, run, manager);
                case StairMenu::kType:
                    return std::make_unique<StairMenu>(screen, run, manager);
                case CMiniMapAccentMenu::kType:
                    return std::make_unique<CMiniMapAccentMenu>(screen, run);
                default:
                    return std::make_unique<ScriptedMenu>(type);
            }
        });
    }

    // A frame with these buttons down.
    void Frame(std::set<int> down) {
        screen.device.down = std::move(down);
        screen.keys.Update();
        // When Update returns true, the caller has to close the menus, and this stands in for that
        // caller. With no menu open, only the key state advances.
        if (manager.IsMenuOpen() && manager.Update(kFrame)) {
            manager.CloseAll();
        }
    }
    // Presses a button in one frame and lets go of it in the next, holding the others.
    void Tap(int button, std::set<int> held = {}) {
        // Only the tapped button is released in the second frame. The cross menu needs this, since
        // it closes when the menu button is let go.
        std::set<int> down = held;
        down.insert(button);
        Frame(down);
        Frame(held);
    }
    int CurrentType() const {
        return manager.GetCurrentMenu() != nullptr ? manager.GetCurrentMenu()->GetType() : -1;
    }
    CCrossMenu& Cross() { return static_cast<CCrossMenu&>(*manager.GetMenu(CCrossMenu::kType)); }

    // The manager is built on the screen, and its menus hold on to the screen and the run, so it
    // is declared last and destroyed first.
    FakeMenuScreen screen;
    FakeRun run;
    MenuManager manager{screen};
};

TEST(FormatPlayTime, ShowsHoursMinutesAndSecondsUpToAHundredHours) {
    EXPECT_EQ(FormatPlayTime(0), "0時間 0分 0秒");
    // 3725 is 3600 + 2 × 60 + 5.
    EXPECT_EQ(FormatPlayTime(3725), "1時間 2分 5秒");
    // 360000 seconds is exactly 100 hours, the first value to be held at the last second before
    // it.
    EXPECT_EQ(FormatPlayTime(360000), "99時間59分59秒");
    EXPECT_EQ(FormatPlayTime(UINT64_MAX), "99時間59分59秒");
}

TEST_F(FlowMenusTest, LettingGoOfTheMenuButtonClosesTheCrossMenuWithinAFewFrames) {
    // The button is already down when the menu opens, so the next frame sees it as held and the
    // menu stays until the release.
    screen.device.down = {kMenuButton};
    screen.keys.Update();
    manager.Open(CCrossMenu::kType, 0);
    EXPECT_EQ(screen.sounds, std::vector<int>{235});
    EXPECT_EQ(screen.guideRequests, std::vector<int>{3});
    Frame({kMenuButton});
    EXPECT_EQ(CurrentType(), CCrossMenu::kType);
    Frame({});
    EXPECT_EQ(screen.sounds.back(), 1);
    int frames = 0;
    // A fade of 0.05 s takes about three frames at 1/60 s. The bound of 10 keeps a menu that fails
    // to close from hanging the test.
    while (manager.IsMenuOpen() && frames < 10) {
        Frame({});
        ++frames;
    }
    EXPECT_FALSE(manager.IsMenuOpen());
    EXPECT_LE(frames, 4);  // a 0.05 s fade
}

TEST_F(FlowMenusTest, TheCrossMenuOpensWhatEachOpenDirectionNames) {
    struct Case {
        int button;
        int menu;
        int argument;
    };
    // A weapon underfoot keeps the down direction open, and the partner standing by default keeps
    // the left one open.
    run.underfoot = {true, eItemCategory::Weapon, 3};
    // Up and down open the same menu, so only the argument, 0 or 1, tells them apart.
    for (const Case& c : {Case{kUp, 1, 0}, Case{kLeft, 11, -1}, Case{kDown, 1, 1}, Case{kRight, 2, -1}}) {
        SCOPED_TRACE(c.button);
        manager.Open(CCrossMenu::kType, 0);
        Tap(c.button, {kMenuButton});
        EXPECT_EQ(CurrentType(), c.menu);
        // The cast relies on menus 1, 2 and 11 coming from the default branch of the fixture's
        // factory.
        EXPECT_EQ(static_cast<ScriptedMenu*>(manager.GetCurrentMenu())->openedWith.back(), c.argument);
        manager.Switch(MenuResult::kCloseAll, 0);
        manager.CloseAll();
        Frame({});  // every button let go
    }
}

TEST_F(FlowMenusTest, DirectionsCloseByConditionPartyAndWhatLiesUnderfoot) {
    struct Case {
        const char* what;
        int condition;
        bool partner;
        UnderfootItem underfoot;
        int dungeon;
        std::uint8_t disabled;  // bit 0 up, 1 left, 2 down, 3 right
    };
    // Each mask is the sum of the closed directions: 0b0101 closes up and down, 0b0010 closes
    // left. The two staircase rows differ only in the dungeon index, where 0 is the base.
    const Case cases[] = {
        {"a weapon underfoot", -1, true, {true, eItemCategory::Weapon, 0}, 1, 0},
        {"nothing underfoot", -1, true, {}, 1, 0b0100},
        {"power underfoot", -1, true, {true, eItemCategory::Power, 0}, 1, 0b0100},
        {"a staircase at the base", -1, true, {true, eItemCategory::Stair, 1}, 0, 0b0100},
        {"a staircase in a dungeon", -1, true, {true, eItemCategory::Stair, 1}, 1, 0},
        {"no partner standing", -1, false, {true, eItemCategory::Weapon, 0}, 1, 0b0010},
        {"stuck in a mochi", eConditionType::Mochel, true, {true, eItemCategory::Weapon, 0}, 1, 0b0101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run.playerCondition = c.condition;
        run.partnerStanding = c.partner;
        run.underfoot = c.underfoot;
        run.dungeon = c.dungeon;
        // The run's answers must be in place before this, because the directions are read straight
        // after opening, without a frame in between.
        manager.Open(CCrossMenu::kType, 0);
        std::uint8_t disabled = 0;
        for (int d = 0; d < 4; ++d) {
            disabled |= Cross().IsDisabled(static_cast<CCrossMenu::Direction>(d)) ? 1 << d : 0;
        }
        EXPECT_EQ(disabled, c.disabled);
        manager.Switch(MenuResult::kCloseAll, 0);
    }
}

TEST_F(FlowMenusTest, ADisabledDirectionDoesNothingAndAStaircaseUnderfootOpensTheStairMenu) {
    run.underfoot = {};
    manager.Open(CCrossMenu::kType, 0);
    Tap(kDown, {kMenuButton});
    EXPECT_EQ(CurrentType(), CCrossMenu::kType);
    manager.Switch(MenuResult::kCloseAll, 0);

    // The number of the item underfoot is passed on as the stair menu's opening argument, which is
    // why the selection below equals it.
    run.underfoot = {true, eItemCategory::Stair, StairMenu::kUp};
    manager.Open(CCrossMenu::kType, 0);
    Tap(kDown, {kMenuButton});
    EXPECT_EQ(CurrentType(), StairMenu::kType);
    EXPECT_EQ(manager.GetCurrentMenu()->GetSelection(), StairMenu::kUp);
}

TEST_F(FlowMenusTest, EachStaircaseRequestsItsFloorAndCancelChangesNothing) {
    struct Case {
        int kind;
        std::uint32_t flags;
    };
    // The one-use staircase requests no flag, since it leaves through the departure. Its decision
    // shows only in the menu being done.
    for (const Case& c : {Case{StairMenu::kDown, eGameFlags::NextFloor},
                          Case{StairMenu::kDownOrReturn, eGameFlags::NextFloor},
                          Case{StairMenu::kUp, eGameFlags::PrevFloor}, Case{StairMenu::kOneUse, 0}}) {
        SCOPED_TRACE(c.kind);
        // Both the flags and the done marks outlast a menu, so leftovers from the previous case
        // would satisfy or spoil the checks.
        run.flags = 0;
        manager.ClearDoneFlags();
        manager.Open(StairMenu::kType, c.kind);
        Tap(kCancel);
        EXPECT_EQ(run.flags, 0u);
        EXPECT_FALSE(manager.AnyMenuDone());
        manager.Open(StairMenu::kType, c.kind);
        Tap(kDecide);
        EXPECT_EQ(run.flags, c.flags);
        EXPECT_TRUE(manager.AnyMenuDone());
    }
}

TEST_F(FlowMenusTest, TheReturnHomeIsAskedFirst) {
    manager.Open(StairMenu::kType, StairMenu::kDownOrReturn);
    // In the stair window the menu button chooses the return home, which must not set a flag until
    // the question is answered.
    Tap(kMenuButton);
    EXPECT_TRUE(manager.GetMessageWindow().IsShown());
    Tap(kCancel);  // no: back to the stair window
    EXPECT_FALSE(manager.GetMessageWindow().IsShown());
    EXPECT_EQ(CurrentType(), StairMenu::kType);
    EXPECT_EQ(run.flags, 0u);
    EXPECT_FALSE(manager.AnyMenuDone());

    // The refusal left the stair window usable, so the same question can be raised again without
    // reopening the menu.
    Tap(kMenuButton);
    Tap(kDecide);  // yes
    Frame({});
    EXPECT_EQ(run.flags, static_cast<std::uint32_t>(eGameFlags::Return));
    EXPECT_TRUE(manager.AnyMenuDone());
    EXPECT_EQ(CurrentType(), -1);
}

TEST_F(FlowMenusTest, SuspendAndGiveUpAreEachConfirmedOrTakenBack) {
    struct Case {
        int button;
        std::uint32_t flag;
        const char* question;
    };
    for (const Case& c : {Case{kDecide, eGameFlags::Suspend, "ちゅうだんします。よろしいですか？"},
                          Case{kMenuButton, eGameFlags::GiveUp, "あきらめます。よろしいですか？"}}) {
        SCOPED_TRACE(c.flag);
        run.flags = 0;
        manager.ClearDoneFlags();
        manager.Open(SuspendMenu::kType, 0);
        Tap(c.button);
        EXPECT_EQ(manager.GetMessageWindow().GetLine(0), c.question);
        Tap(kCancel);
        // Refusing returns to the suspend menu with nothing requested, so the second tap asks the
        // same question again.
        EXPECT_EQ(CurrentType(), SuspendMenu::kType);
        EXPECT_EQ(run.flags, 0u);
        Tap(c.button);
        Tap(kDecide);
        Frame({});
        EXPECT_EQ(run.flags, c.flag);
        EXPECT_TRUE(manager.AnyMenuDone());
        EXPECT_EQ(CurrentType(), -1);
        manager.CloseAll();
    }
}

TEST_F(FlowMenusTest, TheAccentMenuShowsEveryFaceWhileHeldAndKeepsThemPinnedWhenToggled) {
    constexpr int kHold = 12;
    for (const bool toggle : {false, true}) {
        SCOPED_TRACE(toggle);
        // The pinned state belongs to the run's strip and not to the menu, so it is cleared before
        // each case.
        run.faces.SetPinned(false, 0, run.party);
        screen.device.down = {kHold};
        screen.keys.Update();
        manager.Open(CMiniMapAccentMenu::kType, 0);
        EXPECT_TRUE(run.faces.IsPinned());  // every face shown while the menu is open
        Frame({kHold});
        if (toggle) {
            // The opening button stays down during this tap, as letting go of it would close the
            // menu before the toggle.
            Tap(kDecide, {kHold});
        }
        Frame({});
        EXPECT_EQ(screen.sounds.back(), 1);
        EXPECT_EQ(CurrentType(), -1);
        // Opening the menu pins the faces in both cases. Closing takes that back unless the toggle
        // was pressed.
        EXPECT_EQ(run.faces.IsPinned(), toggle);
        // There can be no current menu while the manager still counts as open, so the closing is
        // played out before the next case opens it again.
        while (manager.IsMenuOpen()) {
            Frame({});
        }
    }
}

}  // namespace

namespace {

// The stair menu on a floor of real actors and items, pushing onto the floor's action queue.
class StairDepartureTest : public BattleTest {
protected:
    void SetUp() override {
        // The base fixture goes first, because the layout, the placed player and the queue used
        // below come from it.
        BattleTest::SetUp();
        Layout(
            "%%%%%\n"
            "%...%\n"
            "%%%%%\n");
        player = Place(0, eActorCategory::Player, kPlayerCell);
        // The run's departure must point at this queue before the menu decides, or PlayQueue would
        // find nothing from it.
        run.departure = OneUseStairDeparture(&queue);
        manager.CreateMenus([this](int type) -> std::unique_ptr<Menu> {
            if (type == StairMenu::kType) {
                return std::make_unique<StairMenu>(screen, run, manager);
            }
            return nullptr;
        });
        manager.Bind(player);
    }
    void TearDown() override {
        // Pending actions are dropped before the base fixture takes down the floor they were
        // pushed for.
        queue.Clear();
        BattleTest::TearDown();
    }

    // The staircase shares the player's cell, as a cell keeps occupants by object type. The tests
    // check the result for null before going on.
    IGameObj* LayStaircase(int kind) {
        return map->PlaceItem(kPlayerCell, &ItemWorld::Make(eItemCategory::Stair, kind), 0);
    }
    // Decides in the stair menu of a one-use staircase and plays what that pushed.
    void Depart() {
        manager.Open(StairMenu::kType, StairMenu::kOneUse);
        screen.device.down = {kDecide};
        screen.keys.Update();
        // One update is enough to decide, since the press is new in this frame. The queue is
        // played only afterwards, when the departure has been pushed.
        manager.Update(kFrame);
        PlayQueue(kFrame);
    }
    std::vector<const IGameObj*> Effects() const {
        const GameObjList& list = objects->GetObjects(eGameObjType::Effect);
        return {list.begin(), list.end()};
    }

    static constexpr TaPoint kPlayerCell{2, 1};
    FakeMenuScreen screen;
    FakeRun run;
    MenuManager manager{screen};
    CActor* player = nullptr;
};

// The smoke rises over the player's cell and, once it has played, the one-use staircase under the
// player is gone; the run is asked for no floor change, and the turn is used.
TEST_F(StairDepartureTest, TheOneUseStaircaseVanishesInSmokeOnceItIsTaken) {
    IGameObj* staircase = LayStaircase(eStairType::Fake);
    ASSERT_NE(staircase, nullptr);
    Depart();
    const std::vector<const IGameObj*> effects = Effects();
    ASSERT_EQ(effects.size(), 1u);
    // Cells are 100 pixels wide and high, so for cell (2, 1) the smoke is at x 250, the middle of
    // the cell, and y 125, a quarter of the way down.
    EXPECT_FLOAT_EQ(effects[0]->GetPixelPosition()[0], kPlayerCell.x * 100 + 50);
    EXPECT_FLOAT_EQ(effects[0]->GetPixelPosition()[1], kPlayerCell.y * 100 + 25);
    EXPECT_FLOAT_EQ(effects[0]->GetScale()[0], 1.5f);
    EXPECT_EQ(map->GetCell(kPlayerCell.x, kPlayerCell.y)->GetOccupant(eGameObjType::Item), nullptr);
    EXPECT_EQ(run.flags, 0u);
    EXPECT_TRUE(manager.AnyMenuDone());
}

// A map event may open the menu of a one-use staircase where the player stands on another kind:
// that staircase stays.
TEST_F(StairDepartureTest, AStaircaseOfAnotherKindStaysUnderThePlayer) {
    IGameObj* staircase = LayStaircase(eStairType::MagicSquare);
    ASSERT_NE(staircase, nullptr);
    Depart();
    // The departure still plays its smoke here. Only the removal depends on the kind of staircase
    // in the cell.
    EXPECT_EQ(Effects().size(), 1u);
    EXPECT_EQ(map->GetCell(kPlayerCell.x, kPlayerCell.y)->GetOccupant(eGameObjType::Item), staircase);
}

}  // namespace

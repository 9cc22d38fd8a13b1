#include "rules/behavior/PlayerController.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "BehaviorFloor.h"
#include "dungeon/turn/TurnManager.h"
#include "map/Cell.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "support/IdleTurnQueue.h"
#include "support/ScriptedButtons.h"
#include "talos/InputSystem/VirtualKey.h"
#include "world/DeadInfo.h"

namespace {

using Category = eActorCategory;
using B = CPlayerController;

class FakeMenus : public IPlayerMenus {
public:
    void Open(int menu) override {
        opened.push_back(menu);
        open = menu >= 0;
    }
    bool IsOpen() const override { return open; }
    bool TakeDone() override { return std::exchange(done, false); }
    void ClearLog() override { ++logCleared; }
    void OpenInventoryAtFloor() override { Open(kFloorView); }
    bool ReopenInventory() override {
        if (reopen) {
            Open(kReopened);
        }
        return std::exchange(reopen, false);
    }

    // What `opened` records for the inventory at the items underfoot and the inventory reopened.
    static constexpr int kFloorView = 101;
    static constexpr int kReopened = 109;
    std::vector<int> opened;
    bool open = false;
    bool done = false;
    bool reopen = false;
    int logCleared = 0;
};

class FakeRun : public IPlayerRun {
public:
    int GetTimeLimitMinutes() const override { return limit; }
    std::uint64_t GetPlayTimeSeconds() const override { return seconds; }
    float GetHealingRatio() const override { return 0; }
    void ThrowToNextFloor() override { ++thrown; }
    bool IsOnLastFloor() const override { return false; }

    int limit = 0;
    std::uint64_t seconds = 0;
    int thrown = 0;
};

// Records what the controller shows on the status panel: 's' a scan, 'h' hidden again, 'r' the
// partners' recent damage forgotten.
class FakePanel : public IPlayerPanel {
public:
    void ScanSurroundings(const CActor&) override { calls += 's'; }
    void HideSurroundings() override { calls += 'h'; }
    void ResetPartyTimers() override { calls += 'r'; }
    void ShowDiagonalGuide(bool shown) override { diagonalGuide = shown; }
    void ShowRoomDashGuide(bool shown) override { roomDashGuide = shown; }

    std::string calls;
    bool diagonalGuide = false;
    bool roomDashGuide = false;
};

// A room (1..5, 1..3) with a corridor leaving east from its entrance (6, 2) that branches at (9, 2).
constexpr const char* kFloor =
    "%%%%%%%%%%%%%\n"
    "%.....   #  %\n"
    "%.....+#####%\n"
    "%.....      %\n"
    "%%%%%%%%%%%%%\n";

class PlayerControllerTest : public BehaviorFloor {
protected:
    void SetUp() override {
        BehaviorFloor::SetUp();
        keys->AddDevice(buttons.get());
        for (int i = 0; i < 14; ++i) {
            keys->Bind(i, 0, i);
        }
        Layout(kFloor, {MakeRoom(eRoomType::Normal, 1, 1, 5, 3)});
        InstallPlayerServices();
        player = Place({3, 2}, Category::Player);
    }
    void InstallPlayerServices() {
        services.reset();
        services = std::make_unique<ScopedBehaviorServices>(
            BehaviorServices{objects.get(), &actions, keys.get(), false, &menus, &run, &panel});
    }
    B& Controller() { return static_cast<B&>(*player->GetController()); }
    // One frame with the buttons down; whether the controller decided.
    bool Frame(std::set<int> down) {
        buttons->down = std::move(down);
        keys->Update();
        return Controller().DecidePlayerAction(1.0f / 60);
    }
    // Frames with the buttons down until the controller decides (at most `frames`); the frames taken.
    int Hold(const std::set<int>& down, int frames) {
        for (int frame = 1; frame <= frames; ++frame) {
            if (Frame(down)) {
                return frame;
            }
        }
        return 0;
    }
    void Release() {
        Frame({});
        Controller().OnTurnStart();
    }

    std::unique_ptr<ScriptedButtons> buttons = std::make_unique<ScriptedButtons>();
    // Held by pointer, like the buttons: their destructors may throw, which a fixture's may not.
    std::unique_ptr<Talos::InputSystem::TaVirtualKey> keys =
        std::make_unique<Talos::InputSystem::TaVirtualKey>();
    FakeMenus menus;
    FakeRun run;
    FakePanel panel;
    CActor* player = nullptr;
};

TEST_F(PlayerControllerTest, ATapUnderFourFramesMovesNothingTwoButtonsGoDiagonalAtOnce) {
    EXPECT_EQ(Hold({B::Right}, 4), 0);
    Release();
    EXPECT_TRUE(actions.pushed.empty());
    EXPECT_EQ(Hold({B::Right}, 10), 5);
    ASSERT_EQ(actions.pushed.size(), 1u);
    EXPECT_EQ(actions.pushed.back().cell, (TaPoint{4, 2}));
    Release();
    EXPECT_EQ(Hold({B::Up, B::Left}, 10), 1);
    EXPECT_EQ(actions.pushed.back().cell, (TaPoint{2, 1}));
    Release();
    // Holding the diagonal button a single direction does not move.
    EXPECT_EQ(Hold({B::Diagonal, B::Up}, 10), 0);
}

// Holding the turn button shows the danger arrows from the scan until it is let go; a decided turn
// forgets the partners' recent damage, and a floor change hides the arrows.
TEST_F(PlayerControllerTest, TheTurnButtonShowsTheSurroundingsWhileItIsHeld) {
    EXPECT_FALSE(Frame({B::Turn}));
    EXPECT_FALSE(Frame({B::Turn}));
    EXPECT_EQ(panel.calls, "s");
    EXPECT_FALSE(Frame({}));
    EXPECT_EQ(panel.calls, "sh");
    EXPECT_EQ(Hold({B::Right}, 10), 5);
    EXPECT_EQ(panel.calls, "shr");
    Controller().OnFloorChange();
    EXPECT_EQ(panel.calls, "shrh");
}

// The guides of the status panel; opening the main menu takes the room-dash guide away and empties
// the on-screen log.
TEST_F(PlayerControllerTest, TheGuidesFollowTheDiagonalAndRoomDashButtons) {
    EXPECT_FALSE(Frame({B::Diagonal}));
    EXPECT_TRUE(panel.diagonalGuide);
    EXPECT_FALSE(Frame({}));
    EXPECT_FALSE(panel.diagonalGuide);
    EXPECT_FALSE(Frame({B::RoomDash}));
    EXPECT_TRUE(panel.roomDashGuide);
    EXPECT_FALSE(Frame({}));
    EXPECT_FALSE(panel.roomDashGuide);
    // A room dash going on to the next turn keeps its guide; the dash's end takes it away.
    floor->map.PutObject(*player, 2, 2);
    ASSERT_GT(Hold({B::RoomDash, B::Right}, 10), 0);
    EXPECT_TRUE(panel.roomDashGuide);
    Controller().StopDash();
    EXPECT_FALSE(panel.roomDashGuide);
    Release();
    EXPECT_FALSE(Frame({}));  // the dash's direction lock let go
    EXPECT_FALSE(Frame({B::RoomDash, B::MenuButton}));
    EXPECT_FALSE(panel.roomDashGuide);
    EXPECT_EQ(menus.logCleared, 1);
    menus.open = false;
    // Blind, the button shows nothing; with the diagonal button the guide goes with a floor change.
    Release();
    ASSERT_TRUE(player->GetConditions().SetCondition(eConditionType::Blind, -1));
    EXPECT_FALSE(Frame({B::RoomDash}));
    EXPECT_FALSE(panel.roomDashGuide);
    EXPECT_FALSE(Frame({B::Diagonal}));
    Controller().OnFloorChange();
    EXPECT_FALSE(panel.diagonalGuide);
}

// The turn after stepping onto a shop's ware opens the items underfoot (ending a dash); a turn after
// an inventory action that asked to come back opens the inventory again; either waits on the menu.
TEST_F(PlayerControllerTest, ATurnStartOpensTheWareUnderfootOrTheInventoryThatAskedToReturn) {
    Controller().SetShopWarePending();
    Controller().OnTurnStart();
    EXPECT_EQ(Controller().GetState(), B::Menu);
    EXPECT_FALSE(Controller().IsDashing());
    menus.open = false;
    EXPECT_FALSE(Frame({}));
    EXPECT_EQ(Controller().GetState(), B::Normal);
    Controller().OnTurnStart();  // asked once only
    EXPECT_EQ(Controller().GetState(), B::Normal);
    menus.reopen = true;
    Controller().OnTurnStart();
    EXPECT_EQ(Controller().GetState(), B::Menu);
    EXPECT_EQ(menus.opened, (std::vector<int>{FakeMenus::kFloorView, FakeMenus::kReopened}));
}

// The dash button swaps with a neutral character too, but a shop's guard keeps its place while goods
// are unpaid.
TEST_F(PlayerControllerTest, AGuardIsNotSwappedWhileGoodsAreUnpaid) {
    struct UnpaidWorld : IActorWorld {
        int GetUnpaidTotal() const override { return unpaid; }
        int unpaid = 0;
    } shop;
    SetActorWorld(&shop);
    constexpr int kGuardType = 10;
    CActor* guard = Place({4, 2}, Category::NonPlayer, kGuardType);
    shop.unpaid = 300;
    EXPECT_FALSE(Controller().PushSwap(eDirectionType::East, true));
    shop.unpaid = 0;
    EXPECT_FALSE(Controller().PushSwap(eDirectionType::East, false));
    EXPECT_TRUE(Controller().PushSwap(eDirectionType::East, true));
    SetActorWorld(&world);
    ASSERT_EQ(actions.pushed.size(), 1u);
    EXPECT_EQ(actions.pushed.back().kind, "swap");
    EXPECT_EQ(actions.pushed.back().target, guard);
}

TEST_F(PlayerControllerTest, OnADimFloorTheLightFollowsThePlayerIntoTheRoomAndOntoTheCorridor) {
    VisualDimness& sight = *floor->map.GetSightOverlay();
    Controller().OnEnterRoom(0);
    EXPECT_EQ(sight.GetState(), VisualDimness::kResting);  // the floor is not dim
    floor->map.SetDimness(true);
    Controller().OnEnterRoom(0);
    EXPECT_EQ(sight.GetState(), VisualDimness::kMovingToRoom);
    floor->map.PutObject(*player, 7, 2);
    Controller().OnLeaveRoom(0);
    EXPECT_EQ(sight.GetState(), VisualDimness::kMovingToCell);

    // Resting on the corridor cell, the light follows the figure as drawn: a hovering player is
    // lifted 5 pixels, and a picture anchored above its foot moves the point down by the rest.
    sight.Update(1);
    player->GetStatus().stateFlags |= ActorHovering;
    player->SetAnchor(0.5f, 0.9f);
    player->Update(0);
    sight.Update(0);
    const std::array<float, 2>& at = player->GetPixelPosition();
    EXPECT_FLOAT_EQ(sight.GetCentre()[0], at[0]);
    EXPECT_FLOAT_EQ(sight.GetCentre()[1], at[1] - 5 + 0.1f * 170 + 10);
}

TEST_F(PlayerControllerTest, AWallAheadOnlyTurnsThePlayer) {
    floor->map.PutObject(*player, 1, 2);
    EXPECT_EQ(Hold({B::Left}, 10), 0);
    EXPECT_TRUE(actions.pushed.empty());
    EXPECT_EQ(player->GetStatus().facing, eDirectionType::West);
}

TEST_F(PlayerControllerTest, TheAttackButtonStrikesWhatStandsInFrontAndTalkingToAPartnerKeepsTheTurn) {
    CActor* enemy = Place({4, 2}, Category::Enemy);
    player->GetStatus().facing = eDirectionType::East;
    EXPECT_TRUE(Frame({B::Attack}));
    ASSERT_EQ(actions.pushed.size(), 1u);
    EXPECT_EQ(actions.pushed.back().kind, "attack");
    EXPECT_EQ(actions.pushed.back().target, enemy);
    EXPECT_EQ(actions.pushed.back().method, ActorImplOf(*player)->GetMethods().front().get());
    Release();

    floor->map.PutObject(*enemy, 1, 1);
    CActor* partner = Place({4, 2}, Category::Friend);
    partner->GetStatus().facing = eDirectionType::East;
    actions.pushed.clear();
    EXPECT_FALSE(Frame({B::Attack}));
    EXPECT_FALSE(Frame({B::Attack}));
    EXPECT_TRUE(actions.pushed.empty());
    EXPECT_EQ(Controller().GetState(), B::Normal);
    EXPECT_EQ(partner->GetStatus().facing, eDirectionType::West);  // it turned to the player
}

TEST_F(PlayerControllerTest, TheAttackButtonFiresATalkEventOfTheCellInFrontOnlyWhenPressed) {
    floor->map.GetCell(4, 2)->SetEvent(std::make_unique<EventRecord>(0, eEventMode::Talk));
    player->GetStatus().facing = eDirectionType::East;
    EXPECT_TRUE(Frame({B::Attack}));
    ASSERT_EQ(actions.pushed.size(), 1u);
    EXPECT_EQ(actions.pushed.back().kind, "event");
    Controller().OnTurnStart();
    EXPECT_FALSE(Frame({B::Attack}));  // held, not pressed: nothing, and no strike at the event
    EXPECT_FALSE(Frame({B::Attack}));
    EXPECT_EQ(actions.pushed.size(), 1u);
}

TEST_F(PlayerControllerTest, AttackAndDashTogetherRestUnlessStarving) {
    EXPECT_TRUE(Frame({B::Attack, B::Dash}));
    EXPECT_TRUE(actions.pushed.empty());
    Release();
    player->GetStatus().fullness = 0;
    EXPECT_TRUE(Frame({B::Attack, B::Dash}));
    ASSERT_EQ(actions.pushed.size(), 1u);
    EXPECT_EQ(actions.pushed.back().kind, "attack");
}

TEST_F(PlayerControllerTest, ADashStopsAtARoomEntranceAndAtABranchButNotLeavingARoom) {
    struct Case {
        TaPoint previous;
        TaPoint at;
        int facing;
        bool stops;
    };
    const Case cases[] = {
        {{8, 2}, {7, 2}, eDirectionType::West, false},  // along the corridor
        {{7, 2}, {6, 2}, eDirectionType::West, true},   // onto the room's entrance
        {{5, 2}, {6, 2}, eDirectionType::East, false},  // out of the room
        {{8, 2}, {9, 2}, eDirectionType::East, true},   // at the branch north
        {{3, 2}, {4, 2}, eDirectionType::East, false},  // across the room
        {{4, 2}, {5, 2}, eDirectionType::East, true},   // beside the entrance inside the room
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        floor->map.PutObject(*player, c.previous.x, c.previous.y);
        floor->map.PutObject(*player, c.at.x, c.at.y);
        player->GetStatus().facing = static_cast<std::uint8_t>(c.facing);
        EXPECT_EQ(Controller().MustStopDash(), c.stops);
    }
    // Something standing ahead stops it too.
    floor->map.PutObject(*player, 8, 2);
    floor->map.PutObject(*player, 7, 2);
    player->GetStatus().facing = eDirectionType::West;
    Place({6, 2}, Category::Friend);
    EXPECT_TRUE(Controller().MustStopDash());
}

TEST_F(PlayerControllerTest, ADashRunsOnTurnAfterTurnUntilTheBranchOrTheEntrance) {
    struct Case {
        int start;
        std::vector<int> laterSteps;  // x of the steps after the first
    };
    for (const Case& c : {Case{11, {9}}, Case{8, {6}}}) {
        SCOPED_TRACE(c.start);
        floor->map.PutObject(*player, c.start, 2);
        ASSERT_GT(Hold({B::Dash, B::Left}, 10), 0);
        EXPECT_TRUE(Controller().IsDashing());
        std::vector<int> steps;
        for (int turn = 0; turn < 6 && Controller().IsDashing(); ++turn) {
            floor->map.PutObject(*player, actions.pushed.back().cell.x, actions.pushed.back().cell.y);
            Controller().OnTurnStart();
            if (Frame({B::Dash, B::Left})) {
                steps.push_back(actions.pushed.back().cell.x);
            }
        }
        EXPECT_EQ(steps, c.laterSteps);
        EXPECT_FALSE(Controller().IsDashing());
        Release();
    }
}

TEST_F(PlayerControllerTest, ARoomDashRunsToTheOpeningThatLiesBestInItsDirection) {
    floor->map.PutObject(*player, 2, 2);
    ASSERT_GT(Hold({B::RoomDash, B::Right}, 10), 0);
    ASSERT_NE(Controller().GetRoomDashTarget(), nullptr);
    EXPECT_EQ(Controller().GetRoomDashTarget()->GetX(), 5);  // the cell before the entrance
    std::vector<int> steps = {actions.pushed.back().cell.x};
    for (int turn = 0; turn < 6; ++turn) {
        floor->map.PutObject(*player, actions.pushed.back().cell.x, actions.pushed.back().cell.y);
        Controller().OnTurnStart();
        if (!Frame({})) {
            break;
        }
        steps.push_back(actions.pushed.back().cell.x);
    }
    EXPECT_EQ(steps, (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(Controller().GetRoomDashTarget(), nullptr);
    // Confused, the room dash does not start.
    Release();
    ASSERT_TRUE(player->GetConditions().SetCondition(eConditionType::Confusion, -1));
    EXPECT_FALSE(Controller().StartRoomDash(eDirectionType::West));
}

TEST_F(PlayerControllerTest, HungerTakesOneFullnessEveryTenTurnsFiveWithABigEaterTwentyWithASmallEater) {
    struct Case {
        int bigEater;
        int smallEater;
        int turnsPerPoint;
    };
    for (const Case& c : {Case{0, 0, 10}, Case{1, 0, 5}, Case{0, 2, 20}}) {
        SCOPED_TRACE(c.turnsPerPoint);
        IItemImpl& weapon = Give(*player, eItemCategory::Weapon);
        std::vector<int> seals(static_cast<std::size_t>(c.bigEater), eOrbType::BigEater);
        seals.insert(seals.end(), static_cast<std::size_t>(c.smallEater), eOrbType::SmallEater);
        SetSeals(weapon, seals);
        player->EquipWeapon(&weapon, true);
        player->GetStatus().fullness = 100;
        Controller().hungerCounter = 0;
        for (int turn = 1; turn <= 40; ++turn) {
            Controller().TurnUpkeep();
            EXPECT_EQ(player->GetStatus().fullness, 100 - turn / c.turnsPerPoint) << turn;
        }
        player->UnequipWeapon(true);
    }
}

TEST_F(PlayerControllerTest, StarvationWarnsThreeTimesThenSilentlyCostsAHitPointATurn) {
    player->GetStatus().fullness = 0;
    player->GetStatus().hitPoints = 10;
    Controller().hungerWarning = 3;
    std::vector<int> warnings;
    for (int turn = 0; turn < 5; ++turn) {
        Controller().TurnUpkeep();
        warnings.push_back(Controller().hungerWarning);
    }
    EXPECT_EQ(warnings, (std::vector<int>{4, 5, 6, 6, 6}));
    EXPECT_EQ(player->GetStatus().hitPoints, 5);
}

TEST_F(PlayerControllerTest, TheTimeLimitKillsThePlayerEvenInAMenu) {
    IdleTurnQueue queue;
    TurnManager turns(*objects, queue, nullptr, nullptr);
    EXPECT_FALSE(Frame({B::MenuButton}));  // opens the cross menu and waits on it
    ASSERT_EQ(menus.opened, (std::vector<int>{0}));
    run.limit = 1;
    run.seconds = 59;
    EXPECT_FALSE(Frame({}));
    run.seconds = 60;
    EXPECT_TRUE(Frame({}));
    EXPECT_EQ(menus.opened.back(), -1);  // every menu closed
    ASSERT_EQ(turns.GetDeaths().size(), 1u);
    EXPECT_EQ(turns.GetDeaths()[0].victim, player);
    EXPECT_EQ(turns.GetDeaths()[0].attackKind, 15);
}

TEST_F(PlayerControllerTest, ABarrageCostsItsLevelsPowerAndWithoutABarrageMethodNothingIsSpent) {
    player->GetStatus().powerCounters = {1, 1, 1, 1};
    ASSERT_TRUE(Controller().FireBarrage());  // level 0 costs 1 of its own counter
    EXPECT_EQ(player->GetStatus().powerCounters[0], 0);
    EXPECT_EQ(player->GetStatus().powerCounters[1], 1);
    ASSERT_EQ(actions.pushed.size(), 1u);
    ASSERT_NE(actions.pushed.back().method, nullptr);
    EXPECT_EQ(actions.pushed.back().method->GetKind(), 1) << "the straight barrage";

    ActorImplOf(*player)->ClearAttackMethods();
    player->GetStatus().powerCounters = {1, 1, 1, 1};
    EXPECT_FALSE(Controller().FireBarrage());
    EXPECT_EQ(player->GetStatus().powerCounters[0], 1);
    EXPECT_EQ(actions.pushed.size(), 1u);
}

}  // namespace

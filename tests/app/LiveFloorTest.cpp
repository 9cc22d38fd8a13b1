// The live floor played headless from the base: the base's stairs list the routes, and the first
// route's challenge screen takes the run into the first dungeon, whose first floor shows its figures and
// items drawn from their sheets; an item beside the player is picked up by stepping onto it, the partner
// follows the player's steps, and an enemy's blows show in the status panel's hit points; the belongings
// carried from the base arrive and are lost with a given-up run. The pictures go to "live-floor-pictures/" in
// the working folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "actor/Actor.h"
#include "actor/draw/ActorPictures.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/Room.h"
#include "persist/CarryOver.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/BuiltGamePlay.h"
#include "support/PlayDriver.h"
#include "support/PlaySteps.h"
#include "support/RestingPlayer.h"
#include "support/RosterTour.h"
#include "support/Utf8.h"
#include "ui/flow/ExtraRouteMenu.h"
#include "ui/flow/RouteSelectMenu.h"
#include "ui/hud/ActorViews.h"
#include "ui/hud/HeadupDisplay.h"

namespace {

constexpr int kFirstDungeon = 2;
constexpr int kDashKey = 29;
constexpr int kDiagonalKey = 2;
constexpr int kEast = 2;
constexpr int kEndButton = 7;  // ends the result screen
// The player is put beside the base's stairs at this frame and walks onto them.
constexpr std::uint32_t kStairsFrom = 200;
// Once the first dungeon's floor plays, the tests' own keys begin.
constexpr std::uint32_t kFloorKeys = 560;

CActor& PlayerOf(CGameManager& game) {
    return *static_cast<CActor*>(game.GetDungeon()->GetMap()->GetPlayer());
}

class LiveFloorTest : public BuiltGamePlay {
protected:
    // The tour from the base's stairs: the step onto them, decide on the challenge screen, yes.
    static PlayDriver::Options LeavingTheBase() {
        PlayDriver::Options options;
        AddStairsTourKeys(options, kStairsFrom);
        return options;
    }

    static bool PlaysFloorOf(CGameManager& game, int dungeonIndex) {
        const CDungeon& dungeon = *game.GetDungeon();
        return dungeon.GetRecord().dungeon_index == dungeonIndex &&
               dungeon.GetPhase() == CDungeon::kFloorPlay;
    }
    static bool ArriveInFirstDungeon(PlayDriver& driver) {
        return RunUntil(
            driver, [](CGameManager& game) { return PlaysFloorOf(game, kFirstDungeon); }, 900);
    }
    static int CurrentMenu(PlayDriver& driver) {
        int type = -1;
        driver.OnGameThread([&type](CGameManager& game) { type = CurrentMenuType(game); });
        return type;
    }
    // Through the base's stairs until the first dungeon's floor plays, before the tests' own keys.
    static bool PlayIntoFirstDungeon(PlayDriver& driver) {
        return EnterFirstDungeonByStairs(driver, kStairsFrom) && driver.FramesRun() < kFloorKeys - 40;
    }

    const std::filesystem::path pictures_ = std::filesystem::absolute("live-floor-pictures");
};

TEST_F(LiveFloorTest, TheBaseStairsListBothRoutesAndTheFirstsChallengeTakesTheRunIntoIt) {
    PlayDriver driver(LeavingTheBase());
    ASSERT_TRUE(StandBesideBaseStairs(driver, kStairsFrom));
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom + kStairsTourChoose - 5));
    EXPECT_EQ(CurrentMenu(driver), RouteSelectMenu::kType) << "the stairs list their routes";
    driver.OnGameThread([](CGameManager& game) {
        const auto& list = static_cast<const RouteSelectMenu&>(
            *game.GetDungeon()->GetMenus()->GetManager().GetMenu(RouteSelectMenu::kType));
        ASSERT_EQ(list.GetPages().RouteCount(), 2);
        EXPECT_EQ(list.GetPages().Page(0)[0].route.index, kFirstDungeon);
        EXPECT_EQ(list.GetCursor(), 0);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-stairs-routes.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kStairsFrom + kStairsTourDecide - 5));
    EXPECT_EQ(CurrentMenu(driver), ExtraRouteMenu::kType) << "decide opens the route's challenge screen";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-stairs-challenge.png"));
    EXPECT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) {
            return game.GetDungeon()->GetMenus()->GetManager().GetMessageWindow().IsShown();
        },
        kStairsTourAnswer - kStairsTourDecide))
        << "decide asks before setting out";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "base-stairs-question.png"));
    EXPECT_TRUE(ArriveInFirstDungeon(driver));
    EXPECT_EQ(CarryOver::Instance().lastRouteChoice[0], kFirstDungeon) << "the stairs remember the choice";
}

// Items made in the first dungeon follow its route's rules: amulets start unidentified, and about
// one in twenty pieces made for a floor is cursed. At the base nothing is hidden or cursed.
TEST_F(LiveFloorTest, ItemsMadeInTheFirstDungeonFollowItsRoutesCurseRateAndHiddenCategories) {
    PlayDriver driver(LeavingTheBase());
    ASSERT_TRUE(StandBesideBaseStairs(driver, kStairsFrom));
    driver.OnGameThread([](CGameManager&) {
        EXPECT_EQ(GetItemServices().curseRate(), 0) << "the base";
        EXPECT_EQ(GetItemServices().unidentifiedCategories(), 0u);
    });
    ASSERT_TRUE(ArriveInFirstDungeon(driver));
    driver.OnGameThread([](CGameManager&) {
        CDungeonItemManager& items = *GetDungeonItemManager();
        IItemImpl* amulet = items.CreateItem(eItemCategory::Amulet, 0);
        EXPECT_TRUE(amulet->IsUnidentified()) << "amulets start unknown in the first dungeon";
        items.RemoveItem(amulet, false);
        constexpr int kSwords = 400;
        int cursed = 0;
        for (int i = 0; i < kSwords; ++i) {
            IItemImpl* sword = items.CreateItem(eItemCategory::Weapon, 0);
            sword->RollCurse();
            cursed += sword->HasFlag(ItemFlag::Cursed) ? 1 : 0;
            items.RemoveItem(sword, false);
        }
        EXPECT_GT(cursed, 0) << "the route's curse rate is 5 %";
        EXPECT_LT(cursed, kSwords / 8);
    });
}

// Everything on the first floor's screen has its pictures at hand (the figures' sheets, the items'
// atlas, the status sheets of gauges and level tags); an item laid east of the player is picked up by
// the right arrow key: the log names it, the bag holds it and its cell is empty.
TEST_F(LiveFloorTest, TheFirstFloorIsDrawnFromItsSheetsAndAnItemSteppedOntoIsPickedUp) {
    PlayDriver::Options options = LeavingTheBase();
    HoldKey(options, kRightKey, kFloorKeys, 10);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(PlayIntoFirstDungeon(driver));
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys - 40));

    TaPoint itemCell{-1, -1};
    driver.OnGameThread([&itemCell](CGameManager& game) {
        itemCell = FaceFreeCellsEast(game);
        IItemImpl* food = GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0);
        if (itemCell.x < 0 || game.GetDungeon()->GetMap()->PlaceItem(itemCell, food, 0) == nullptr) {
            itemCell = {-1, -1};
        }
    });
    ASSERT_GE(itemCell.x, 0) << "no two free cells side by side in the player's room";
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys - 5));

    bool figuresLoaded = true;
    bool itemsLoaded = false;
    bool statusLoaded = true;
    driver.OnGameThread([&](CGameManager& game) {
        const IActorPictures& pictures = GetActorPictures();
        for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Actor)) {
            const auto* actor = static_cast<const CActor*>(object);
            figuresLoaded = figuresLoaded && (actor->GetCellPosition().x < 0 ||
                                              pictures.ActorImage(actor->GetStatus().texture) != nullptr);
        }
        itemsLoaded = pictures.ItemImage() != nullptr;
        for (int sheet = 0; sheet < 4; ++sheet) {
            statusLoaded = statusLoaded && pictures.StatusImage(sheet) != nullptr;
        }
    });
    EXPECT_TRUE(figuresLoaded);
    EXPECT_TRUE(itemsLoaded);
    EXPECT_TRUE(statusLoaded);
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "item-beside-player.png"));

    const std::string pickedUp = Utf8(u8"ひろった");
    std::string line;
    for (int chunk = 0; chunk < 20 && line.empty(); ++chunk) {
        ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
        for (const std::string& shown : driver.LogLines()) {
            line = shown.find(pickedUp) != std::string::npos ? shown : line;
        }
    }
    EXPECT_FALSE(line.empty());
    // Regression: the item's display name, mark-up already, was escaped again and its icon tag showed.
    EXPECT_EQ(line.find("<icon"), std::string::npos) << line;
    driver.OnGameThread([&itemCell](CGameManager& game) {
        const CActor& player = PlayerOf(game);
        EXPECT_EQ(player.GetCellPosition(), itemCell);
        EXPECT_TRUE(player.Inventory().HasItem(eItemCategory::Food, 0, false, -1));
        EXPECT_EQ(
            game.GetDungeon()->GetMap()->GetCell(itemCell.x, itemCell.y)->GetOccupant(eGameObjType::Item),
            nullptr);
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "item-picked-up.png"));
}

// The partner who joined at the first base visit follows the player east on the first floor. An enemy set
// beside the player strikes while the player strikes back: the status panel shows the player's hit
// points, and what a blow took stays lost for rounds (one hit point comes back in about seven
// rounds), never healed by the next round.
TEST_F(LiveFloorTest, ThePartnerFollowsAndTheHitPointsAnEnemysBlowTookStayLostOnThePanel) {
    PlayDriver::Options options = LeavingTheBase();
    HoldKey(options, kRightKey, kFloorKeys, 60);
    for (std::uint32_t frame = kFloorKeys + 200; frame < kFloorKeys + 1400; frame += 30) {
        HoldKey(options, kAttackKey, frame, 3);
    }
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(PlayIntoFirstDungeon(driver));
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 180));

    int partners = 0;
    int farthest = 0;
    driver.OnGameThread([&](CGameManager& game) {
        const TaPoint at = PlayerOf(game).GetCellPosition();
        for (const IGameObj* partner : game.GetDungeon()->GetMap()->GetParty()) {
            ++partners;
            const TaPoint cell = partner->GetCellPosition();
            farthest = std::max({farthest, std::abs(cell.x - at.x), std::abs(cell.y - at.y)});
        }
    });
    ASSERT_GT(partners, 0) << "a partner joins the first floor";
    EXPECT_LE(farthest, 2) << "the partners follow the player";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "partner-follows.png"));

    driver.OnGameThread([](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        CActor& player = PlayerOf(game);
        FaceFreeCellsEast(game, 2);
        // Sturdy, so that it outlasts the partner's blows too and turns on the player.
        auto* enemy = static_cast<CActor*>(
            map.CreateActor(0, eActorType::Moonhop1, eActorCategory::Enemy, 1,
                            {player.GetCellPosition().x + 1, player.GetCellPosition().y}, 0));
        ASSERT_NE(enemy, nullptr);
        roster_tour::MakeSturdy(*enemy);
    });
    // The panel's view of the player, once a blow has taken hit points; then three rounds on.
    const auto panel = [&driver] {
        HudPlayer view;
        driver.OnGameThread([&view](CGameManager& game) { view = HudPlayerOf(PlayerOf(game)); });
        return view;
    };
    ASSERT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) {
            const ActorStatus& status = PlayerOf(game).GetStatus();
            return status.hitPoints < status.maxHitPoints;
        },
        900))
        << "the enemy's blows land";
    const HudPlayer hurt = panel();
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "enemy-strikes.png"));
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 90));
    const HudPlayer later = panel();
    EXPECT_LT(hurt.hitPoints, hurt.maxHitPoints);
    // A level gained on the way (the partner's or the player's kill) raises the hit points with the
    // maximum; otherwise the loss stays.
    if (later.maxHitPoints == hurt.maxHitPoints) {
        EXPECT_LE(later.hitPoints, hurt.hitPoints + 1) << "a blow's loss is not healed within rounds";
    }
}

// Holding the diagonal button shows the diagonal arrows; one press of dash with a direction runs
// across the room turn after turn, and the partner keeps up. The floor's enemies are taken away
// and the partner put behind the player first, since an actor ahead rightly stops a dash.
TEST_F(LiveFloorTest, ADashRunsAcrossTheRoomOnOnePressAndThePartnerKeepsUp) {
    PlayDriver::Options options = LeavingTheBase();
    HoldKey(options, kDiagonalKey, kFloorKeys, 40);
    HoldKey(options, kDashKey, kFloorKeys + 60, 8);
    HoldKey(options, kRightKey, kFloorKeys + 60, 8);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(PlayIntoFirstDungeon(driver));
    TaPoint start{-1, -1};
    driver.OnGameThread([&start](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        RemoveAllButTheParty(map);
        const TaPoint ahead = FaceFreeCellsEast(game, 4);
        if (ahead.x < 0 || map.GetParty().empty()) {
            return;
        }
        map.PlaceObject(ahead.x, ahead.y, PlayerOf(game));
        map.PlaceObject(ahead.x - 1, ahead.y, *map.GetParty().front());
        start = ahead;
    });
    ASSERT_GE(start.x, 0);

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 20));
    std::uint32_t flags = 0;
    driver.OnGameThread(
        [&flags](CGameManager& game) { flags = game.GetDungeon()->GetMenus()->GetStatusPanel().GetFlags(); });
    EXPECT_NE(flags & HeadupDisplay::kShowDiagonals, 0u) << "the diagonal guide shows";
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "diagonal-guide.png"));

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 120));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dash-under-way.png"));
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 400));
    TaPoint end{-1, -1};
    int farthest = 0;
    driver.OnGameThread([&](CGameManager& game) {
        end = PlayerOf(game).GetCellPosition();
        for (const IGameObj* partner : game.GetDungeon()->GetMap()->GetParty()) {
            const TaPoint cell = partner->GetCellPosition();
            farthest = std::max({farthest, std::abs(cell.x - end.x), std::abs(cell.y - end.y)});
        }
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "dash-ended.png"));
    EXPECT_EQ(end.y, start.y);
    EXPECT_GE(end.x - start.x, 2) << "one press ran more than one cell";
    EXPECT_LE(farthest, 2) << "the partners keep up";
}

// The start of a corridor run: a corridor cell just outside a room's entrance, the way on from it
// (away from the room), the entrance, and the cell where the way first branches or meets an
// entrance, straight on and over free floor.
struct CorridorStart {
    TaPoint cell{-1, -1};
    int direction = -1;
    TaPoint entrance{-1, -1};
    TaPoint end{-1, -1};
};

TaPoint Step(TaPoint at, int direction) {
    return {at.x + kDirectionDx[direction], at.y + kDirectionDy[direction]};
}

// Where a run straight on from the cell first reaches an entrance, a room or a branch; (−1, −1)
// when the way bends, ends or is not free first.
TaPoint StraightRunEnd(const CDungeonMap& map, TaPoint at, int direction) {
    for (TaPoint next = Step(at, direction); IsFreeFloor(map, next.x, next.y); next = Step(next, direction)) {
        const CCell& cell = *map.GetCell(next.x, next.y);
        if (cell.GetKind() == eCellType::Entrance || cell.GetRoomIndex() >= 0 || IsCorridorJunction(cell)) {
            return next;
        }
    }
    return {-1, -1};
}

CorridorStart FindCorridorStart(const CDungeonMap& map) {
    for (const CRoom& room : map.GetRooms()) {
        for (const TaPoint entrance : room.entrances) {
            for (int direction = 0; direction < 8; direction += 2) {
                const TaPoint inside = Step(entrance, (direction + 4) % 8);
                const TaPoint first = Step(entrance, direction);
                const CCell* cell = map.GetCell(first.x, first.y);
                if (map.GetRoomIndex(inside.x, inside.y) < 0 || cell == nullptr ||
                    cell->GetRoomIndex() >= 0 || !IsFreeFloor(map, first.x, first.y)) {
                    continue;
                }
                const TaPoint end = StraightRunEnd(map, first, direction);
                if (end.x >= 0 && std::abs(end.x - first.x) + std::abs(end.y - first.y) >= 2) {
                    return {first, direction, entrance, end};
                }
            }
        }
    }
    return {};
}

// The dash button held with a direction in a corridor runs the player straight along it, turn after
// turn, until the corridor branches or reaches a room's entrance; the partner follows.
TEST_F(LiveFloorTest, ADashAlongACorridorRunsTurnAfterTurnAndStopsAtABranchOrAnEntrance) {
    RestingPlayer buttons;
    PlayDriver driver(LeavingTheBase());
    ASSERT_TRUE(PlayIntoFirstDungeon(driver));
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys));
    CorridorStart start;
    driver.OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        RemoveAllButTheParty(map);
        start = FindCorridorStart(map);
        if (start.direction < 0 || map.GetParty().empty()) {
            return;
        }
        CActor& player = PlayerOf(game);
        map.PlaceObject(start.cell.x, start.cell.y, player);
        player.GetStatus().facing = static_cast<std::uint8_t>(start.direction);
        map.PlaceObject(start.entrance.x, start.entrance.y, *map.GetParty().front());
        buttons.Hold(*game.GetVirtualKeys());
        buttons.Press({CPlayerController::Dash, CPlayerController::Up + start.direction / 2});
    });
    ASSERT_GE(start.direction, 0) << "the floor has a straight corridor leaving a room";
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 30));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "corridor-dash-under-way.png"));
    // A held direction starts nothing more once a dash stopped, so the buttons stay down a while.
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 400));
    driver.OnGameThread([&](CGameManager&) { buttons.Release(); });
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 460));

    TaPoint end{-1, -1};
    TaPoint partner{-1, -1};
    driver.OnGameThread([&](CGameManager& game) {
        end = PlayerOf(game).GetCellPosition();
        partner = game.GetDungeon()->GetMap()->GetParty().front()->GetCellPosition();
    });
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "corridor-dash-ended.png"));
    EXPECT_EQ(end, start.end) << "it ran on to the first branch or entrance and stopped there";
    EXPECT_NE(partner, start.entrance) << "the partner came along the corridor";
    EXPECT_LE(std::max(std::abs(partner.x - end.x), std::abs(partner.y - end.y)), 3);
}

// The attack button toward the partner beside the player talks to it: the partner answers, nothing
// is struck or swapped, and the turn is not spent.
TEST_F(LiveFloorTest, TalkingToThePartnerKeepsTheTurn) {
    PlayDriver::Options options = LeavingTheBase();
    HoldKey(options, kAttackKey, kFloorKeys, 3);
    PlayDriver driver(std::move(options));
    ASSERT_TRUE(PlayIntoFirstDungeon(driver));
    TaPoint partnerCell{-1, -1};
    int hitPoints = -1;
    driver.OnGameThread([&](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        RemoveAllButTheParty(map);
        const TaPoint ahead = FaceFreeCellsEast(game, 4);
        if (ahead.x < 0 || map.GetParty().empty()) {
            return;
        }
        auto& partner = static_cast<CActor&>(*map.GetParty().front());
        map.PlaceObject(ahead.x, ahead.y, partner);
        partnerCell = ahead;
        hitPoints = partner.GetStatus().hitPoints;
    });
    ASSERT_GE(partnerCell.x, 0);
    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys - 10));
    int turnsBefore = -1;
    driver.OnGameThread(
        [&](CGameManager& game) { turnsBefore = game.GetDungeon()->GetTurnManager()->GetTurnCount(); });

    ASSERT_TRUE(driver.RunUntilFrame(kFloorKeys + 60));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "talk-to-partner.png"));
    driver.OnGameThread([&](CGameManager& game) {
        const CDungeon& dungeon = *game.GetDungeon();
        const auto& partner = static_cast<const CActor&>(*dungeon.GetMap()->GetParty().front());
        EXPECT_EQ(dungeon.GetTurnManager()->GetTurnCount(), turnsBefore) << "the turn is kept";
        EXPECT_EQ(dungeon.GetTurnManager()->GetPhase(), TurnManager::PlayerPhase);
        EXPECT_EQ(partner.GetCellPosition(), partnerCell);
        EXPECT_EQ(partner.GetStatus().hitPoints, hitPoints);
    });
}

// A sword worn and a food carried leave the base by its stairs and arrive on the first dungeon's new
// player; giving the run up there shows the result screen, ended with its key, and the route's death
// penalty leaves the player at the base with nothing.
TEST_F(LiveFloorTest, BelongingsLeaveTheBaseArriveInTheDungeonAndAreLostWithTheGivenUpRun) {
    RestingPlayer resting;  // made before the driver, it outlives the game
    PlayDriver driver(LeavingTheBase());
    ASSERT_TRUE(StandBesideBaseStairs(driver, kStairsFrom));
    IItemImpl* sword = nullptr;
    driver.OnGameThread([&sword](CGameManager& game) {
        CActor& player = PlayerOf(game);
        sword = player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Weapon, 1));
        player.AddItem(GetDungeonItemManager()->CreateItem(eItemCategory::Food, 0));
        player.EquipWeapon(sword, true);
    });
    ASSERT_NE(sword, nullptr);
    ASSERT_TRUE(ArriveInFirstDungeon(driver));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "arrived-with-belongings.png"));
    driver.OnGameThread([sword](CGameManager& game) {
        const CActor& player = PlayerOf(game);
        EXPECT_EQ(player.Weapon(), sword) << "the sword is worn on the dungeon's new player";
        EXPECT_TRUE(player.Inventory().HasItem(eItemCategory::Food, 0, false, -1));
        EXPECT_EQ(player.GetStatus().hitPoints, player.GetStatus().maxHitPoints);
    });

    driver.OnGameThread([&resting](CGameManager& game) {
        game.GetDungeon()->GetMenus()->RequestFlags(eGameFlags::GiveUp);
        resting.Hold(*game.GetVirtualKeys());
    });
    const auto pressEnd = [&driver, &resting] {
        driver.OnGameThread(
            [&resting](CGameManager& game) { resting.HoldOnly(*game.GetVirtualKeys(), kEndButton); });
        driver.RunUntilFrame(driver.FramesRun() + 2);
        driver.OnGameThread([&resting](CGameManager&) { resting.Release(); });
        driver.RunUntilFrame(driver.FramesRun() + 2);
    };
    ASSERT_TRUE(RunUntil(
        driver, [&](CGameManager& game) { return ResultScreenStep(game) == 1; }, 600));
    pressEnd();  // everything shown at once
    ASSERT_TRUE(driver.RunUntilFrame(driver.FramesRun() + 10));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "given-up-result.png"));
    pressEnd();  // the result ends
    ASSERT_TRUE(RunUntil(
        driver,
        [](CGameManager& game) {
            return PlaysFloorOf(game, 0) && game.GetDungeon()->GetMap()->GetPlayer() != nullptr;
        },
        900));
    EXPECT_TRUE(driver.SaveScreenshot(pictures_ / "home-with-nothing.png"));
    driver.OnGameThread([](CGameManager& game) {
        const CActor& player = PlayerOf(game);
        EXPECT_TRUE(player.Inventory().Items().empty()) << "the route's death penalty took everything";
        EXPECT_EQ(player.Weapon(), nullptr);
        EXPECT_EQ(game.GetProgress().head.money, 0u) << "the money carried goes with a given-up run";
    });
}

}  // namespace

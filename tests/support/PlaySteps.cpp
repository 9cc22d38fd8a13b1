/*
 * Advances a running game from the test's thread and changes its state on the game's own. The
 * functions that take a PlayDriver run frames and hand calls to OnGameThread; those that take the
 * game manager or the map work directly on live state, so they belong inside such a call. RunUntil
 * is the loop beneath the rest: RequestUntil adds a repeated request to it, and the ways into a
 * dungeon combine both. The key helpers only fill Options, which PlayDriver takes by value, so
 * they must run before the driver is made.
 */
#include "support/PlaySteps.h"

#include <cstdlib>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "app/GameManager.h"
#include "dungeon/Dungeon.h"
#include "dungeon/DungeonMenus.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/FloorItem.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/Room.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/ItemEnums.h"
#include "support/PlayDriver.h"
#include "ui/flow/ResultSummaryMenu.h"

// Appends a press and its release as two events: from 100 for 40 frames gives down at 100 and up
// at 140. Nothing is sorted here, so the list keeps the order of the calls.
void HoldKey(PlayDriver::Options& options, int key, std::uint32_t from, std::uint32_t frames) {
    options.keys.push_back({from, key, true});
    options.keys.push_back({from + frames, key, false});
}

void WalkRightAndLeft(PlayDriver::Options& options, std::uint32_t until) {
    for (std::uint32_t frame = 100; frame < until; frame += 80) {
        // The integer division picks the side: frame 100 gives 1, odd, so the walk begins to the
        // left; 180 gives 2, right; 260 gives 3, left again. A step begun just before `until`
        // still gets its 40 frames.
        HoldKey(options, (frame / 80) % 2 == 0 ? kRightKey : kLeftKey, frame, 40);
    }
}

// Checks only after each ten frames, so a state that comes and goes in between is missed, and the
// last step may pass the limit: with 15 frames the checks fall after 10 and 20. With 0 frames it
// returns false without checking.
bool RunUntil(PlayDriver& driver, const std::function<bool(CGameManager&)>& check, std::uint32_t frames) {
    const std::uint32_t until = driver.FramesRun() + frames;
    while (driver.FramesRun() < until) {
        if (!driver.RunUntilFrame(driver.FramesRun() + 10)) {
            return false;
        }
        bool held = false;
        // The null test comes first, so a check may use GetDungeon() without testing it.
        // OnGameThread waits for the call, so `held` is set when it returns.
        driver.OnGameThread([&](CGameManager& game) { held = game.GetDungeon() != nullptr && check(game); });
        if (held) {
            return true;
        }
    }
    return false;
}

// The index is captured by value because the returned function outlives this call. It needs an
// existing visit.
std::function<bool(CGameManager&)> PlaysFloorOf(int dungeonIndex) {
    return [dungeonIndex](CGameManager& game) {
        const CDungeon& dungeon = *game.GetDungeon();
        return dungeon.GetRecord().dungeon_index == dungeonIndex &&
               dungeon.GetPhase() == CDungeon::kFloorPlay;
    };
}

void EmptyTheParty(CGameManager& game) {
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    // A copy, since the party's own list is emptied before the partners are taken off the map one
    // by one.
    const std::vector<IGameObj*> party = map.GetParty();
    map.MutableParty().clear();
    for (IGameObj* partner : party) {
        map.RemoveObject(*partner);
    }
    game.GetProgress().partyTypes.clear();
}

namespace {

// The base must be playing before anything is changed, since party, leader and destination are set
// on its running visit. Booting into the base and the way into the dungeon have 600 frames each. A
// negative leader keeps the present character; 0 already selects one.
bool SetOutFromBase(PlayDriver& driver, int dungeonIndex, int leader, bool alone) {
    constexpr int kBase = 0;
    if (!driver.Boot() || !RunUntil(driver, PlaysFloorOf(kBase), 600)) {
        return false;
    }
    driver.OnGameThread([dungeonIndex, leader, alone](CGameManager& game) {
        if (alone) {
            EmptyTheParty(game);
        }
        if (leader >= 0) {
            game.GetProgress().SelectPlayerRecord(static_cast<std::int16_t>(leader));
        }
        // The request is a bare flag that names no dungeon, so the destination has to be written
        // before it is made.
        game.GetProgress().head.dungeon_index = dungeonIndex;
    });
    return RequestUntil(driver, eGameFlags::NextDungeon, PlaysFloorOf(dungeonIndex), 600);
}

}  // namespace

// Needs an existing visit, as the first attempt runs without RunUntil's null test. That attempt
// comes at once because RunUntil would play ten frames before its first check. Nothing is
// requested when `arrived` already holds.
bool RequestUntil(PlayDriver& driver, std::uint32_t request, const std::function<bool(CGameManager&)>& arrived,
                  std::uint32_t frames) {
    // A floor's play begins by clearing the requests: one made as a floor begins is lost, and is
    // made again once the floor plays without it.
    const auto requestUntilArrived = [request, &arrived](CGameManager& game) {
        if (arrived(game)) {
            return true;
        }
        CDungeon& dungeon = *game.GetDungeon();
        if (dungeon.GetPhase() == CDungeon::kFloorPlay && (dungeon.GetGameFlags() & request) == 0) {
            dungeon.GetMenus()->RequestFlags(request);
        }
        return false;
    };
    bool done = false;
    driver.OnGameThread([&](CGameManager& game) { done = requestUntilArrived(game); });
    return done || RunUntil(driver, requestUntilArrived, frames);
}

// Stops on the exact index only: going from 1 to 3, the request is made on 1, made again on 2 and
// ends on 3. A floor already below the wanted one never matches, and the frames run out.
bool PlayDownToFloor(PlayDriver& driver, int floorIndex, std::uint32_t frames) {
    return RequestUntil(
        driver, eGameFlags::NextFloor,
        [floorIndex](CGameManager& game) {
            const CDungeon& dungeon = *game.GetDungeon();
            return dungeon.GetRecord().floor_index == floorIndex && dungeon.GetPhase() == CDungeon::kFloorPlay;
        },
        frames);
}

bool EnterDungeon(PlayDriver& driver, int dungeonIndex, int leader) {
    return SetOutFromBase(driver, dungeonIndex, leader, false);
}

bool EnterDungeonWithoutPartners(PlayDriver& driver, int dungeonIndex, int leader) {
    return SetOutFromBase(driver, dungeonIndex, leader, true);
}

bool EnterFirstDungeon(PlayDriver& driver, int leader) {
    // Index 2 is the dungeon the header calls dungeon 1; index 0 is the base.
    constexpr int kFirstDungeon = 2;
    return EnterDungeon(driver, kFirstDungeon, leader);
}

// With `from` at 200, right is held from 200 to 210 and the attack key goes down at 240, 280 and
// 320, for 3 frames each.
void AddStairsTourKeys(PlayDriver::Options& options, std::uint32_t from) {
    HoldKey(options, kRightKey, from, 10);
    HoldKey(options, kAttackKey, from + kStairsTourChoose, 3);
    HoldKey(options, kAttackKey, from + kStairsTourDecide, 3);
    HoldKey(options, kAttackKey, from + kStairsTourAnswer, 3);
}

// `from` must be greater than 20, as the subtraction is unsigned. With `from` at 700 the player is
// placed at the end of frame 680; a base found playing only at 680 or later is too late and gives
// false.
bool StandBesideBaseStairs(PlayDriver& driver, std::uint32_t from) {
    constexpr int kBase = 0;
    static constexpr TaPoint kBesideStairs{25, 16};
    constexpr int kEast = 2;
    if (!driver.Boot() || !RunUntil(driver, PlaysFloorOf(kBase), 600) || driver.FramesRun() >= from - 20 ||
        !driver.RunUntilFrame(from - 20)) {
        return false;
    }
    driver.OnGameThread([](CGameManager& game) {
        CDungeonMap& map = *game.GetDungeon()->GetMap();
        auto& player = *static_cast<CActor*>(map.GetPlayer());
        map.PlaceObject(kBesideStairs.x, kBesideStairs.y, player);
        player.GetStatus().facing = kEast;
    });
    return true;
}

// The keys must already be in the driver's options, added by AddStairsTourKeys with the same
// `from`. The 900 frames count from 20 before the step.
bool EnterFirstDungeonByStairs(PlayDriver& driver, std::uint32_t from) {
    constexpr int kFirstDungeon = 2;
    return StandBesideBaseStairs(driver, from) && RunUntil(driver, PlaysFloorOf(kFirstDungeon), 900);
}

// A null cell counts as not free, so a caller need not test the position first.
bool IsFreeFloor(const CDungeonMap& map, int x, int y) {
    const CCell* cell = map.GetCell(x, y);
    return cell != nullptr && cell->IsFloor() && cell->GetOccupant(eGameObjType::Actor) == nullptr &&
           cell->GetOccupant(eGameObjType::Item) == nullptr &&
           cell->GetOccupant(eGameObjType::Landform) == nullptr;
}

TaPoint FaceFreeCellsEast(CGameManager& game, int count) {
    constexpr int kEast = 2;
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    auto& player = *static_cast<CActor*>(map.GetPlayer());
    const int roomIndex = map.GetRoomIndex(player.GetCellPosition().x, player.GetCellPosition().y);
    if (roomIndex < 0) {
        return {-1, -1};
    }
    const auto freeRow = [&map, count](int x, int y) {
        // Tests count + 1 cells, the player's new one included. The player still stands on its old
        // cell during the search, so no row through that cell is taken.
        for (int i = 0; i <= count; ++i) {
            if (!IsFreeFloor(map, x + i, y)) {
                return false;
            }
        }
        return true;
    };
    const CRoom& room = map.GetRooms()[static_cast<std::size_t>(roomIndex)];
    for (int y = room.top; y <= room.bottom; ++y) {
        // Room bounds are inclusive: with left 3, right 6 and count 2, x runs over 3 and 4. When
        // no row fits, or the player is in no room, it is not moved.
        for (int x = room.left; x + count <= room.right; ++x) {
            if (freeRow(x, y)) {
                map.PlaceObject(x, y, player);
                player.GetStatus().facing = kEast;
                return {x + 1, y};
            }
        }
    }
    return {-1, -1};
}

// Searches the largest room alone; when that has no free cell, smaller ones are not tried and the
// player stays put. Of equally large rooms the first wins.
bool StandInLargestRoom(CGameManager& game) {
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    const auto area = [](const CRoom& room) {
        return (room.right - room.left + 1) * (room.bottom - room.top + 1);
    };
    const CRoom* largest = nullptr;
    for (const CRoom& room : map.GetRooms()) {
        if (largest == nullptr || area(room) > area(*largest)) {
            largest = &room;
        }
    }
    if (largest == nullptr) {
        return false;
    }
    const int middleX = (largest->left + largest->right) / 2;
    const int middleY = (largest->top + largest->bottom) / 2;
    TaPoint best{-1, -1};
    for (int y = largest->top; y <= largest->bottom; ++y) {
        for (int x = largest->left; x <= largest->right; ++x) {
            const auto distance = [&](TaPoint cell) {
                return std::abs(cell.x - middleX) + std::abs(cell.y - middleY);
            };
            // Distance is steps across plus steps down from the middle. The strict comparison
            // keeps the first of equally near cells, the upper and then the left one.
            if (IsFreeFloor(map, x, y) && (best.x < 0 || distance({x, y}) < distance(best))) {
                best = {x, y};
            }
        }
    }
    if (best.x < 0) {
        return false;
    }
    map.PlaceObject(best.x, best.y, *map.GetPlayer());
    return true;
}

int ResultScreenStep(CGameManager& game) {
    const Menu* menu = game.GetDungeon()->GetMenus()->GetManager().GetMenu(CResultSummaryMenu::kType);
    // The cast of a null menu gives null, so a missing menu and an inactive one both end in -1.
    const auto* screen = dynamic_cast<const CResultSummaryMenu*>(menu);
    return screen != nullptr && screen->IsActive() ? screen->GetStep() : -1;
}

// Traps are gathered first and removed afterwards, so that nothing is removed while the object
// list is being walked.
void ClearFloorTraps(CGameManager& game) {
    std::vector<IItemImpl*> traps;
    for (IGameObj* object : game.GetDungeon()->GetObjects()->GetObjects(eGameObjType::Item)) {
        IItemImpl* content = static_cast<CItem*>(object)->Content();
        if (content != nullptr && content->Category() == eItemCategory::Trap) {
            traps.push_back(content);
        }
    }
    for (IItemImpl* trap : traps) {
        GetDungeonItemManager()->RemoveItem(trap, false);
    }
}

void RemoveAllButTheParty(CDungeonMap& map) {
    for (CActor* actor : GetActorWorld().GetActors()) {
        // Relies on the order of the enum: categories below NonPlayer stay, NonPlayer and those
        // above it go.
        if (actor->GetStatus().category >= eActorCategory::NonPlayer) {
            map.RemoveObject(*actor);
        }
    }
}

int CurrentMenuType(CGameManager& game) {
    const Menu* menu = game.GetDungeon()->GetMenus()->GetManager().GetCurrentMenu();
    return menu != nullptr ? menu->GetType() : -1;
}

// CurrentMenuType does not look at whether the menus are open, hence the test before it.
int OpenMenuType(CGameManager& game) {
    return game.GetDungeon()->GetMenus()->IsOpen() ? CurrentMenuType(game) : -1;
}

// Does not test the cell; the caller chooses one that can take the player.
void StandFacingNorth(CGameManager& game, int x, int y) {
    constexpr int kNorth = 0;
    CDungeonMap& map = *game.GetDungeon()->GetMap();
    auto& player = *static_cast<CActor*>(map.GetPlayer());
    map.PlaceObject(x, y, player);
    player.GetStatus().facing = kNorth;
}

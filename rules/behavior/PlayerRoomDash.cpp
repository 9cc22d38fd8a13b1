// The dash across a room toward what lies best in the chosen direction, and the dash state that
// carries it from turn to turn.

#include <cstdint>
#include <limits>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

using C = eConditionType;

// Starts a dash in a direction and continues it one step per decision. StartRoomDash picks a
// target cell in an open room through FindRoomDashTarget, or leaves the target null, and queues
// the first step. StateDash then asks RoomDashDirection for each further step toward that target,
// or follows the passage from the player's facing when there is none. Both share roomDashTarget_
// and dashStopNext_, and both move only through PushMove, whose failure ends the attempt.
eDirectionType::Value Direction(int d) {
    return static_cast<eDirectionType::Value>(((d % 8) + 8) % 8);
}

const CRoom* RoomOf(const CDungeonMap& map, const CCell* cell) {
    const int index = cell != nullptr ? cell->GetRoomIndex() : -1;
    // The index is checked against the room list as well as for being negative, so a cell outside
    // the listed rooms yields null.
    return index >= 0 && index < static_cast<int>(map.GetRooms().size()) ? &map.GetRooms()[index] : nullptr;
}

const IItemImpl* ContentOn(const CDungeonMap& map, const CCell* cell) {
    const IGameObj* item = cell != nullptr ? cell->GetOccupant(eGameObjType::Item) : nullptr;
    return item != nullptr && map.GetServices().items != nullptr ? map.GetServices().items->ContentOf(*item)
                                                                 : nullptr;
}

bool IsTrap(const CDungeonMap& map, const IItemImpl& content) {
    // Needs the item service to be present; callers get there only with content from ContentOn,
    // which is null without that service.
    return map.GetServices().items->CategoryOf(content) == eItemCategory::Trap;
}

// An item that is not a trap still hidden.
bool HoldsVisibleItem(const CDungeonMap& map, const CCell* cell) {
    const IItemImpl* content = ContentOn(map, cell);
    // An item without known content counts as no item here.
    return content != nullptr && !map.GetServices().items->IsHiddenTrap(*content);
}

// The score of a target seen from the player: (dx² + dy²)² / dot³, in 64 bits; none (the largest)
// behind or beside the direction.
std::uint64_t DashScore(TaPoint from, TaPoint to, int direction) {
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const std::int64_t dot = dx * DirectionDx(Direction(direction)) + dy * DirectionDy(Direction(direction));
    if (dot <= 0) {
        return std::numeric_limits<std::uint64_t>::max();
    }
    const std::uint64_t square = static_cast<std::uint64_t>(dx * dx + dy * dy);
    // For a unit step along x, a target 4 cells straight ahead scores 16 * 16 / 64 = 4, and one 4
    // ahead and 2 aside scores 20 * 20 / 64 = 6 after truncation. Distance counts once, while
    // straying from the direction costs steeply.
    return square * square / static_cast<std::uint64_t>(dot * dot * dot);
}

}  // namespace

bool CPlayerController::HoldsRevealedTrap(const CCell* cell) const {
    const CDungeonMap& map = *ActorImplOf(player_)->GetMap();
    const IItemImpl* content = ContentOn(map, cell);
    // Content being non-null already proves that the item service exists, so it can be used
    // directly after the first test.
    return content != nullptr && IsTrap(map, *content) && !map.GetServices().items->IsHiddenTrap(*content);
}

// The player must stand in a room, because its bounds are read without a check; StartRoomDash
// calls this only then. The player's own cell has a zero dot product and so is never chosen.
const CCell* CPlayerController::FindRoomDashTarget(int direction) const {
    const CDungeonMap& map = *ActorImplOf(player_)->GetMap();
    const TaPoint at = player_.GetCellPosition();
    const CRoom* room = RoomOf(map, map.GetCell(at.x, at.y));
    const CCell* best = nullptr;
    std::uint64_t bestScore = std::numeric_limits<std::uint64_t>::max();
    const auto consider = [&](const CCell* cell, bool opening) {
        std::uint64_t score = DashScore(at, {cell->GetX(), cell->GetY()}, direction);
        if (score == std::numeric_limits<std::uint64_t>::max()) {
            return;
        }
        // An opening costs double: one 3 cells straight ahead scores 6 and loses to an item 5
        // cells ahead, which scores 5.
        score = opening ? score * 2 : score;
        // The strict comparison keeps the first cell found on a tie, scanning rows from the top
        // and each row from the left.
        if (score < bestScore) {
            best = cell;
            bestScore = score;
        }
    };
    for (int y = room->top; y <= room->bottom; ++y) {
        for (int x = room->left; x <= room->right; ++x) {
            const CCell* cell = map.GetCell(x, y);
            if (cell == nullptr) {
                continue;
            }
            const IItemImpl* content = ContentOn(map, cell);
            // Ordinary items and warp traps can be targets; other kinds of trap cannot.
            const bool warpOrItem =
                content != nullptr &&
                (!IsTrap(map, *content) || map.GetServices().items->KindOf(*content) == eTrapType::Warp);
            if (warpOrItem) {
                consider(cell, false);
            }
            // An opening: a border cell with an open cell just outside the room.
            const int ox = x == room->left ? -1 : x == room->right ? 1 : 0;
            const int oy = y == room->top ? -1 : y == room->bottom ? 1 : 0;
            const CCell* outsideX = ox != 0 ? map.GetCell(x + ox, y) : nullptr;
            const CCell* outsideY = oy != 0 ? map.GetCell(x, y + oy) : nullptr;
            if ((outsideX != nullptr && outsideX->IsFloor()) ||
                (outsideY != nullptr && outsideY->IsFloor())) {
                consider(cell, true);
            }
        }
    }
    return best;
}

// Needs a target to be set. The direction is worked out afresh from the current position at every
// call, so a sidestep round an obstacle is corrected on the next one.
int CPlayerController::RoomDashDirection() const {
    const CDungeonMap& map = *ActorImplOf(player_)->GetMap();
    const TaPoint at = player_.GetCellPosition();
    const int direction = PointToDirection(roomDashTarget_->GetX() - at.x, roomDashTarget_->GetY() - at.y);
    if (direction < 0) {
        return -1;
    }
    // Tries the direct way first, then an eighth of a turn to either side, passing over cells that
    // cannot be entered or show a revealed trap.
    for (int turn : {0, -1, 1}) {
        const CCell* next = CellAt(direction + turn);
        if (CCell::CanEnterFrom(true, player_, map, next, at) && !HoldsRevealedTrap(next)) {
            return Direction(direction + turn);
        }
    }
    return -1;
}

bool CPlayerController::StartRoomDash(int direction) {
    CDungeonMap* map = ActorImplOf(player_)->GetMap();
    if (map == nullptr || player_.HasCondition(C::Confusion) || player_.HasCondition(C::Blind)) {
        return false;
    }
    // Clears what an earlier dash left behind before this one sets its own target and flags.
    dashCarriesOver_ = dashStopNext_ = 0;
    roomDashTarget_ = nullptr;
    const TaPoint at = player_.GetCellPosition();
    const CCell* here = map->GetCell(at.x, at.y);
    const CCell* first = CellAt(direction);
    const CRoom* room = RoomOf(*map, here);
    int step = direction;
    if (room == nullptr) {
        // From a corridor there is no target to seek; the flag is set if the very first step leads
        // into a room.
        dashStopNext_ = RoomOf(*map, first) != nullptr ? 1 : 0;
    } else if (room->kind != eRoomType::Maze && room->kind != eRoomType::WaterMaze && first != nullptr) {
        // The cells on both sides of the first step tell open floor from a one-wide passage. With
        // both closed, no target is sought and StateDash follows the passage instead.
        const CCell* left = first->GetNeighbour(Direction(direction - 2));
        const CCell* right = first->GetNeighbour(Direction(direction + 2));
        if ((left != nullptr && left->IsFloor()) || (right != nullptr && right->IsFloor())) {
            roomDashTarget_ = FindRoomDashTarget(direction);
            if (roomDashTarget_ != nullptr) {
                step = RoomDashDirection();
                // The target is dropped along with the failed start, so no later step steers
                // toward it.
                if (step < 0) {
                    roomDashTarget_ = nullptr;
                    return false;
                }
            } else {
                dashStopNext_ = 1;
            }
        }
    }
    if (HoldsVisibleItem(*map, CellAt(step))) {
        dashStopNext_ = 1;
    }
    if (!PushMove(step)) {
        return false;
    }
    directionLock_ = 1;
    dashCarriesOver_ = 1;
    // Without a target StateDash reads its direction from the facing, so the facing has to match
    // the step just queued.
    player_.GetStatus().facing = static_cast<std::uint8_t>(step);
    return true;
}

int CPlayerController::StateDash() {
    IPlayerMenus* menus = GetBehaviorServices().menus;
    if (player_.GetStatus().fullness == 0 || player_.HasCondition(C::Debility)) {
        StopDash();
        return Normal;
    }
    if (ButtonPressed(MenuButton) && menus != nullptr) {
        StopDash();
        menus->Open(0);
        return Menu;
    }
    // Releasing the button does not end the dash here; it only changes what IsDashing reports
    // while the step goes on.
    dashing_ = ButtonDown(Dash) ? 1 : 0;
    const CDungeonMap& map = *ActorImplOf(player_)->GetMap();
    int direction = player_.GetStatus().facing;
    if (roomDashTarget_ != nullptr) {
        direction = RoomDashDirection();
    } else {
        const auto open = [&](int d) {
            const CCell* cell = CellAt(d);
            return cell != nullptr && cell->IsFloor();
        };
        const TaPoint at = player_.GetCellPosition();
        const CCell* here = map.GetCell(at.x, at.y);
        const bool left = open(direction - 2);
        const bool right = open(direction + 2);
        if (open(direction)) {
            // An opening on either side, or a change between room and corridor ahead, ends the
            // dash even though the way is clear.
            if (left || right || (CellAt(direction)->GetRoomIndex() >= 0) != (here->GetRoomIndex() >= 0)) {
                direction = -1;
            }
        } else {
            // Blocked ahead, the dash follows a bend only if exactly one side is open: facing 0
            // with only the left open gives -2, wrapped to 6. A dead end or a fork gives -1.
            direction = left != right ? Direction(direction + (left ? -2 : 2)) : -1;
        }
    }
    if (direction < 0) {
        StopDash();
        return Normal;
    }
    const CCell* next = CellAt(direction);
    const IGameObj* feature = next != nullptr ? next->GetOccupant(eGameObjType::Landform) : nullptr;
    const bool swamp = feature != nullptr && map.GetServices().landforms != nullptr &&
                       map.GetServices().landforms->KindOf(*feature) == eLandformType::Poisonswamp;
    // Tested for both kinds of dash: RoomDashDirection avoids revealed traps but not swamps, and
    // following a passage checks for neither.
    if (HoldsRevealedTrap(next) || swamp) {
        StopDash();
        return Normal;
    }
    // An item ahead does not prevent this step; only the flag is raised before moving onto it.
    if (HoldsVisibleItem(map, next)) {
        dashStopNext_ = 1;
    }
    if (!PushMove(direction)) {
        StopDash();
        return Normal;
    }
    return Decided;
}

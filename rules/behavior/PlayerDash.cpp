// When the player's dash stops: hunger, something ahead, and the shape of the ways around it.

#include <array>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/ActorEnums.h"

namespace {

// Judges from the map whether a running dash ends before another step. MustStopDash looks first at
// the player's own condition, then at the cell underfoot and the three cells ahead, and last at
// the shape of the surroundings, read differently depending on whether the previous cell lay in a
// room. Nothing here changes state, so the answer relies on the player's facing and previous
// position being current.
bool IsOpen(const CCell* cell) {
    return cell != nullptr && cell->IsFloor();
}

bool InRoom(const CCell* cell) {
    return cell != nullptr && cell->GetRoomIndex() >= 0;
}

bool HoldsVisibleThing(const CDungeonMap& map, const CCell* cell) {
    if (cell == nullptr) {
        return false;
    }
    if (cell->GetOccupant(eGameObjType::Landform) != nullptr) {
        return true;
    }
    const IGameObj* item = cell->GetOccupant(eGameObjType::Item);
    if (item == nullptr) {
        return false;
    }
    const MapServices& services = map.GetServices();
    const IItemImpl* content = services.items != nullptr ? services.items->ContentOf(*item) : nullptr;
    // An item whose content cannot be looked up counts as visible and stops the dash. A hidden
    // trap does not, since stopping would give it away.
    return content == nullptr || !services.items->IsHiddenTrap(*content);
}

bool TouchesEntrance(const CCell& cell) {
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* next = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
        if (next != nullptr && next->GetKind() == eCellType::Entrance) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool IsCorridorJunction(const CCell& cell) {
    std::array<bool, 8> open{};
    int orthogonal = 0;
    int diagonal = 0;
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        open[static_cast<std::size_t>(d)] = IsOpen(cell.GetNeighbour(static_cast<eDirectionType::Value>(d)));
        if (open[static_cast<std::size_t>(d)]) {
            ++(d % 2 == 0 ? orthogonal : diagonal);
        }
    }
    // A straight corridor has two open sides and fails this test; a T-crossing with closed corners
    // has three and passes.
    if (orthogonal >= 3 && diagonal <= 2) {
        // Closed on exactly one whole side (its corner, middle and corner): a room's or a wide
        // corridor's edge, no branch.
        for (int side = 0; side < 8; side += 2) {
            const int closed = 8 - orthogonal - diagonal;
            const auto at = [&](int d) { return open[static_cast<std::size_t>((d + 8) % 8)]; };
            // Three open sides and two open corners leave 8 - 3 - 2 = 3 closed cells, which must
            // all lie along one side to make a plain edge.
            if (closed == 3 && !at(side - 1) && !at(side) && !at(side + 1)) {
                return false;
            }
        }
        return true;
    }
    // Only four open sides with exactly three open corners pass here, so one blocked corner counts
    // as a junction while fully open ground does not.
    return orthogonal >= 4 && diagonal <= 3;
}

bool CPlayerController::MustStopDash() const {
    const ActorStatus& status = player_.GetStatus();
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    if (map == nullptr || status.fullness == 0 || player_.HasCondition(eConditionType::Debility)) {
        return true;
    }
    const TaPoint at = player_.GetCellPosition();
    const CCell* here = map->GetCell(at.x, at.y);
    if (here == nullptr || HoldsVisibleThing(*map, here)) {
        return true;
    }
    // Looks straight ahead and at both forward diagonals; adding 8 keeps facing 0 with turn -1 at
    // 7 instead of below zero.
    for (int turn = -1; turn <= 1; ++turn) {
        const CCell* ahead =
            here->GetNeighbour(static_cast<eDirectionType::Value>((status.facing + turn + 8) % 8));
        const IGameObj* other = ahead != nullptr ? ahead->GetOccupant(eGameObjType::Actor) : nullptr;
        if ((other != nullptr && other != &player_) || HoldsVisibleThing(*map, ahead)) {
            return true;
        }
    }
    const TaPoint previous = player_.GetPreviousCellPosition();
    const CCell* before = map->GetCell(previous.x, previous.y);
    // Coming from outside a room, or from no known cell, the dash ends at a room, an entrance or a
    // branch.
    if (!InRoom(before)) {
        return InRoom(here) || here->GetKind() == eCellType::Entrance || IsCorridorJunction(*here);
    }
    // Within a room only branches and cells beside an entrance end it; stepping out into a
    // corridor does not.
    return InRoom(here) && (IsCorridorJunction(*here) || TouchesEntrance(*here));
}

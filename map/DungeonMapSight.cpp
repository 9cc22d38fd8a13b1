// Sight and range on the floor. There is no line of sight: inside a room the player sees the whole
// room and its border, in corridors and Maze rooms only the eight cells around.
#include <algorithm>
#include <bit>

#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"

// The pointer leads into rooms_, so it holds only as long as that list is not changed. Null stands
// for a cell where the view is limited to the neighbours.
const CRoom* CDungeonMap::SightRoomAt(TaPoint cell) const {
    const int index = SightRoomIndexAt(cell);
    return index >= 0 ? &rooms_[index] : nullptr;
}

const CRoom* CDungeonMap::PlayerRoom() const {
    return player_ != nullptr ? SightRoomAt(player_->GetCellPosition()) : nullptr;
}

// The comparisons are strict, so rectangles that merely touch count as on screen: with a view
// ending at 800, bounds starting at 800 are kept. Without a camera nothing is off screen.
bool CDungeonMap::IsOffScreen(const IGameObj& object, const std::array<float, 2>& pixel) const {
    if (services_.camera == nullptr) {
        return false;
    }
    const ObjRect bounds = object.GetBounds(pixel.data());
    const ObjRect view = services_.camera->GetViewRect();
    return view.left > bounds.right || bounds.left > view.right || view.top > bounds.bottom ||
           bounds.top > view.bottom;
}

// Judges the object as if it stood on the given cell, which need not be its own, using the same
// pixel rule as PlaceObject. The screen test comes first, and without dimness_ it alone decides.
bool CDungeonMap::IsVisible(const IGameObj& object, TaPoint cell) const {
    const std::array<float, 2>& offset = object.GetDrawOffset();
    const std::array<float, 2> pixel{static_cast<float>(cell.x * 100) + offset[0],
                                     static_cast<float>(cell.y * 100) + offset[1]};
    if (IsOffScreen(object, pixel)) {
        return false;
    }
    if (!dimness_) {
        return true;
    }
    if (const CRoom* room = PlayerRoom()) {
        return room->Contains(cell.x, cell.y, 1);
    }
    return player_ != nullptr && IsAdjacent(cell, player_->GetCellPosition());
}

// Applies the sight rule alone: neither the camera nor dimness_ counts, so an object beyond the
// screen's edge can still be visible to the player.
bool CDungeonMap::IsVisibleToPlayer(const IGameObj& object) const {
    const TaPoint cell = object.GetCellPosition();
    if (const CRoom* room = PlayerRoom()) {
        return room->Contains(cell.x, cell.y, 1);
    }
    return player_ != nullptr && IsAdjacent(cell, player_->GetCellPosition());
}

bool CDungeonMap::IsNear(TaPoint a, TaPoint b, int range) const {
    // One question: no room's answer is kept, each is asked as it comes.
    return IsNear(NearOrigin{a, std::max(range, 1), SightRoomAt(a)}, b);
}

// Prepares one origin for many questions by noting in a bit mask which rooms reach it. The answers
// are a snapshot, so the origin must be made anew when its cell or the rooms change.
NearOrigin CDungeonMap::NearOriginAt(TaPoint a, int range) const {
    NearOrigin origin{a, std::max(range, 1), SightRoomAt(a)};
    const std::size_t kept = std::min(rooms_.size(), NearOrigin::kKeptRoomsAtMost);
    for (std::size_t index = 0; index < kept; ++index) {
        if (RoomReaches(origin, index)) {
            // The one is 64 bits wide because an ordinary int could not be shifted far enough for
            // the higher room indices.
            origin.reachingRooms |= std::uint64_t{1} << index;
        }
    }
    // RoomHoldsBoth begins its second loop at this count, so rooms beyond the mask are neither
    // skipped nor asked twice.
    origin.keptRooms = kept;
    return origin;
}

// Maze rooms reach nothing, since one does not see across them. An origin inside a sight room
// reaches by overlap of the two rooms, any other by its own cell.
bool CDungeonMap::RoomReaches(const NearOrigin& origin, std::size_t index) const {
    const CRoom& room = rooms_[index];
    if (room.kind == eRoomType::Maze) {
        return false;
    }
    return origin.room != nullptr ? origin.room->Overlaps(room, origin.range)
                                  : room.Contains(origin.cell.x, origin.cell.y, origin.range);
}

// For an origin in a sight room, that room widened by the range settles the answer. Otherwise the
// plain distance is tried first, as it is cheaper than going through the rooms.
bool CDungeonMap::IsNearOutsideRooms(const NearOrigin& origin, TaPoint b) const {
    if (origin.room != nullptr) {
        return origin.room->Contains(b.x, b.y, origin.range);
    }
    return GetDistance(origin.cell, b) <= origin.range || RoomHoldsBoth(origin, b);
}

bool CDungeonMap::RoomHoldsBoth(const NearOrigin& origin, TaPoint b) const {
    // Clearing the lowest set bit each time visits just the rooms that reach. A mask of binary
    // 10100 gives room 2, becomes 10000, gives room 4 and then ends the loop.
    for (std::uint64_t kept = origin.reachingRooms; kept != 0; kept &= kept - 1) {
        if (rooms_[static_cast<std::size_t>(std::countr_zero(kept))].Contains(b.x, b.y, origin.range)) {
            return true;
        }
    }
    for (std::size_t index = origin.keptRooms; index < rooms_.size(); ++index) {
        if (RoomReaches(origin, index) && rooms_[index].Contains(b.x, b.y, origin.range)) {
            return true;
        }
    }
    return false;
}

// Without a previous cell the surroundings are marked in any case, as on arrival. With one, a step
// inside a room already seen skips the marking. While the player has Amnesia nothing is marked and
// the minimap is not refreshed.
void CDungeonMap::MarkSeen(TaPoint at, std::optional<TaPoint> previous) {
    CCell* cell = GetCell(at.x, at.y);
    if (cell == nullptr ||
        (player_ != nullptr && services_.actors->HasCondition(*player_, eConditionType::Amnesia))) {
        return;
    }
    if (const CRoom* room = SightRoomAt(at)) {
        if (previous) {
            const CCell* before = GetCell(previous->x, previous->y);
            if (before == nullptr || (before->IsSeen() && before->GetRoomIndex() == cell->GetRoomIndex())) {
                // Walking inside a room already seen: a room in view keeps the minimap still.
                FollowOnMiniMap(true);
                return;
            }
        }
        MarkRoomSeen(*room);
    } else {
        MarkNeighboursSeen(*cell);
    }
    FollowOnMiniMap(false);
}

void CDungeonMap::MarkRoomSeen(const CRoom& room) {
    // The border is included so that doorways show with the room. It may lie beyond the map's
    // edge, hence the null test.
    for (int y = room.top - 1; y <= room.bottom + 1; ++y) {
        for (int x = room.left - 1; x <= room.right + 1; ++x) {
            CCell* seen = GetCell(x, y);
            if (seen != nullptr && seen->IsFloor()) {
                MarkCellSeen(*seen);
            }
        }
    }
}

void CDungeonMap::MarkNeighboursSeen(CCell& cell) {
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        CCell* neighbour = cell.GetNeighbour(static_cast<eDirectionType::Value>(d));
        if (neighbour != nullptr && neighbour->IsFloor()) {
            MarkCellSeen(*neighbour);
        }
    }
    // The cell itself is marked without the floor test its neighbours must pass.
    MarkCellSeen(cell);
}

// Notes the cell on the minimap without refreshing it; MarkSeen does that once after the whole
// batch.
void CDungeonMap::MarkCellSeen(CCell& cell) {
    cell.SetSeen(true);
    if (minimap_ != nullptr) {
        minimap_->NoteSeen(cell.GetX(), cell.GetY());
    }
}

// Sets the flags directly, walls included, and lets the minimap rescan once instead of noting cell
// after cell. The rescan also serves when cells are made unseen.
void CDungeonMap::SetAllSeen(bool seen) {
    for (CCell& cell : cells_.Cells()) {
        cell.SetSeen(seen);
    }
    if (minimap_ != nullptr) {
        minimap_->RescanSeen();
    }
    FollowOnMiniMap(false);
}

void CDungeonMap::FollowOnMiniMap(bool keepIfVisible) {
    if (minimap_ != nullptr) {
        minimap_->Refresh(keepIfVisible);
    }
}

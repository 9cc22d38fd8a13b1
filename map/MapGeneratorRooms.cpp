// Rooms, entrances and corridors of the map generators.
#include <algorithm>
#include <cstdlib>

#include "map/MapGenerator.h"

namespace {

// Width or height of a room placed over a span with a margin on both ends.
int RoomSideLength(int span, int minimum, int maximum, int margin,
                   Talos::Random::ITalosRandomGenerator& random) {
    // With span 20, margin 2, minimum 5 and maximum 10, the length is drawn between 5 and 10. With
    // span 9 only 5 cells are available, so a minimum of 6 and a maximum of 8 both shrink to 5 and
    // nothing is drawn. The span must exceed both margins together, or the result is 0 or less.
    const int available = span - 2 * margin;
    int low = std::min(available, minimum);
    if (low <= margin) {
        low = margin;
    }
    const int high = std::min(available, maximum);
    return high > low ? random.NextInt(low, high) : high;
}

bool IsColumnSide(int side) {
    return side == SideLeft || side == SideRight;
}

}  // namespace

// Corridors start one cell beyond the door because the dig methods overwrite both of their end
// cells, and the Entrance has to survive.
TaPoint OutsidePoint(TaPoint entrance, int side) {
    switch (side) {
        case SideLeft:
            return {entrance.x - 1, entrance.y};
        case SideTop:
            return {entrance.x, entrance.y - 1};
        case SideRight:
            return {entrance.x + 1, entrance.y};
        default:
            return {entrance.x, entrance.y + 1};
    }
}

// The returned index is the position in rooms_ and is also written into each cell, so rooms must
// not be reordered or erased afterwards.
int IMapGenerator::AddRoom(const GenArea& area) {
    const int index = static_cast<int>(rooms_.size());
    GenRoom& room = rooms_.emplace_back();
    room.left = area.left;
    room.top = area.top;
    room.right = area.right;
    room.bottom = area.bottom;
    // The door ranges leave out the corners: an area from 10 to 14 allows doors from 11 to 13.
    room.sides[SideLeft] = room.sides[SideRight] = {area.top + 1, area.bottom - 1};
    room.sides[SideTop] = room.sides[SideBottom] = {area.left + 1, area.right - 1};
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left; x <= area.right; ++x) {
            SetKind(x, y, eCellType::Floor);
            SetRoomIndex(x, y, index);
        }
    }
    return index;
}

int IMapGenerator::PlaceRoom(const GenArea& area, GenSize minimum, GenSize maximum, bool expand, int margin) {
    const int width =
        RoomSideLength(area.right - area.left + 1, minimum.width, maximum.width, margin, Random());
    const int height =
        RoomSideLength(area.bottom - area.top + 1, minimum.height, maximum.height, margin, Random());
    // The upper bounds put the far edge exactly on the margin: with area.right 30, margin 2 and
    // width 8, x 21 ends the room at 28.
    const int x = NextInt(area.left + margin, area.right - margin + 1 - width);
    const int y = NextInt(area.top + margin, area.bottom - margin + 1 - height);
    const int room = AddRoom({x, y, x + width - 1, y + height - 1});
    // A side grows only if a free line lies between it and the margin, so the added line stays
    // inside the area. Left and right go first; the top and bottom lines then span the widened
    // room when they write its index.
    if (expand) {
        if (x > area.left + margin) {
            ExpandRoomSide(room, SideLeft);
        }
        if (x + width - 1 < area.right - margin) {
            ExpandRoomSide(room, SideRight);
        }
        if (y > area.top + margin) {
            ExpandRoomSide(room, SideTop);
        }
        if (y + height - 1 < area.bottom - margin) {
            ExpandRoomSide(room, SideBottom);
        }
    }
    return room;
}

// Adds one line to a side and turns a random stretch of it into floor, which gives the room an
// uneven outline.
void IMapGenerator::ExpandRoomSide(int index, int side) {
    GenRoom& room = Room(index);
    const GenSideRange range = room.sides[side];
    // The range lacks both corners, so n is the full side: 11 to 13 gives 5. Sides of three cells
    // or fewer stay as they are.
    const int n = range.high - range.low + 3;
    if (n <= 3) {
        return;
    }
    const int length = NextInt(std::max(3, n - 4), n);
    int line = 0;
    switch (side) {
        case SideLeft:
            line = --room.left;
            break;
        case SideTop:
            line = --room.top;
            break;
        case SideRight:
            line = ++room.right;
            break;
        default:
            line = ++room.bottom;
            break;
    }
    // The stretch may touch either corner but not pass it: with range 11 to 13 and length 3, the
    // last start is 12 and the stretch ends at 14.
    const int start = NextInt(range.low - 1, range.high - length + 2);
    const bool column = IsColumnSide(side);
    for (int i = start; i < start + length; ++i) {
        column ? SetKind(line, i, eCellType::Floor) : SetKind(i, line, eCellType::Floor);
    }
    // Doors may now open only onto the dug stretch; elsewhere on this line they would face undug
    // cells.
    room.sides[side] = {start, start + length - 1};
    const int first = column ? room.top : room.left;
    const int last = column ? room.bottom : room.right;
    // The whole line gets the room index, including cells that stay undug, so the index covers the
    // full bounding box.
    for (int i = first; i <= last; ++i) {
        column ? SetRoomIndex(line, i, index) : SetRoomIndex(i, line, index);
    }
    room.rectangular = false;
}

// Places a door on the line just outside the room, or reuses one near the drawn spot. Callers must
// go by the returned point, since a reused door can lie up to three cells from the draw.
TaPoint IMapGenerator::MakeDoor(int index, int side) {
    GenRoom& room = Room(index);
    const bool column = IsColumnSide(side);
    const int fixed = side == SideLeft    ? room.left - 1
                      : side == SideTop   ? room.top - 1
                      : side == SideRight ? room.right + 1
                                          : room.bottom + 1;
    const int other = NextInt(room.sides[side].low, room.sides[side].high);
    for (const TaPoint& entrance : room.entrances) {
        const int entranceFixed = column ? entrance.x : entrance.y;
        const int entranceOther = column ? entrance.y : entrance.x;
        // With a door at 12 on this line, a draw of 15 returns that door, while 16 makes a second
        // one.
        if (entranceFixed == fixed && std::abs(entranceOther - other) <= 3) {
            return entrance;
        }
    }
    const TaPoint point = column ? TaPoint{fixed, other} : TaPoint{other, fixed};
    SetKind(point.x, point.y, eCellType::Entrance);
    room.entrances.push_back(point);
    return point;
}

// Takes the ends in either order, digs both of them and replaces whatever kind the cells had.
void IMapGenerator::DigVertical(int x, int y1, int y2) {
    for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
        SetKind(x, y, eCellType::Corridor);
    }
}

void IMapGenerator::DigHorizontal(int y, int x1, int x2) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
        SetKind(x, y, eCellType::Corridor);
    }
}

// Digs as well as tests: true means the corridor is finished. Equal points give a single corridor
// cell.
bool IMapGenerator::DigStraight(TaPoint p, TaPoint q) {
    if (p.x == q.x) {
        DigVertical(p.x, p.y, q.y);
        return true;
    }
    if (p.y == q.y) {
        DigHorizontal(p.y, p.x, q.x);
        return true;
    }
    return false;
}

void IMapGenerator::DigBentCorridor(TaPoint p, TaPoint q, bool vertical) {
    // The flag is tested first, so DigStraight digs nothing when corridors are off. The doors
    // exist by then and stay.
    if ((flags_ & GenNoCorridors) != 0 || DigStraight(p, q)) {
        return;
    }
    // From (5, 10) to (9, 20) with g drawn as 14, column 5 is dug down to row 14, column 9 from
    // there to row 20, and row 14 joins the two.
    if (vertical) {
        const int g = NextInt(p.y, q.y);
        DigVertical(p.x, p.y, g);
        DigVertical(q.x, g, q.y);
        DigHorizontal(g, q.x, p.x);
    } else {
        const int e = NextInt(p.x, q.x);
        DigHorizontal(p.y, p.x, e);
        DigHorizontal(q.y, e, q.x);
        DigVertical(e, p.y, q.y);
    }
}

void IMapGenerator::DigEdgeCorridor(TaPoint p, TaPoint q, const GenArea& area, bool vertical) {
    if ((flags_ & GenNoCorridors) != 0 || DigStraight(p, q)) {
        return;
    }
    // The crossing line is not drawn but lies on the area's edge in the direction of q. With p in
    // row 10, q in row 20 and area.bottom 15, both columns run to row 15 and meet there.
    if (vertical) {
        const int g = p.y < q.y ? area.bottom : area.top;
        DigVertical(p.x, p.y, g);
        DigVertical(q.x, q.y, g);
        DigHorizontal(g, p.x, q.x);
    } else {
        const int e = p.x < q.x ? area.right : area.left;
        DigHorizontal(p.y, p.x, e);
        DigHorizontal(q.y, q.x, e);
        DigVertical(e, p.y, q.y);
    }
}

// Picks the sides by comparing top or left edges, so the caller may pass the rooms in either
// order; the returned points keep the order a, b.
std::pair<TaPoint, TaPoint> IMapGenerator::MakeFacingDoors(int a, int b, bool vertical) {
    int sideA = 0;
    int sideB = 0;
    if (vertical) {
        const bool aAbove = Room(a).top < Room(b).top;
        sideA = aAbove ? SideBottom : SideTop;
        sideB = aAbove ? SideTop : SideBottom;
    } else {
        const bool aLeft = Room(a).left < Room(b).left;
        sideA = aLeft ? SideRight : SideLeft;
        sideB = aLeft ? SideLeft : SideRight;
    }
    const TaPoint doorA = MakeDoor(a, sideA);
    const TaPoint doorB = MakeDoor(b, sideB);
    return {OutsidePoint(doorA, sideA), OutsidePoint(doorB, sideB)};
}

void IMapGenerator::ConnectRooms(int a, int b, bool vertical) {
    const auto [outsideA, outsideB] = MakeFacingDoors(a, b, vertical);
    DigBentCorridor(outsideA, outsideB, vertical);
}

void IMapGenerator::ConnectRoomsOnEdge(int a, int b, const GenArea& area, bool vertical) {
    const auto [outsideA, outsideB] = MakeFacingDoors(a, b, vertical);
    DigEdgeCorridor(outsideA, outsideB, area, vertical);
}

/*
 * Lays out four rooms around the middle of the grid and digs the corridors between them.
 * PlaceRooms has to come first, since it fills the place-to-room indices that every later step
 * reads. One percent roll then picks the ring or the centre crossing, and both walk the same four
 * pairs and dig the same kind of outer corridor. The steps share one random sequence, so changing
 * the order of draws changes the floor that comes out.
 */
#include "map/FourRooms.h"

#include <algorithm>

namespace {

// The arms of a corner corridor reach this many cells from the corner.
constexpr int kArm = 3;

}  // namespace

bool FourRooms::Generate(const GeneratorDesc& desc) {
    const GenFourRoomsBlock& block = desc.fourRooms;
    PlaceRooms(DrawSpecialRooms(4));
    if (RollPercent(block.centerConnectRatio)) {
        JoinThroughCentre();
    } else {
        JoinAsRing();
    }
    RunRoomMazeStep(block.roomMazeCount, block.roomMazeRatio);
    return true;
}

void FourRooms::PlaceRooms(GenSpecialRooms special) {
    // The layout is a centred square cut into thirds. A 60 x 60 grid gives t1 = 20, t2 = 40 and e
    // = 20, so the top area spans columns 20 to 40 and rows 1 to 23, and its room sizes run from
    // 11 x 16 to 14 x 19.
    const int s = std::min(width_, height_);
    const int offX = (width_ - s) / 2;
    const int offY = (height_ - s) / 2;
    const int t1 = s / 3;
    const int t2 = (2 * s) / 3;
    const int e = t2 - t1;
    const GenSize wideMinimum{e - 9, t1 - 4};
    const GenSize wideMaximum{e - 6, t1 - 1};
    const GenSize tallMinimum{t1 - 4, e - 9};
    const GenSize tallMaximum{t1 - 1, e - 6};
    struct Placement {
        Place place;
        GenArea area;
        GenSize minimum;
        GenSize maximum;
    };
    const Placement placements[] = {
        {Top, {offX + t1, offY + 1, offX + t2, offY + t1 + 3}, wideMinimum, wideMaximum},
        {Bottom, {offX + t1, offY + t2 - 3, offX + t2, offY + s - 1}, wideMinimum, wideMaximum},
        {Left, {offX + 1, offY + t1, offX + t1 + 3, offY + t2}, tallMinimum, tallMaximum},
        {Right, {offX + t2 - 3, offY + t1, offX + s - 1, offY + t2}, tallMinimum, tallMaximum},
    };
    for (const Placement& p : placements) {
        // The flag is false for the shop's place alone; a negative shop number matches no place,
        // so then it is true for all four.
        placed_[p.place] = PlaceRoom(p.area, p.minimum, p.maximum, p.place != special.shop, kRoomMargin);
    }
    // A negative number means the floor has no such room. The types can be set only now, because
    // the rooms did not exist before the loop.
    if (special.monsterHouse >= 0) {
        RoomAt(static_cast<Place>(special.monsterHouse)).type = eRoomType::MonsterHouse;
    }
    if (special.shop >= 0) {
        RoomAt(static_cast<Place>(special.shop)).type = eRoomType::Shop;
    }
}

TaPoint FourRooms::DrawEntrance(Place place, int side, bool high) {
    const GenSideRange range = RoomAt(place).sides[side];
    // The middle cell is left out of both halves, which keeps a side's two entrances apart. For a
    // range of 4 to 10 the middle is 7, the low draw gets the bounds 4 and 6 and the high draw 8
    // and 10. The range must span at least three cells, or a pair of bounds comes out reversed.
    const int mid = (range.low + range.high) / 2;
    const int along = high ? NextInt(mid + 1, range.high) : NextInt(range.low, mid - 1);
    return AddEntrance(placed_[place], EntrancePoint(RoomAt(place), side, along));
}

void FourRooms::JoinAsRing() {
    for (const Pair& pair : kPairs) {
        const TaPoint xLow = DrawEntrance(pair.x, XSide(pair), false);
        const TaPoint xHigh = DrawEntrance(pair.x, XSide(pair), true);
        const TaPoint yLow = DrawEntrance(pair.y, YSide(pair), false);
        const TaPoint yHigh = DrawEntrance(pair.y, YSide(pair), true);
        // For Top and Left the inner entrances are the lower end of Top's left side and the right
        // end of Left's top side, so both are the high ones.
        const bool xInnerHigh = XInnerIsHigh(pair);
        const bool yInnerHigh = YInnerIsHigh(pair);
        DigInnerCorridor(pair, xInnerHigh ? xHigh : xLow, yInnerHigh ? yHigh : yLow);
        DigOuterCorridor(pair, xInnerHigh ? xLow : xHigh, yInnerHigh ? yLow : yHigh);
    }
}

void FourRooms::JoinThroughCentre() {
    const TaPoint c{width_ / 2, height_ / 2};
    auto doorTowardsCentre = [this](Place place, int side) {
        return OutsidePoint(MakeDoor(placed_[place], side), side);
    };
    const TaPoint t = doorTowardsCentre(Top, SideBottom);
    const TaPoint l = doorTowardsCentre(Left, SideRight);
    const TaPoint r = doorTowardsCentre(Right, SideLeft);
    const TaPoint b = doorTowardsCentre(Bottom, SideTop);
    // The crossing reaches at least kArm cells from the centre and one cell past the outermost
    // door. With the centre at column 30 and the doors at 26 and 31, xLeft is 25 and xRight is 33.
    const int xLeft = std::min(std::min(t.x, b.x) - 1, c.x - kArm);
    const int xRight = std::max(std::max(t.x, b.x) + 1, c.x + kArm);
    const int yTop = std::min(std::min(l.y, r.y) - 1, c.y - kArm);
    const int yBottom = std::max(std::max(l.y, r.y) + 1, c.y + kArm);
    DigBentCorridor(t, {c.x, yTop}, true);
    DigBentCorridor(l, {xLeft, c.y}, false);
    DigBentCorridor(r, {xRight, c.y}, false);
    DigBentCorridor(b, {c.x, yBottom}, true);
    // The door corridors above end at the four tips of the cross; these two lines through the
    // centre are what connects them.
    DigStraightCorridor({c.x, yTop}, {c.x, yBottom});
    DigStraightCorridor({xLeft, c.y}, {xRight, c.y});

    for (const Pair& pair : kPairs) {
        // The crossing replaces the inner corridors, so each side gets one drawn entrance, in the
        // half away from the common corner.
        const TaPoint xOuter = DrawEntrance(pair.x, XSide(pair), !XInnerIsHigh(pair));
        const TaPoint yOuter = DrawEntrance(pair.y, YSide(pair), !YInnerIsHigh(pair));
        DigOuterCorridor(pair, xOuter, yOuter);
    }
}

void FourRooms::DigInnerCorridor(Pair pair, TaPoint xEntrance, TaPoint yEntrance) {
    const int xSide = XSide(pair);
    const int ySide = YSide(pair);
    const int a = xEntrance.y;
    const int b = yEntrance.x;
    // The bend lies at most two cells from the entrances towards the other room, never beyond the
    // line of the other room's outside points.
    const GenRoom& x = RoomAt(pair.x);
    const GenRoom& y = RoomAt(pair.y);
    const int xLine = xSide == SideLeft ? x.left - 2 : x.right + 2;
    const int yLine = ySide == SideTop ? y.top - 2 : y.bottom + 2;
    // The bend starts from column b and row a, where the two entrances' lines meet. For Left with
    // b = 15 and the other room's left edge at 18, xLine is 16, so the upper bound is 16 instead
    // of 17.
    const int bx = NextInt(b, pair.y == Left ? std::min(b + 2, xLine) : std::max(b - 2, xLine));
    const int by = NextInt(a, pair.x == Top ? std::min(a + 2, yLine) : std::max(a - 2, yLine));
    DigBentCorridor(OutsidePoint(xEntrance, xSide), {bx, by}, false);
    DigBentCorridor(OutsidePoint(yEntrance, ySide), {bx, by}, true);
}

void FourRooms::DigOuterCorridor(Pair pair, TaPoint xEntrance, TaPoint yEntrance) {
    // The corner lies beyond both entrances, away from the other room.
    const int towardsX = pair.y == Left ? 1 : -1;
    const int towardsY = pair.x == Top ? 1 : -1;
    // Each shift is 0, 1 or 2 cells. For Top and Left with yEntrance.x = 12, xEntrance.y = 8, r1 =
    // 1 and r2 = 2, the corner k is (11, 6), kx is (14, 6) and ky is (11, 9).
    const int r1 = static_cast<int>(Next() % 3U);
    const int r2 = static_cast<int>(Next() % 3U);
    const TaPoint k{yEntrance.x - towardsX * r1, xEntrance.y - towardsY * r2};
    const TaPoint kx{k.x + towardsX * kArm, k.y};
    const TaPoint ky{k.x, k.y + towardsY * kArm};
    DigBentCorridor(OutsidePoint(xEntrance, XSide(pair)), kx, false);
    DigBentCorridor(OutsidePoint(yEntrance, YSide(pair)), ky, true);
    DigStraightCorridor(k, kx);
    DigStraightCorridor(k, ky);
}

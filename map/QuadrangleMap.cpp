/*
 * Builds the centre room first, derives twelve slots from its bounds, shuffles them, and then
 * fills slots until the drawn room count is reached. The shop and the monster house pick their
 * slots before the ordinary rooms do, as they need one with enough space. Each placed room is
 * linked to the centre room at once, and mazes are rolled last, when the special rooms' types are
 * settled. The centre room must stay number 0, and slots_ must keep its order once a slot has been
 * picked, because picked slots are remembered by address.
 */
#include "map/QuadrangleMap.h"

#include <algorithm>
#include <span>

#include "map/Shuffle.h"

namespace {

// A slot fits a special room when it is at least this many cells larger on both axes.
constexpr int kSlotSlack = 6;

// Relies on the side constants being numbered 0 to 3 around the room, so that opposite sides
// differ by 2.
int OppositeSide(int side) {
    return (side + 2) % 4;
}

bool IsColumnSide(int side) {
    return side == SideLeft || side == SideRight;
}

}  // namespace

bool QuadrangleMap::Generate(const GeneratorDesc& desc) {
    const GenQuadrangleBlock& block = desc.quadrangle;
    // The count includes the centre room: 13 is the centre and all twelve slots.
    const int roomCount = std::clamp(NextInt(block.roomCountMin, block.roomCountMax), 2, 13);
    // On a map 60 wide this is at least 26; a centre room of 26 then runs from 17 to 43.
    const int cw = std::max<int>(block.centerRoomWidth, width_ / 3 + 6);
    const int ch = std::max<int>(block.centerRoomHeight, 8);
    const int cx1 = (width_ - cw) / 2;
    const int cy1 = (height_ - ch) / 2;
    AddRoom({cx1, cy1, cx1 + cw, cy1 + ch});
    MakeSlots();
    ShuffleForward(std::span<QuadrangleSlot>(slots_), Random());

    roomSizeMax_ = block.roomSizeMax;
    const bool expand = RollPercent(block.roomExpandRatio);
    auto roomsLeft = [&] { return static_cast<int>(rooms_.size()) < roomCount; };
    QuadrangleSlot* shop = nullptr;
    if ((flags_ & GenWantShop) != 0 && roomsLeft()) {
        // When no slot is large enough, the floor goes without a shop.
        shop = FindSlot(shopSize_, nullptr);
        if (shop != nullptr) {
            Room(PlaceAndLink(*shop, shopSize_, false)).type = eRoomType::Shop;
        }
    }
    QuadrangleSlot* monsterHouse = nullptr;
    if ((flags_ & GenWantMonsterHouse) != 0) {
        // With the room count used up the centre room becomes the monster house without a draw;
        // otherwise it does so in 1 of 12 draws. If it does not and no slot fits, the floor has no
        // monster house.
        if (!roomsLeft() || Next() % 12U == 0) {
            Centre().type = eRoomType::MonsterHouse;
        } else {
            monsterHouse = FindSlot(monsterHouseSize_, shop);
            if (monsterHouse != nullptr) {
                Room(PlaceAndLink(*monsterHouse, monsterHouseSize_, expand)).type = eRoomType::MonsterHouse;
            }
        }
    }
    for (QuadrangleSlot& slot : slots_) {
        if (!roomsLeft()) {
            break;
        }
        if (&slot != shop && &slot != monsterHouse) {
            PlaceAndLink(slot, kNormalRoomMinimum, expand);
        }
    }
    MakeMazes(block);
    return true;
}

void QuadrangleMap::MakeSlots() {
    const GenRoom& centre = Centre();
    const int w = width_;
    const int h = height_;
    const int mid = centre.top + (centre.bottom - centre.top) / 2;
    const int cx1 = centre.left;
    const int cy1 = centre.top;
    const int cx2 = centre.right;
    const int cy2 = centre.bottom;
    // Neighbouring slots along a side share four columns or rows: on a map 60 wide the top ones
    // span 0 to 22, 18 to 32, 28 to 42 and 38 to 60.
    slots_ = {{
        {{0, 0, w / 3 + 2, cy1 - 1}, SideTop, true, TopLeft},
        {{w / 3 - 2, 0, w / 2 + 2, cy1 - 1}, SideTop},
        {{w / 2 - 2, 0, 2 * w / 3 + 2, cy1 - 1}, SideTop},
        {{2 * w / 3 - 2, 0, w, cy1 - 1}, SideTop, true, TopRight},
        {{0, cy1 - 2, cx1 - 1, mid + 2}, SideLeft},
        {{0, mid - 2, cx1 - 1, cy2 + 2}, SideLeft},
        {{cx2 + 1, cy1 - 2, w, mid + 2}, SideRight},
        {{cx2 + 1, mid - 2, w, cy2 + 2}, SideRight},
        {{0, cy2 + 1, w / 3 + 2, h}, SideBottom, true, BottomLeft},
        {{w / 3 - 2, cy2 + 1, w / 2 + 2, h}, SideBottom},
        {{w / 2 - 2, cy2 + 1, 2 * w / 3 + 2, h}, SideBottom},
        {{2 * w / 3 - 2, cy2 + 1, w, h}, SideBottom, true, BottomRight},
    }};
}

// A null `taken` excludes nothing. The slots are already shuffled, so the first fit is not tied to
// a fixed side.
QuadrangleMap::QuadrangleSlot* QuadrangleMap::FindSlot(GenSize size, const QuadrangleSlot* taken) {
    for (QuadrangleSlot& slot : slots_) {
        if (&slot != taken && slot.area.right - slot.area.left >= size.width + kSlotSlack &&
            slot.area.bottom - slot.area.top >= size.height + kSlotSlack) {
            return &slot;
        }
    }
    return nullptr;
}

int QuadrangleMap::PlaceAndLink(QuadrangleSlot& slot, GenSize minimum, bool expand) {
    const int room = PlaceRoom(slot.area, minimum, {roomSizeMax_, roomSizeMax_}, expand, kRoomMargin);
    std::optional<TaPoint> centreEntrance;
    if (slot.corner) {
        centreEntrance = LinkAroundCorner(room, slot);
        // A corner link that could not be made turns the slot into an ordinary one, joined to the
        // side it faces.
        slot.corner = centreEntrance.has_value();
    }
    if (!centreEntrance) {
        centreEntrance = LinkToFacingSide(room, slot);
    }
    AddEntrance(kCentre, *centreEntrance);
    return room;
}

std::optional<TaPoint> QuadrangleMap::LinkAroundCorner(int room, const QuadrangleSlot& slot) {
    const GenRoom& centre = Centre();
    const bool leftCorner = slot.cornerIndex == TopLeft || slot.cornerIndex == BottomLeft;
    const int centreSide = slot.cornerIndex == TopLeft || slot.cornerIndex == TopRight ? SideTop : SideBottom;
    // The room must lie clear of the centre room's columns, beside the corridor that comes down.
    if (leftCorner ? Room(room).right >= centre.left - 1 : Room(room).left <= centre.right + 1) {
        // Leaving before MakeDoor lets the fallback link make the room's only door. With the
        // centre room's left at 17, a left-hand room must end at 15 or before to get past this
        // test.
        return std::nullopt;
    }
    // On a map 60 wide, with the centre room from 17 to 43 and the left slot ending at 22, x is 18
    // or 19.
    const int x = leftCorner ? NextInt(centre.left + 1, slot.area.right - 3)
                             : NextInt(slot.area.left + 3, centre.right - 1);
    const int roomSide = leftCorner ? SideRight : SideLeft;
    const TaPoint roomOutside = OutsidePoint(MakeDoor(room, roomSide), roomSide);
    const TaPoint centreEntrance = EntrancePoint(centre, centreSide, x);
    const TaPoint centreOutside = OutsidePoint(centreEntrance, centreSide);
    const int bx = NextInt(x, roomOutside.x);
    // Both corridors end at this bend, which is what joins them.
    const TaPoint bend{bx, NextInt(roomOutside.y, centreOutside.y)};
    DigBentCorridor(centreOutside, bend, true);
    DigBentCorridor(roomOutside, bend, false);
    return centreEntrance;
}

TaPoint QuadrangleMap::LinkToFacingSide(int room, const QuadrangleSlot& slot) {
    const GenRoom& centre = Centre();
    const GenArea& area = slot.area;
    const bool sideways = IsColumnSide(slot.facing);
    // Keeps the entrance off the centre room's corners and three cells inside the slot: for a slot
    // from 18 to 32 and a centre room from 17 to 43 it lies from 21 to 29.
    const int along =
        sideways
            ? NextInt(std::max(centre.top + 1, area.top + 3), std::min(centre.bottom - 1, area.bottom - 3))
            : NextInt(std::max(centre.left + 1, area.left + 3), std::min(centre.right - 1, area.right - 3));
    const int roomSide = OppositeSide(slot.facing);
    const TaPoint roomOutside = OutsidePoint(MakeDoor(room, roomSide), roomSide);
    const TaPoint centreEntrance = EntrancePoint(Centre(), slot.facing, along);
    DigBentCorridor(roomOutside, OutsidePoint(centreEntrance, slot.facing), !sideways);
    return centreEntrance;
}

void QuadrangleMap::MakeMazes(const GenQuadrangleBlock& block) {
    if (block.roomMazeCount == 0 || !RollPercent(block.roomMazeRatio)) {
        return;
    }
    int made = 0;
    // A centre room that is the monster house stays one; a maze made here uses up one of the
    // block's count.
    if (Centre().type == eRoomType::Normal && RollPercent(block.centerMazeRatio)) {
        MakeRoomMaze(kCentre);
        made = 1;
    }
    MakeRoomMazes(kCentre + 1, block.roomMazeCount - made);
}

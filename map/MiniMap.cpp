/*
 * Draws the seen part of a floor as ten-pixel tiles on a 1280 by 720 screen, with markers for
 * terrain, items and actors on top. Seen cells widen a bounding box, and the box gives the origin,
 * the screen position of cell (0, 0). On a large map the origin is instead shifted until the
 * player or the player's room lies well inside the screen. Drawing only reads this state and asks
 * the map for cells and objects anew each time. The box must be up to date before the origin is
 * placed.
 */
#include "map/MiniMap.h"

#include <algorithm>

#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kCellPixels = 10;
constexpr int kTilesPerRow = 8;
constexpr int kItemSenseSeal = 130;
constexpr int kEnemySenseSeal = 131;
// A trap of this kind is drawn with the stair tile.
constexpr int kStairTrapKind = 25;
constexpr std::uint32_t kHiddenMarkerFlag = 0x02;

// The wall patterns in tile order; mask 15 draws as tile 14, like mask 0.
constexpr int kPatternOrder[] = {1, 3, 2, 6, 4, 12, 8, 9, 5, 10, 11, 7, 14, 13, 0};

// Water counts like a wall here, so shores get an outline. A missing cell gives false, and
// WallMask handles that case itself.
bool BlocksSight(const CCell* cell) {
    return cell != nullptr && (cell->IsWall() || cell->GetKind() == eCellType::Water);
}

bool IsCorridorLike(const CCell& cell) {
    return cell.GetKind() == eCellType::Corridor || cell.GetKind() == eCellType::Entrance;
}

}  // namespace

// Only the bounds are prepared here; the origin is placed by Layout, Refresh or Relayout.
CMiniMap::CMiniMap(const CDungeonMap& map) : map_(map), width_(map.GetWidth()), height_(map.GetHeight()) {
    RescanSeen();
}

// The tile is the mask's position in kPatternOrder: mask 6 is found at index 3. Mask 15 is not
// listed and falls back to 14.
int CMiniMap::WallPatternTile(int mask) {
    const int* found = std::find(std::begin(kPatternOrder), std::end(kPatternOrder), mask);
    return found != std::end(kPatternOrder) ? static_cast<int>(found - std::begin(kPatternOrder)) : 14;
}

// An edge cell's missing neighbour counts as wall.
int CMiniMap::WallMask(int x, int y) const {
    // The bits are 1 above, 2 right, 4 below and 8 left. Walls above and to the right give mask 3,
    // which is tile 1. Neighbours count whether or not they have been seen.
    const auto walled = [&](int nx, int ny) {
        const CCell* cell = map_.GetCell(nx, ny);
        return cell == nullptr || BlocksSight(cell);
    };
    return (walled(x, y - 1) ? 1 : 0) | (walled(x + 1, y) ? 2 : 0) | (walled(x, y + 1) ? 4 : 0) |
           (walled(x - 1, y) ? 8 : 0);
}

void CMiniMap::Layout() {
    RescanSeen();
    PlaceSeenPlan();
}

void CMiniMap::RescanSeen() {
    // As the plan of no seen cell has always been placed: the bounds start inverted.
    seenTop_ = height_;
    // Starting from the far ends lets the first seen cell set all four bounds through min and max.
    seenLeft_ = width_;
    seenRight_ = 0;
    seenBottom_ = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const CCell* cell = map_.GetCell(x, y);
            if (cell != nullptr && cell->IsSeen()) {
                NoteSeen(x, y);
            }
        }
    }
}

// Only widens the box, and the plan does not move until the origin is placed again.
void CMiniMap::NoteSeen(int x, int y) {
    seenTop_ = std::min(seenTop_, y);
    seenLeft_ = std::min(seenLeft_, x);
    seenRight_ = std::max(seenRight_, x);
    seenBottom_ = std::max(seenBottom_, y);
}

// Centres the seen box in a strip chosen by the setting. The box's own offset is subtracted
// because the origin belongs to cell (0, 0), not to the first seen cell.
void CMiniMap::PlaceSeenPlan() {
    const int left = seenLeft_;
    const int top = seenTop_;
    const int right = seenRight_;
    const int bottom = seenBottom_;
    const int planWidth = (right - left) * kCellPixels;
    switch (map_.GetServices().run->GetMinimapPosition()) {
        case 0:
            // With a width of 60 cells and columns 10 to 30 seen, the origin is 100, and the plan
            // spans 200 to 400, the middle of a strip from 0 to 600.
            originX_ = (width_ * kCellPixels - planWidth) / 2 - left * kCellPixels;
            break;
        case 1:
            // The same columns give 425, so the plan spans 525 to 725, centred 15 pixels left of
            // the screen's middle.
            originX_ = (1280 - planWidth) / 2 - left * kCellPixels - 15;
            break;
        case 2:
            // The strip ends at 1255 here: the same columns give 755 and a plan from 855 to 1055.
            originX_ = 1255 - (planWidth + width_ * kCellPixels) / 2 - left * kCellPixels;
            break;
        // Another setting leaves the horizontal origin as it was.
        default:
            break;
    }
    originY_ = (720 - (bottom - top) * kCellPixels) / 2 - top * kCellPixels;
}

// Shifts the current origin by the least amount that brings the target into the window from 200 to
// 1080 across and 200 to 520 down. Without a player nothing moves.
void CMiniMap::ScrollToPlayer(bool keepIfVisible) {
    const IGameObj* player = map_.GetPlayer();
    if (player == nullptr) {
        return;
    }
    const TaPoint cell = player->GetCellPosition();
    int left = originX_ + cell.x * kCellPixels;
    int top = originY_ + cell.y * kCellPixels;
    int right = left;
    int bottom = top;
    const int roomIndex = map_.GetRoomIndex(cell.x, cell.y);
    // Outside a room the target is the player's single cell.
    if (roomIndex >= 0 && roomIndex < static_cast<int>(map_.GetRooms().size())) {
        const CRoom& room = map_.GetRooms()[roomIndex];
        const int roomLeft = originX_ + room.left * kCellPixels;
        const int roomTop = originY_ + room.top * kCellPixels;
        const int roomRight = originX_ + room.right * kCellPixels;
        const int roomBottom = originY_ + room.bottom * kCellPixels;
        // These are the window's own dimensions; a larger room could not fit, so the player's cell
        // remains the target.
        if (roomRight - roomLeft <= 880 && roomBottom - roomTop <= 320) {
            if (keepIfVisible) {
                return;
            }
            left = roomLeft;
            top = roomTop;
            right = roomRight;
            bottom = roomBottom;
        }
    }
    // A left edge at 150 moves the plan 50 to the right. Since the target is never wider than the
    // window, at most one of the two horizontal shifts applies, and the same holds vertically.
    if (left < 200) {
        originX_ += 200 - left;
    }
    if (right > 1080) {
        originX_ += 1080 - right;
    }
    if (top < 200) {
        originY_ += 200 - top;
    }
    if (bottom > 520) {
        originY_ += 520 - bottom;
    }
}

// Uses the bounds as NoteSeen left them, without a rescan.
void CMiniMap::Refresh(bool keepIfVisible) {
    if (IsLargeMap()) {
        ScrollToPlayer(keepIfVisible);
    } else {
        PlaceSeenPlan();
    }
}

// Scrolling works relative to the current origin, so the fresh layout has to come first.
void CMiniMap::Relayout() {
    Layout();
    if (IsLargeMap()) {
        ScrollToPlayer(false);
    }
}

void CMiniMap::DrawTile(IScreenCanvas& canvas, int tile, int x, int y) const {
    const float left = static_cast<float>(originX_ + kCellPixels * x);
    const float top = static_cast<float>(originY_ + kCellPixels * y);
    // The sheet holds eight tiles per row: tile 19 is taken from column 3, row 2, at pixel (30,
    // 20).
    const float sourceLeft = static_cast<float>(kCellPixels * (tile % kTilesPerRow));
    const float sourceTop = static_cast<float>(kCellPixels * (tile / kTilesPerRow));
    canvas.DrawPiece({left, top, left + kCellPixels, top + kCellPixels},
                     {sourceLeft, sourceTop, sourceLeft + kCellPixels, sourceTop + kCellPixels});
}

void CMiniMap::Draw(IScreenCanvas& canvas) const {
    if (dimBackground_) {
        canvas.Fill({0, 0, 0, 0.5f}, {0, 0, 1280, 720});
    }
    DrawCells(canvas);
    DrawMarkers(canvas);
}

void CMiniMap::DrawCells(IScreenCanvas& canvas) const {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const CCell* cell = map_.GetCell(x, y);
            // Walls get no tile of their own; they show only as edges in the pattern of the floor
            // cells beside them.
            if (cell == nullptr || !cell->IsSeen() || !cell->IsFloor()) {
                continue;
            }
            const int tile = WallPatternTile(WallMask(x, y)) + (IsCorridorLike(*cell) ? kCorridorTiles : 0);
            DrawTile(canvas, tile, x, y);
        }
    }
}

// Later markers cover earlier ones on the same cell, so the calls run from terrain and items up to
// partners and finally the player.
void CMiniMap::DrawMarkers(IScreenCanvas& canvas) const {
    const MapServices& services = map_.GetServices();
    // A map whose floors hold no objects has no markers to show.
    if (services.objects == nullptr || services.actors == nullptr) {
        return;
    }
    const IGameObj* player = map_.GetPlayer();
    const bool hallucinating =
        player != nullptr && services.actors->HasCondition(*player, eConditionType::Trip);
    const auto drawAll = [&](const GameObjList& list, auto&& wanted) {
        for (const IGameObj* object : list) {
            const TaPoint at = object->GetCellPosition();
            // The cell test must stand before IsKnown, which uses the object's cell without
            // checking for null.
            if (!wanted(*object) || !object->IsVisible() || (object->GetFlags() & kHiddenMarkerFlag) != 0 ||
                map_.GetCell(at.x, at.y) == nullptr || !IsKnown(*object)) {
                continue;
            }
            const int tile = GetMarkerTile(*object, hallucinating);
            if (tile >= 0) {
                DrawTile(canvas, tile, at.x, at.y);
            }
        }
    };
    const auto any = [](const IGameObj&) { return true; };
    // The returned test holds an initializer_list, whose values live only until the end of the
    // calling statement. Use it directly as an argument, as below; stored in a variable it would
    // dangle.
    const auto ofCategories = [&](std::initializer_list<int> categories) {
        return [&services, categories](const IGameObj& actor) {
            const int category = services.actors->CategoryOf(actor);
            return std::find(categories.begin(), categories.end(), category) != categories.end();
        };
    };
    drawAll(services.objects->GetObjects(eGameObjType::Landform), any);
    drawAll(services.objects->GetObjects(eGameObjType::Item), any);
    const GameObjList& actors = services.objects->GetObjects(eGameObjType::Actor);
    drawAll(actors, ofCategories({eActorCategory::NonPlayer}));
    drawAll(actors, ofCategories({eActorCategory::Enemy, eActorCategory::Boss}));
    drawAll(actors, ofCategories({eActorCategory::Friend}));
    // The player skips the visibility, flag and knowledge tests of drawAll.
    if (player != nullptr) {
        DrawTile(canvas, kPlayerTile, player->GetCellPosition().x, player->GetCellPosition().y);
    }
}

bool CMiniMap::IsKnown(const IGameObj& object) const {
    if (showAllMarkers_) {
        return true;
    }
    const TaPoint at = object.GetCellPosition();
    switch (static_cast<eGameObjType>(object.GetObjType())) {
        case eGameObjType::Landform:
            return map_.GetCell(at.x, at.y)->IsSeen();
        case eGameObjType::Item:
            return IsKnownItem(object);
        case eGameObjType::Actor:
            return IsKnownActor(object);
        case eGameObjType::Effect:
            break;
    }
    return false;
}

// A known item has content and lies on a seen cell or is sensed through the seal, which the Mochel
// condition suppresses. Stairs cannot be sensed, and a hidden trap needs the see-through state
// even on a seen cell.
bool CMiniMap::IsKnownItem(const IGameObj& item) const {
    const MapServices& services = map_.GetServices();
    const IItemImpl* content = services.items->ContentOf(item);
    if (content == nullptr) {
        return false;
    }
    const IGameObj* player = map_.GetPlayer();
    const bool senses = player != nullptr &&
                        !services.actors->HasCondition(*player, eConditionType::Mochel) &&
                        services.actors->WearsSeal(*player, kItemSenseSeal);
    const TaPoint at = item.GetCellPosition();
    const bool sensed = senses && services.items->CategoryOf(*content) != eItemCategory::Stair;
    if (!sensed && !map_.GetCell(at.x, at.y)->IsSeen()) {
        return false;
    }
    return !services.items->IsHiddenTrap(*content) || services.run->SeesThrough();
}

// The order matters: friends are known before stealth is looked at, and StealthEx hides an actor
// even in the see-through state, while plain Stealth does not. The others must be sensed, visible
// to the player or on a revealed floor.
bool CMiniMap::IsKnownActor(const IGameObj& actor) const {
    const MapServices& services = map_.GetServices();
    if (services.actors->CategoryOf(actor) == eActorCategory::Friend) {
        return true;
    }
    if (services.actors->HasCondition(actor, eConditionType::StealthEx)) {
        return false;
    }
    if (services.actors->HasCondition(actor, eConditionType::Stealth) && !services.run->SeesThrough()) {
        return false;
    }
    const IGameObj* player = map_.GetPlayer();
    const bool senses = player != nullptr &&
                        !services.actors->HasCondition(*player, eConditionType::Mochel) &&
                        services.actors->WearsSeal(*player, kEnemySenseSeal);
    return senses || map_.IsVisibleToPlayer(actor) || services.run->IsFloorRevealed();
}

// Hallucination makes friends and enemies look neutral and turns traps and stairs into plain
// items; terrain keeps its tile. A result of -1 means no marker.
int CMiniMap::GetMarkerTile(const IGameObj& object, bool hallucinating) const {
    const MapServices& services = map_.GetServices();
    switch (static_cast<eGameObjType>(object.GetObjType())) {
        case eGameObjType::Actor:
            switch (services.actors->CategoryOf(object)) {
                case eActorCategory::Player:
                    return kPlayerTile;
                case eActorCategory::Friend:
                    return hallucinating ? kNeutralTile : kPartnerTile;
                case eActorCategory::NonPlayer:
                    return kNeutralTile;
                case eActorCategory::Enemy:
                case eActorCategory::Boss:
                    return hallucinating ? kNeutralTile : kEnemyTile;
                default:
                    return -1;
            }
        case eGameObjType::Item: {
            const IItemImpl* content = services.items->ContentOf(object);
            // Empty items get this far only when showAllMarkers_ is set, as IsKnownItem turns them
            // away otherwise.
            if (hallucinating || content == nullptr) {
                return kItemTile;
            }
            const int category = services.items->CategoryOf(*content);
            if (category == eItemCategory::Trap) {
                return services.items->KindOf(*content) == kStairTrapKind ? kStairTile : kTrapTile;
            }
            return category == eItemCategory::Stair ? kStairTile : kItemTile;
        }
        case eGameObjType::Landform:
            return kLandformTile;
        case eGameObjType::Effect:
            break;
    }
    return -1;
}

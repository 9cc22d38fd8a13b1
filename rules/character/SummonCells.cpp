/*
 * Works out the cells around a summoner and answers the questions asked before and during a
 * summoning. Nothing is kept between calls: each list is built anew from the user's position, so
 * it no longer fits once the user has moved.
 */
#include "rules/character/SummonCells.h"

#include <algorithm>
#include <span>

#include "actor/Actor.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr SummonCellList kOffsets = {TaPoint{0, -1}, TaPoint{0, 1},  TaPoint{-1, 0}, TaPoint{1, 0},
                                     TaPoint{1, -1}, TaPoint{-1, 1}, TaPoint{1, 1},  TaPoint{-1, -1}};

bool IsOpenGround(const CCell& cell) {
    const int kind = cell.GetKind();
    return kind == eCellType::Floor || kind == eCellType::Corridor || kind == eCellType::Entrance ||
           kind == eCellType::Door;
}

}  // namespace

SummonCellList SummonCellsAround(const CActor& user) {
    const TaPoint at = user.GetCellPosition();
    SummonCellList cells;
    std::transform(kOffsets.begin(), kOffsets.end(), cells.begin(), [at](TaPoint offset) {
        return TaPoint{at.x + offset.x, at.y + offset.y};
    });
    return cells;
}

// Shuffles its own copy, so the offered order in the table stays as it is; the generator passed in
// is advanced.
SummonCellList ShuffledSummonCells(const CActor& user, Talos::Random::ITalosRandomGenerator& random) {
    SummonCellList cells = SummonCellsAround(user);
    ShuffleForward(std::span<TaPoint>(cells), random);
    return cells;
}

// A cell must pass both tests, the kind of ground and whether this user may enter it. Cells off
// the map come back null and are skipped before either is asked.
bool HasOpenSummonCell(const CActor& user, const CDungeonMap& map) {
    const SummonCellList cells = SummonCellsAround(user);
    return std::any_of(cells.begin(), cells.end(), [&](TaPoint at) {
        const CCell* cell = map.GetCell(at.x, at.y);
        return cell != nullptr && IsOpenGround(*cell) && CCell::CanEnter(cell, user, map, false);
    });
}

bool IsSummonSeen(const CActor& user, const CDungeonMap& map) {
    if (map.IsVisible(user, user.GetCellPosition())) {
        return true;
    }
    const SummonCellList cells = SummonCellsAround(user);
    return std::any_of(cells.begin(), cells.end(), [&](TaPoint at) { return map.IsVisible(user, at); });
}

// The player's own category is never handed on: a call by the player yields a partner, just as a
// partner's call does.
int SummonedCategory(int userCategory) {
    switch (userCategory) {
        case eActorCategory::Player:
        case eActorCategory::Friend:
            return eActorCategory::Friend;
        case eActorCategory::Boss:
            return eActorCategory::Boss;
        default:
            return eActorCategory::Enemy;
    }
}

// The relocation riddle: the floor's items, stairs included, are dealt new cells of the rooms.
#include <algorithm>
#include <functional>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/character/Riddles.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kFloorLit = 0x08;
// Seconds between lifting the items and putting them down; the second smoke and its sound wait
// equally long.
constexpr float kPutDownDelay = 0.2f;
constexpr const char* kQuakeLine = "フロアの地殻変動が起きたようだ。";

// Gives null when the map has no item service, which IsMovable then treats as unmovable.
const IItemImpl* ContentOf(const CDungeonMap& map, const IGameObj& item) {
    const IMapItems* items = map.GetServices().items;
    return items != nullptr ? items->ContentOf(item) : nullptr;
}

// Neither a Warp trap nor an unpaid ware.
bool IsMovable(const CDungeonMap& map, const IItemImpl* content) {
    const IMapItems* items = map.GetServices().items;
    if (content == nullptr || items == nullptr) {
        return false;
    }
    // The kind is compared only once the category is known to be Trap, so another category's kind
    // number is not read as a trap type.
    const bool warp =
        items->CategoryOf(*content) == eItemCategory::Trap && items->KindOf(*content) == eTrapType::Warp;
    return !warp && !items->IsForSale(*content);
}

// The item service is used unchecked here. Callers must first know that IsMovable accepted the
// content, which proves both the service and the content are there.
int CategoryOf(const CDungeonMap& map, const IItemImpl& content) {
    return map.GetServices().items->CategoryOf(content);
}

// A trap counts as seen once found or while the floor is lit; anything else always.
bool CountsAsSeen(const CDungeonMap& map, const IItemImpl& content) {
    return CategoryOf(map, content) != eItemCategory::Trap ||
           !map.GetServices().items->IsHiddenTrap(content) ||
           (GetActorWorld().GetFloorFlags() & kFloorLit) != 0;
}

IGameObj* SmokeAt(TaPoint cell) {
    return CreateEffectAt(cell, eEffectType::Effect_LvUpSmoke, 2, 50, 25);
}

// The floor items lying on their cells (none in flight or taken off the map).
std::vector<IGameObj*> FloorItems(const CDungeonMap& map) {
    std::vector<IGameObj*> items;
    if (const CGameObjManager* objects = map.GetServices().objects) {
        for (IGameObj* item : objects->GetObjects(eGameObjType::Item)) {
            const TaPoint at = item->GetCellPosition();
            const CCell* cell = map.GetCell(at.x, at.y);
            // A position alone is not enough: the cell must name this very object as its item, or
            // the object is left out of the plan.
            if (cell != nullptr && cell->GetOccupant(eGameObjType::Item) == item) {
                items.push_back(item);
            }
        }
    }
    return items;
}

bool TouchesEntrance(const CCell& cell) {
    // All eight neighbours are looked at, diagonals included.
    for (int direction = 0; direction < 8; ++direction) {
        const CCell* next = cell.GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (next != nullptr && next->GetKind() == eCellType::Entrance) {
            return true;
        }
    }
    return false;
}

// The cells the items may be dealt: all of them, those a trap may take, those the stairs may take.
struct CandidateCells {
    std::vector<TaPoint> any;
    std::vector<TaPoint> traps;
    std::vector<TaPoint> stairs;

    void Remove(TaPoint cell) {
        for (std::vector<TaPoint>* list : {&any, &traps, &stairs}) {
            list->erase(std::remove(list->begin(), list->end(), cell), list->end());
        }
    }
};

// Scans the whole map once. The trap and stairs lists are narrower picks from the general list, so
// a cell missing from that one is in none of them.
CandidateCells FindCandidates(const CDungeonMap& map) {
    CandidateCells found;
    const IMapLandforms* landforms = map.GetServices().landforms;
    for (int y = 0; y < map.GetHeight(); ++y) {
        for (int x = 0; x < map.GetWidth(); ++x) {
            const CCell& cell = *map.GetCell(x, y);
            const int roomIndex = cell.GetRoomIndex();
            // A negative room index means the cell belongs to no room, so such floor is not dealt
            // out.
            if (!cell.IsFloor() || roomIndex < 0 || (cell.GetBorderFlags() & CellWindMark) != 0) {
                continue;
            }
            const IGameObj* lying = cell.GetOccupant(eGameObjType::Item);
            // A cell under a movable item stays a candidate, because that item will be lifted
            // before anything is put down. A cell under an unmovable item is taken for good.
            if (lying != nullptr && !IsMovable(map, ContentOf(map, *lying))) {
                continue;
            }
            const IGameObj* feature = cell.GetOccupant(eGameObjType::Landform);
            // With no landform service, a feature cannot be asked whether it accepts items, so its
            // cell is passed over.
            if (feature != nullptr && (landforms == nullptr || !landforms->AcceptsItems(*feature))) {
                continue;
            }
            const CRoom* room = const_cast<CDungeonMap&>(map).GetRoom(roomIndex);
            const int kind = room != nullptr ? room->kind : eRoomType::Normal;
            // Shop cells next to an entrance are closed to everything; the other shop cells may
            // still take ordinary items and traps, but not stairs.
            if (kind == eRoomType::Shop && TouchesEntrance(cell)) {
                continue;
            }
            found.any.push_back({x, y});
            if (cell.GetKind() != eCellType::Door && feature == nullptr) {
                found.traps.push_back({x, y});
            }
            if (feature == nullptr && kind != eRoomType::Shop && kind != eRoomType::BuriedTreasure) {
                found.stairs.push_back({x, y});
            }
        }
    }
    return found;
}

// An item that stays where it lies keeps its cell to itself: a move onto it is dropped (and that
// item stays too), until no move lands on an item that stays.
void KeepStayingItemsAlone(std::vector<RiddleRellocation::Move>& moves, const std::vector<TaPoint>& staying) {
    // Dropping one move can block another, hence the repeated passes. Say A goes from cell 1 to 2,
    // C goes from 3 to 1, and B must stay on 2: A's move is dropped, cell 1 becomes kept, and then
    // C's move is dropped too.
    std::vector<TaPoint> kept = staying;
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto move = moves.begin(); move != moves.end(); ++move) {
            if (std::find(kept.begin(), kept.end(), move->to) != kept.end()) {
                kept.push_back(move->from);
                // Erasing invalidates the loop's iterator, so the scan breaks off and starts over.
                // Each restart has one move fewer, so the loop ends.
                moves.erase(move);
                dropped = true;
                break;
            }
        }
    }
}

}  // namespace

// Only decides and changes nothing on the map, though it does use up random draws. In the returned
// list no two moves share a destination and no item appears twice. An item may be dealt the cell
// it already lies on, since that cell is a candidate like the rest.
std::vector<RiddleRellocation::Move> RiddleRellocation::PlanMoves(CDungeonMap& map) {
    CandidateCells cells = FindCandidates(map);
    std::vector<IGameObj*> movable;
    std::vector<TaPoint> staying;
    for (IGameObj* item : FloorItems(map)) {
        if (IsMovable(map, ContentOf(map, *item))) {
            movable.push_back(item);
        } else {
            staying.push_back(item->GetCellPosition());
        }
    }
    std::vector<Move> moves;
    // Stairs first, then traps, then everything else; each pass takes its cells out of every list.
    const auto deal = [&](const std::function<bool(int)>& takes, std::vector<TaPoint>& list) {
        // The pointer is taken by reference so that it can be set to null once dealt with, which
        // hides the item from the later passes.
        for (IGameObj*& item : movable) {
            if (item == nullptr || !takes(CategoryOf(map, *ContentOf(map, *item)))) {
                continue;
            }
            // An item with no cell left for its sort stays put, and its cell is reported as
            // occupied. That cell may already have been dealt to another item, which
            // KeepStayingItemsAlone sorts out at the end.
            if (list.empty()) {
                staying.push_back(item->GetCellPosition());
            } else {
                // With 5 cells left, a draw of 17 picks index 2. The list is known not to be empty
                // here, so the remainder is defined.
                const std::size_t pick = GetActorWorld().GetRandom().Next() % list.size();
                const TaPoint cell = list[pick];
                moves.push_back({item, item->GetCellPosition(), cell});
                cells.Remove(cell);
            }
            item = nullptr;
        }
    };
    // The restricted sorts draw first, because ordinary items drawing from the general list could
    // use up the few cells that stairs or traps can take.
    deal([](int category) { return category == eItemCategory::Stair; }, cells.stairs);
    deal([](int category) { return category == eItemCategory::Trap; }, cells.traps);
    // Accepts every category, yet meets only what the two passes before it left over.
    deal([](int) { return true; }, cells.any);
    KeepStayingItemsAlone(moves, staying);
    return moves;
}

// Every item leaves the map before any is put down. If A and B trade cells, placing A straight
// away would set it on the cell B still occupies.
void RiddleRellocation::LiftItems(std::vector<Move> moves) {
    CDungeonMap* map = GetActorWorld().GetMap();
    for (const Move& move : moves) {
        if (map != nullptr) {
            map->PutObject(*move.item, -1, -1);
        }
    }
}

// Must follow LiftItems with the same moves. The moves hold pointers, so the items have to live
// through the delay between the two calls.
void RiddleRellocation::PutItemsDown(std::vector<Move> moves) {
    CDungeonMap* map = GetActorWorld().GetMap();
    for (const Move& move : moves) {
        if (map == nullptr) {
            return;
        }
        map->PutObject(*move.item, move.to.x, move.to.y);
        // The drawn position is set separately from the map cell. The feature on the cell reacts
        // last, when the item already lies there.
        const std::array<float, 2> pixel = CellPixel(move.to, *move.item);
        move.item->SetPixelPosition(pixel[0], pixel[1]);
        LetFeatureReact(*map, move.to, *move.item);
    }
}

// One movable item is enough; a floor with only Warp traps and unpaid wares leaves nothing to
// deal.
bool RiddleRellocation::CanUse(CActor* user) const {
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    const std::vector<IGameObj*> items = FloorItems(*map);
    return std::any_of(items.begin(), items.end(),
                       [map](IGameObj* item) { return IsMovable(*map, ContentOf(*map, *item)); });
}

bool RiddleRellocation::IsShown() const {
    const CDungeonMap* map = GetMap();
    if (GetUser() != nullptr && IsSeen(*GetUser())) {
        return true;
    }
    if (map == nullptr) {
        return false;
    }
    for (IGameObj* item : FloorItems(*map)) {
        const IItemImpl* content = ContentOf(*map, *item);
        // The order of the tests matters: IsMovable rules out null content before it is
        // dereferenced.
        if (IsMovable(*map, content) && CountsAsSeen(*map, *content) && IsSeen(*item)) {
            return true;
        }
    }
    return false;
}

void RiddleRellocation::Unfold(float t) {
    CDungeonMap* map = GetMap();
    // The plan is fixed now, while the map still shows the old layout, and both deferred calls get
    // copies of the same list. With t at 0.5, items vanish at 0.5 and reappear at 0.7. Without a
    // map the list is empty, so the loop below never dereferences it.
    const std::vector<Move> moves = map != nullptr ? PlanMoves(*map) : std::vector<Move>{};
    CCommandController& commands = *GetCommands();
    bool smokedOld = false;
    bool smokedNew = false;
    for (const Move& move : moves) {
        // A trap still hidden gets no smoke at either end, which would give away its cell.
        if (!CountsAsSeen(*map, *ContentOf(*map, *move.item))) {
            continue;
        }
        // The old and new cells are judged apart, so an item may smoke at one end only.
        if (IGameObj* smoke = map->IsVisible(*move.item, move.from) ? SmokeAt(move.from) : nullptr) {
            commands.Append(new CCmdPlayOneShotEffect(smoke, t));
            smokedOld = true;
        }
        if (IGameObj* smoke = map->IsVisible(*move.item, move.to) ? SmokeAt(move.to) : nullptr) {
            commands.Append(new CCmdPlayOneShotEffect(smoke, t + kPutDownDelay));
            smokedNew = true;
        }
    }
    // One sound covers all the smoke of the same moment, however many items moved.
    if (smokedOld) {
        commands.Append(new CCmdPlaySE(eSEType::SE0116, t));
    }
    if (smokedNew) {
        commands.Append(new CCmdPlaySE(eSEType::SE0116, t + kPutDownDelay));
    }
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<std::vector<Move>>::Create(&RiddleRellocation::LiftItems, moves), t));
    commands.Append(new CCmdCallFunction(
        RunnableFunctoin<std::vector<Move>>::Create(&RiddleRellocation::PutItemsDown, moves),
        t + kPutDownDelay));
    PushLogMessage(Announcement(), false, t);
    PushLogMessage(kQuakeLine, false, t);
}

void RiddleRellocation::UnfoldAtOnce() {
    if (CDungeonMap* map = GetMap()) {
        // Both steps share one plan; planning again for the second would draw different cells.
        const std::vector<Move> moves = PlanMoves(*map);
        LiftItems(moves);
        PutItemsDown(moves);
    }
    // The announcement is not repeated, as Riddle::Execute has posted it before calling this.
    PostMessage(kQuakeLine, false);
}

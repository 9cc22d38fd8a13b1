// Placement on the floor: moving objects between cells with their occupant slots, finding free cells,
// creating objects at a place, taking them away, and walking lines across the grid.
#include <span>

#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/NearbyCellOrder.h"
#include "map/Shuffle.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

// The cast checks nothing, so the callers here first test the raw type with IsObjectType before
// the result chooses an occupant slot.
eGameObjType TypeOf(const IGameObj& object) {
    return static_cast<eGameObjType>(object.GetObjType());
}

bool IsObjectType(int type) {
    return type >= 0 && type < MaxGameObjType;
}

// Both corners are inclusive, as InArea expects, and nothing is clamped to the map. A room
// spanning 5..9 by 3..6 with margin 1 gives 4..10 by 2..7.
GenArea AreaOf(const CRoom& room, int margin) {
    return {room.left - margin, room.top - margin, room.right + margin, room.bottom + margin};
}

bool InArea(const GenArea& area, TaPoint point) {
    return area.left <= point.x && point.x <= area.right && area.top <= point.y && point.y <= area.bottom;
}

}  // namespace

const CCell* CDungeonMap::CellOf(const IGameObj& object) const {
    const TaPoint cell = object.GetCellPosition();
    return GetCell(cell.x, cell.y);
}

// Moves the object's slot and its recorded cell together. A type outside the slot range is refused
// before anything changes. A target without a cell takes no slot, yet the position is still
// recorded and the result is true.
bool CDungeonMap::PutObject(IGameObj& object, int x, int y) {
    if (!IsObjectType(object.GetObjType())) {
        return false;
    }
    const TaPoint from = object.GetCellPosition();
    CCell* old = GetCell(from.x, from.y);
    // The slot may by now hold another object of the same type. Clearing it without this identity
    // test would take that other object off its cell.
    if (old != nullptr && old->GetOccupant(TypeOf(object)) == &object) {
        old->SetOccupant(TypeOf(object), nullptr);
    }
    // The slot is overwritten without asking who held it, so callers look for a free cell first. A
    // displaced object would still record this cell as its own.
    if (CCell* cell = GetCell(x, y)) {
        cell->SetOccupant(TypeOf(object), &object);
    }
    object.SetCellPosition(x, y);
    return true;
}

// Brings an object onto the floor: slot and cell through PutObject, then the picture, then the
// inactive flag and visibility that InactivateObject had switched.
void CDungeonMap::PlaceObject(int x, int y, IGameObj& object) {
    PutObject(object, x, y);
    const std::array<float, 2>& offset = object.GetDrawOffset();
    // A cell is 100 pixels wide and high. Cell (3, 2) with a draw offset of (50, 80) lands at
    // pixel (350, 280).
    object.SetPixelPosition(static_cast<float>(x * 100) + offset[0], static_cast<float>(y * 100) + offset[1]);
    object.ClearFlags(GameObjInactive);
    object.SetVisible(true);
}

// Everything that can fail is tested before the first write, so a false result leaves both objects
// and both cells as they were. Pixel positions are not moved here; that is left to the caller.
bool CDungeonMap::SwapObjects(IGameObj& a, IGameObj& b) {
    const TaPoint at = a.GetCellPosition();
    const TaPoint bt = b.GetCellPosition();
    CCell* aCell = GetCell(at.x, at.y);
    CCell* bCell = GetCell(bt.x, bt.y);
    if (aCell == nullptr || bCell == nullptr || !IsObjectType(a.GetObjType()) ||
        !IsObjectType(b.GetObjType())) {
        return false;
    }
    // Both slots are emptied before either is filled. For two objects of one type, putting a into
    // b's cell and clearing b's slot afterwards would wipe out a again.
    aCell->SetOccupant(TypeOf(a), nullptr);
    bCell->SetOccupant(TypeOf(b), nullptr);
    bCell->SetOccupant(TypeOf(a), &a);
    aCell->SetOccupant(TypeOf(b), &b);
    a.SetCellPosition(bt.x, bt.y);
    b.SetCellPosition(at.x, at.y);
    return true;
}

// Takes the object off the floor but leaves it with the object manager, so PlaceObject can bring
// it back. An object without a cell is left entirely untouched.
void CDungeonMap::InactivateObject(IGameObj& object) {
    const TaPoint at = object.GetCellPosition();
    CCell* cell = GetCell(at.x, at.y);
    if (cell == nullptr || !IsObjectType(object.GetObjType())) {
        return;
    }
    if (cell->GetOccupant(TypeOf(object)) == &object) {
        cell->SetOccupant(TypeOf(object), nullptr);
    }
    object.SetCellPosition(-1, -1);
    object.SetFlags(GameObjInactive);
    object.SetVisible(false);
    // PlaceObject does not set the alpha, so a faded object would still be faded when it is placed
    // again.
    object.SetAlpha(255);
}

// The slot is cleared before the manager gets the object, so the cell keeps no pointer to it.
// Unlike InactivateObject, this goes on to the manager even when the object stands on no cell. The
// result is false on every path.
bool CDungeonMap::RemoveObject(IGameObj& object) {
    const TaPoint at = object.GetCellPosition();
    CCell* cell = GetCell(at.x, at.y);
    if (cell != nullptr && IsObjectType(object.GetObjType()) &&
        cell->GetOccupant(TypeOf(object)) == &object) {
        cell->SetOccupant(TypeOf(object), nullptr);
    }
    services_.objects->RemoveObject(&object);
    return false;
}

// A non-null result means the item was spared: stairs and warp traps stay in place and their
// content is returned. Null means the object was removed, whether or not it had content.
const IItemImpl* CDungeonMap::DestroyItemObject(IGameObj& item) {
    const IMapItems& items = *services_.items;
    const IItemImpl* content = items.ContentOf(item);
    if (content != nullptr) {
        const int category = items.CategoryOf(*content);
        const bool warpTrap = category == eItemCategory::Trap && items.KindOf(*content) == eTrapType::Warp;
        if (category == eItemCategory::Stair || warpTrap) {
            return content;
        }
        // The debt depends on where the player stands, not on where the item lies. No player, no
        // cell or a room index outside the list all count as not being in a shop.
        const CCell* playerCell = player_ != nullptr ? CellOf(*player_) : nullptr;
        const int room = playerCell != nullptr ? playerCell->GetRoomIndex() : -1;
        const bool inShop =
            room >= 0 && room < static_cast<int>(rooms_.size()) && rooms_[room].kind == eRoomType::Shop;
        if (inShop && items.IsForSale(*content)) {
            // The price is read while the content is still in its wrapper, since removing the
            // wrapper hands the content back to the item manager.
            services_.run->AddShopDebt(items.BuyPrice(*content));
        }
    }
    InactivateObject(item);
    services_.objects->RemoveObject(&item);
    return nullptr;
}

// Fire, sanctuary tags, poison swamps and puddles are handed over to the landform service, and
// nothing more is done here. Other kinds leave their slot first and then go to the object manager.
void CDungeonMap::DestroyLandformObject(IGameObj& feature) {
    switch (services_.landforms->KindOf(feature)) {
        case eLandformType::Fire:
        case eLandformType::SanctuaryTag:
        case eLandformType::Poisonswamp:
        case eLandformType::Puddle:
            services_.landforms->RemoveItself(feature);
            return;
        default:
            InactivateObject(feature);
            services_.objects->RemoveObject(&feature);
    }
}

// The flags can only narrow the choice; entry rules are asked last. With a null object the flags
// decide alone, so flags of 0 then accept any cell.
bool CDungeonMap::Accepts(const CCell& cell, int flags, const IGameObj* object) const {
    if ((flags & RPWithoutDoor) != 0 && cell.GetKind() == eCellType::Door) {
        return false;
    }
    if ((flags & RPWithoutLandform) != 0 && cell.GetOccupant(eGameObjType::Landform) != nullptr) {
        return false;
    }
    return object == nullptr || CCell::CanEnter(&cell, *object, *this, false);
}

// Gathers the accepted cells row by row and draws one of them with a single random number. When
// none is accepted, no number is drawn and out keeps its value.
bool CDungeonMap::PickFreeCellInRect(TaPoint& out, const IGameObj* object, GenArea rect, int flags) {
    // The clamped bounds keep GetCell inside the map, which matters because its result is
    // dereferenced below without a test. A rectangle lying wholly outside ends up inverted, the
    // loops do not run, and the answer is false.
    rect.left = std::max(rect.left, 0);
    rect.top = std::max(rect.top, 0);
    rect.right = std::min(rect.right, GetWidth() - 1);
    rect.bottom = std::min(rect.bottom, GetHeight() - 1);
    std::vector<TaPoint> free;
    for (int y = rect.top; y <= rect.bottom; ++y) {
        for (int x = rect.left; x <= rect.right; ++x) {
            if (Accepts(*GetCell(x, y), flags, object)) {
                free.push_back({x, y});
            }
        }
    }
    if (free.empty()) {
        return false;
    }
    // With 7 free cells and a random number of 23, 23 % 7 = 2 picks the third one. The empty test
    // above also keeps this from dividing by zero.
    out = free[services_.random->Next() % static_cast<std::uint32_t>(free.size())];
    return true;
}

bool CDungeonMap::PickFreeCellInRoom(int room, TaPoint& out, const IGameObj* object, int flags) {
    if (room < 0 || room >= static_cast<int>(rooms_.size())) {
        return false;
    }
    return PickFreeCellInRect(out, object, AreaOf(rooms_[room], 0), flags);
}

// Tries the permitted rooms in shuffled order until one yields a cell, so a full room merely
// passes the turn to the next. Room size plays no part in the order.
bool CDungeonMap::PickRandomRoomPlace(TaPoint& out, const IGameObj* object, int flags) {
    std::vector<int> candidates;
    for (int index = 0; index < static_cast<int>(rooms_.size()); ++index) {
        const eRoomType::Value kind = rooms_[index].kind;
        const bool barred = (kind == eRoomType::Shop && (flags & RPWithoutShop) != 0) ||
                            (kind == eRoomType::MonsterHouse && (flags & RPWithoutMH) != 0) ||
                            (kind == eRoomType::BuriedTreasure && (flags & RPWithoutTreasure) != 0);
        if (!barred) {
            candidates.push_back(index);
        }
    }
    ShuffleForward(std::span<int>(candidates), *services_.random);
    for (int index : candidates) {
        if (PickFreeCellInRoom(index, out, object, flags)) {
            return true;
        }
    }
    return false;
}

// Searches square rings outwards, so the nearest ring with a free cell wins and chance decides
// only within that ring. The centre itself is not considered, and a radius below 1 finds nothing.
bool CDungeonMap::FindFreeCellAround(TaPoint& out, const IGameObj& object, int radius, TaPoint centre,
                                     bool roomOnly) {
    for (int r = 1; r <= radius; ++r) {
        std::vector<TaPoint> ring;
        const auto consider = [&](int x, int y) {
            const CCell* cell = GetCell(x, y);
            if (cell != nullptr && (!roomOnly || cell->GetRoomIndex() != -1) &&
                CCell::CanEnter(cell, object, *this, false)) {
                ring.push_back({x, y});
            }
        };
        // Each side stops one cell short of the corner where the next side begins, so a ring's 8 *
        // r cells are considered once each: 8 for r = 1, 16 for r = 2. A corner counted twice
        // would be drawn twice as often.
        for (int x = centre.x - r; x <= centre.x + r - 1; ++x) {
            consider(x, centre.y - r);
        }
        for (int y = centre.y - r; y <= centre.y + r - 1; ++y) {
            consider(centre.x + r, y);
        }
        for (int x = centre.x + r; x >= centre.x - r + 1; --x) {
            consider(x, centre.y + r);
        }
        for (int y = centre.y + r; y >= centre.y - r + 1; --y) {
            consider(centre.x - r, y);
        }
        if (!ring.empty()) {
            out = ring[services_.random->Next() % static_cast<std::uint32_t>(ring.size())];
            return true;
        }
    }
    return false;
}

// Takes the first accepting cell in the fixed order of kNearbyCellOrder, without chance. On
// failure out is still written, with the centre, so the caller must look at the result to tell the
// two apart.
bool CDungeonMap::FindItemDropCell(TaPoint& out, const IItemImpl* item, TaPoint centre) {
    for (const TaPoint& offset : kNearbyCellOrder) {
        const TaPoint at{centre.x + offset.x, centre.y + offset.y};
        if (CCell::AcceptsItem(item, GetCell(at.x, at.y), *this)) {
            out = at;
            return true;
        }
    }
    out = centre;
    return false;
}

// The position is both question and answer. With both coordinates at 0 or above, that very cell is
// tested and the flags are not consulted; with either one negative, a free cell is searched for
// and written back.
bool CDungeonMap::FindPlacement(TaPoint& position, const IGameObj& object, int flags) {
    if (position.x >= 0 && position.y >= 0) {
        return CCell::CanEnter(GetCell(position.x, position.y), object, *this, false);
    }
    // An object whose attribute 1 is below 1 may land outside rooms as well. This branch honours
    // just the flags Accepts tests; those barring kinds of rooms count only in the room search.
    if (object.GetAttribute(1) < 1) {
        return PickFreeCellInRect(position, &object, {1, 1, GetWidth() - 1, GetHeight() - 1}, flags);
    }
    return PickRandomRoomPlace(position, &object, flags);
}

// Rooms of any kind can be drawn, shops and monster houses included. Without rooms the result is
// -1, which also avoids a modulo by zero.
int CDungeonMap::RandomRoomIndex() {
    if (rooms_.empty()) {
        return -1;
    }
    return static_cast<int>(services_.random->Next() % static_cast<std::uint32_t>(rooms_.size()));
}

IGameObj* CDungeonMap::CreateActor(int rank, int type, int category, int level, TaPoint position, int flags) {
    // The service takes level, category, type and rank in the reverse of this method's order;
    // swapping them would still compile.
    IGameObj* actor = services_.objects->CreateActor(level, category, type, rank, 0);
    if (actor == nullptr) {
        return nullptr;
    }
    // The entry test needs a finished object, so the actor is made first and given back to the
    // manager when no cell is found.
    if (!FindPlacement(position, *actor, flags)) {
        services_.objects->RemoveObject(actor);
        return nullptr;
    }
    PlaceObject(position.x, position.y, *actor);
    const bool shadow = holder_ != nullptr && holder_->GetFloorLayout().shadow;
    const bool disguised =
        player_ != nullptr && services_.actors->HasCondition(*player_, eConditionType::Trip);
    // The actor is announced after PlaceObject, so its cell and slot are already set by then.
    services_.actors->OnCreated(*actor, shadow, disguised);
    return actor;
}

IGameObj* CDungeonMap::PlaceItem(TaPoint position, IItemImpl* item, int flags) {
    IGameObj* wrapper = services_.objects->CreateItem(item);
    if (wrapper == nullptr) {
        return nullptr;
    }
    // Traps are kept off doors when a cell is searched for. A null item skips this test and is
    // placed like any other.
    if (item != nullptr && services_.items->CategoryOf(*item) == eItemCategory::Trap) {
        flags |= RPWithoutDoor;
    }
    if (!FindPlacement(position, *wrapper, flags)) {
        // The wrapper's destruction hands its content back to the item manager.
        services_.objects->RemoveObject(wrapper);
        return nullptr;
    }
    PlaceObject(position.x, position.y, *wrapper);
    return wrapper;
}

IGameObj* CDungeonMap::CreateLandform(int kind, TaPoint position, int flags) {
    IGameObj* feature = services_.objects->CreateLandform(kind);
    if (feature == nullptr) {
        return nullptr;
    }
    if (kind == eLandformType::TurbulentAir || kind == eLandformType::Poisonswamp) {
        flags |= RPWithoutDoor;
    }
    // RPForce skips both the test and the search, so the caller must then pass a real cell; a
    // negative position would be used as it stands.
    if ((flags & RPForce) == 0 && !FindPlacement(position, *feature, flags)) {
        services_.objects->RemoveObject(feature);
        return nullptr;
    }
    PlaceObject(position.x, position.y, *feature);
    services_.landforms->Populate(*feature);
    return feature;
}

// The array is indexed by direction and has gaps, so callers must skip nulls instead of reading
// the first entries. Neighbours in directions 2 and 5 alone give a result of 2 with out[2] and
// out[5] set.
int CDungeonMap::CollectAround(std::array<IGameObj*, 8>& out, TaPoint position, int objectType) const {
    out.fill(nullptr);
    const CCell* centre = GetCell(position.x, position.y);
    if (centre == nullptr || !IsObjectType(objectType)) {
        return 0;
    }
    int found = 0;
    for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
        const CCell* neighbour = centre->GetNeighbour(static_cast<eDirectionType::Value>(d));
        out[d] =
            neighbour != nullptr ? neighbour->GetOccupant(static_cast<eGameObjType>(objectType)) : nullptr;
        found += out[d] != nullptr ? 1 : 0;
    }
    return found;
}

// In a room, the manager's actors are filtered by position, with a border of one cell so that
// those in doorways count. Elsewhere the neighbouring cells are asked. Unlike TraceLine, this does
// not ask whether an actor is alive.
int CDungeonMap::CollectNearbyActors(std::vector<IGameObj*>& out, const IGameObj& object) const {
    out.clear();
    const CCell* cell = CellOf(object);
    if (cell == nullptr) {
        return 0;
    }
    const int room = cell->GetRoomIndex();
    if (room >= 0 && room < static_cast<int>(rooms_.size())) {
        const GenArea area = AreaOf(rooms_[room], 1);
        for (IGameObj* actor : services_.objects->GetObjects(eGameObjType::Actor)) {
            if (actor != &object && InArea(area, actor->GetCellPosition())) {
                out.push_back(actor);
            }
        }
    } else {
        for (int d = 0; d < eDirectionType::MaxDirection; ++d) {
            const CCell* neighbour = cell->GetNeighbour(static_cast<eDirectionType::Value>(d));
            if (IGameObj* actor =
                    neighbour != nullptr ? neighbour->GetOccupant(eGameObjType::Actor) : nullptr) {
                out.push_back(actor);
            }
        }
    }
    return static_cast<int>(out.size());
}

// Walks from the start and returns the cell where the line ends; the start cell's own occupants
// are not looked at. Zero steps return the start. Null means a bad start or direction, or an
// unlimited line.
const CCell* CDungeonMap::TraceLine(std::vector<IGameObj*>& hits, TaPoint start, int direction, int steps,
                                    bool ignoreWalls, bool landformMode) const {
    hits.clear();
    const CCell* current = GetCell(start.x, start.y);
    if (current == nullptr || direction < 0 || direction >= eDirectionType::MaxDirection) {
        return nullptr;
    }
    const auto d = static_cast<eDirectionType::Value>(direction);
    const IMapActors& actors = *services_.actors;
    // A negative count runs to the map's edge through walls and landforms and gathers all living
    // actors on the way. There is no stopping cell, hence the null.
    if (steps < 0) {
        for (const CCell* cell = current->GetNeighbour(d); cell != nullptr; cell = cell->GetNeighbour(d)) {
            IGameObj* actor = cell->GetOccupant(eGameObjType::Actor);
            if (actor != nullptr && actors.IsAlive(*actor)) {
                hits.push_back(actor);
            }
        }
        return nullptr;
    }
    const IMapLandforms& landforms = *services_.landforms;
    for (int step = 0; step < steps; ++step) {
        const CCell* next = current->GetNeighbour(d);
        if (next == nullptr) {
            return current;
        }
        // The blocked cell itself is returned, not the one before it. From x = 2 heading right
        // with a wall at x = 5, the third step returns the cell at 5, with no hits.
        if (!ignoreWalls && !CCell::CanStepTo(next, current, *this)) {
            return next;
        }
        current = next;
        // The order of the landform and actor tests matters. Outside landformMode a blocking
        // landform ends the line before an actor on the same cell can be hit; in landformMode the
        // actor is hit first and the landform is asked afterwards.
        const IGameObj* feature = current->GetOccupant(eGameObjType::Landform);
        if (feature != nullptr && !landformMode && !landforms.LetsItemsPass(*feature)) {
            return current;
        }
        IGameObj* actor = current->GetOccupant(eGameObjType::Actor);
        if (actor != nullptr && actors.IsAlive(*actor)) {
            hits.push_back(actor);
            return current;
        }
        if (feature != nullptr && landformMode && !landforms.LetsLinesPass(*feature)) {
            return current;
        }
    }
    return current;
}

// Where a thrown item ends: in a terrain feature that catches it, broken (a gap container scatters
// what it holds over the 5 × 5 cells around), used up by its hit, on the nearest free cell, or lost.

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "item/model/ItemCommandAdapter.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/FloorLanding.h"
#include "rules/action/item/ItemLines.h"
#include "rules/action/item/ItemUpkeep.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/items/sukima/SukimaImpl.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kBreakSound = 50;
constexpr float kArcHeight = 40;
constexpr float kBreakLift = 45;

// The cells a broken container's contents fall on, from the landing cell outward.
constexpr TaPoint kScatterCells[] = {{0, 0},  {1, 0},  {-1, 0}, {0, -1},  {1, -1}, {-1, -1}, {0, 1},
                                     {1, 1},  {-1, 1}, {2, 0},  {-2, 0},  {2, -1}, {-2, -1}, {2, 1},
                                     {-2, 1}, {0, -2}, {1, -2}, {-1, -2}, {2, -2}, {-2, -2}, {0, 2},
                                     {1, 2},  {-1, 2}, {2, 2},  {-2, 2}};

bool IsWall(const CCell& cell) {
    return cell.GetKind() == eCellType::Wall || cell.GetKind() == eCellType::HardWall;
}

bool IsFragile(const IItemImpl& item) {
    return item.HasSeal(eOrbType::Fragile) || item.HasEffectiveSeal(eOrbType::Fragile);
}

CDungeonMap& Map() {
    return *GetActorWorld().GetMap();
}

}  // namespace

// Picks one ending, and the order of the tests matters: a terrain feature comes first, then
// breaking, then being used up by a hit, and only what is left drops to the floor. With a null
// `end` there is no cell to land on, so the item is lost and no other ending is tried.
void CThrowAction::Land(const CCell* end, bool hitAnyone, bool metAnyone) {
    if (end == nullptr) {
        Append(new CCmdLogMessage(FormatItemLine("%sはなくなってしまった", *item_), arrival_, false));
        Append(new CCmdCallFunction(
            RunnableMethod<CThrowAction, IGameObj*>::Create(this, &CThrowAction::RemoveThrownItem, object_),
            arrival_));
        ChargeUnpaidWare(*item_);
        Append(new CCmdCallFunction(
            RunnableMethod<CThrowAction>::Create(this, &CThrowAction::ChargeSourceContainer), arrival_));
        return;
    }
    TaPoint cell{end->GetX(), end->GetY()};
    if (IsWall(*end)) {
        // The item cannot rest in a wall, so it goes one step back along its flight: moving by (1,
        // 0) into a wall at (8, 5), it lands at (7, 5).
        cell = {cell.x - kDirectionDx[direction_], cell.y - kDirectionDy[direction_]};
    }
    // False only when the item met someone but hit no one, as after a miss or a catch; it then
    // falls to the floor whole. An item that met nobody does break.
    const bool breaks = hitAnyone || !metAnyone;
    if (LandInFeature(cell)) {
        // The feature took the item.
    } else if (item_->Category() == eItemCategory::Sukima && breaks) {
        if (!Shatter(cell, hitAnyone)) {
            return;
        }
    } else if (IsFragile(*item_) && breaks) {
        Break(cell);
    } else if (hitAnyone) {
        Append(new CCmdCallFunction(
            RunnableMethod<CThrowAction, IGameObj*>::Create(this, &CThrowAction::RemoveThrownItem, object_),
            arrival_));
        ChargeUnpaidWare(*item_);
    } else {
        DropNear(cell);
    }
    AppendCommonTail();
}

// False when there is no cell, no terrain feature on it, or the feature does not take the item;
// Land then tries the other endings.
bool CThrowAction::LandInFeature(TaPoint cell) {
    const CCell* landing = Map().GetCell(cell.x, cell.y);
    auto* feature =
        landing != nullptr ? dynamic_cast<CLandform*>(landing->GetOccupant(eGameObjType::Landform)) : nullptr;
    if (feature == nullptr) {
        return false;
    }
    // A diagonal step counts as one, so the distance is the larger of the two differences: from
    // (3, 3) to (7, 5) it is 4, and a range of 10 leaves 6.
    const int distance = std::max(std::abs(cell.x - start_.x), std::abs(cell.y - start_.y));
    return feature->OnItemLanded(Commands(), item_, thrower_, range_ - distance, arrival_);
}

bool CThrowAction::Shatter(TaPoint cell, bool hitAnyone) {
    if (item_->Kind() == eSukimaType::ShelterSukima && hitAnyone) {
        Append(new CCmdCallFunction(
            RunnableMethod<CThrowAction, IGameObj*>::Create(this, &CThrowAction::RemoveThrownItem, object_),
            arrival_));
        ChargeUnpaidWare(*item_);
        return false;
    }
    const float time = arrival_ + kBreakDelay;
    if (auto* box = dynamic_cast<CSukimaImpl*>(item_)) {
        ControllerItemCommands effect(Commands());
        // Comes before ScatterContents, so the container still holds its items when its own break
        // effect runs.
        box->OnBreak(effect, thrower_, cell, time);
        ScatterContents(cell, time);
    }
    Break(cell);
    return true;
}

// The items are taken out at once, while their appearance, arcs and placing are queued from
// `time`. The cast below relies on Shatter having tested the type.
void CThrowAction::ScatterContents(TaPoint cell, float time) {
    auto& box = static_cast<CSukimaImpl&>(*item_);
    CDungeonMap& map = Map();
    CGameObjManager* objects = map.GetServices().objects;
    // Read before the loop, since taking items out changes the container's count, while `several`
    // must go by the original number.
    const int count = box.Count();
    const bool several = count > 1;
    const bool cursed = box.HasFlag(ItemFlag::Cursed);
    std::size_t next = 0;
    int scattered = 0;
    for (int n = 0; n < count && box.Count() > 0 && objects != nullptr; ++n) {
        IItemImpl* taken = box.TakeItemAt(0);
        IItemImpl* item = cursed ? CurseItem(*taken) : taken;
        const TaPoint* place = nullptr;
        // `next` carries on from item to item, so a cell is tried once in the whole scatter.
        // Placing is deferred, so the map does not yet show where earlier items will lie. If (0,
        // 0) is accepted, (1, 0) refused and (-1, 0) accepted, the first two items get (0, 0) and
        // (-1, 0), and the third starts at (0, -1).
        while (next < std::size(kScatterCells) && place == nullptr) {
            const TaPoint& offset = kScatterCells[next++];
            const CCell* candidate = map.GetCell(cell.x + offset.x, cell.y + offset.y);
            // A cell still occupied by the thrown container counts as free, because Break has that
            // object removed.
            if (candidate != nullptr && (candidate->GetOccupant(eGameObjType::Item) == object_ ||
                                         CCell::AcceptsItem(item, candidate, map))) {
                place = &offset;
            }
        }
        IGameObj* object = objects->CreateItem(item);
        if (object == nullptr) {
            RemoveItemFromPlay(*item);
            continue;
        }
        // The object stays hidden until `time`. DropItemOnCell's deferred call clears the flight
        // flag and restores the normal priority on landing.
        object->SetPriority(eGameObjPriority::Top);
        object->SetVisible(false);
        object->SetFlags(kItemInFlight);
        ControllerItemCommands(Commands()).AddCall([object] { object->SetVisible(true); }, time);
        if (place != nullptr) {
            const TaPoint at{cell.x + place->x, cell.y + place->y};
            DropItemOnCell(*object, at, time, several);
            ChargeWareOutsideShop(map, *item, at);
            ++scattered;
        } else {
            // Reached when all the scatter cells are spent: the item arcs to the landing cell and
            // is lost there.
            LoseItem(*object, cell, time);
            ChargeUnpaidWare(*item);
        }
    }
    if (scattered > 0) {
        Append(new CCmdLogMessage(FormatLine("%d個のアイテムが地面に落ちた", scattered), time + kLandingArc,
                                  false));
    }
}

void CThrowAction::Break(TaPoint cell) {
    if (Map().IsVisible(*object_, cell)) {
        if (IGameObj* effect = CreateEffectOn(*object_, eEffectType::HollowCrumble, 1, 0, 0)) {
            effect->SetPixelPosition(to_[0], to_[1] - kBreakLift);
            Append(new CCmdPlayEffect(effect, nullptr, false, arrival_, CCmdPlayEffect::kUntilClipEnds));
        }
    }
    Append(new CCmdPlaySE(kBreakSound, arrival_));
    Append(new CCmdCallFunction(
        RunnableMethod<CThrowAction, IGameObj*>::Create(this, &CThrowAction::RemoveThrownItem, object_),
        arrival_));
    ChargeUnpaidWare(*item_);
}

void CThrowAction::DropNear(TaPoint cell) {
    CDungeonMap& map = Map();
    TaPoint landing = cell;
    // The search may settle on another cell than `cell`, so the drop and the shop's charge both go
    // by `landing`.
    if (map.FindItemDropCell(landing, item_, cell)) {
        DropItemOnCell(*object_, landing, arrival_, false);
        ChargeWareOutsideShop(map, *item_, landing);
    } else {
        LoseItem(*object_, cell, arrival_);
        ChargeUnpaidWare(*item_);
    }
}

void CThrowAction::PresentArc(IGameObj& object, TaPoint cell, float time) {
    Append(new CCmdParabolicMove(&object, {to_[0], to_[1]}, CellPixel(cell, object), kArcHeight, time,
                                 time + kLandingArc));
}

void CThrowAction::DropItemOnCell(IGameObj& object, TaPoint cell, float time, bool several) {
    CDungeonMap& map = Map();
    // Cells are 100 pixels wide, so `to_` at (450, 350) lies in cell (4, 3). Seeing either end of
    // the arc is enough to show it; if neither is visible, the object is placed at `time` without
    // an arc.
    const TaPoint under{static_cast<int>(to_[0]) / 100, static_cast<int>(to_[1]) / 100};
    float landed = time;
    if (map.IsVisible(object, cell) || map.IsVisible(object, under)) {
        PresentArc(object, cell, time);
        landed = time + kLandingArc;
    }
    Append(
        new CCmdLogMessage(FormatItemLine("%sは地面に落ちた", object.GetDisplayName(), ""), landed, several));
    IGameObj* placed = &object;
    CDungeonMap* floor = &map;
    // The call runs later, so it captures copies of the pointers and the cell; references to the
    // parameters would be gone by then. Until it runs, the object is not placed on the map.
    ControllerItemCommands(Commands())
        .AddCall(
            [floor, placed, cell] {
                floor->PlaceObject(cell.x, cell.y, *placed);
                placed->ClearFlags(kItemInFlight);
                placed->SetPriority(eGameObjPriority::DepthSorted);
            },
            landed);
    LetFeatureReact(map, cell, object);
}

// Makes no charge for the item: both callers do that themselves. It works on `object` and not on
// `object_` because the contents of a broken container are lost this way too.
void CThrowAction::LoseItem(IGameObj& object, TaPoint cell, float time) {
    float lost = time;
    if (Map().IsVisible(object, cell)) {
        PresentArc(object, cell, time);
        lost = time + kLandingArc;
    }
    Append(new CCmdLogMessage(FormatItemLine("%sはなくなってしまった", object.GetDisplayName(), ""), lost,
                              false));
    Append(new CCmdCallFunction(
        RunnableMethod<CThrowAction, IGameObj*>::Create(this, &CThrowAction::RemoveThrownItem, &object),
        lost));
}

void CThrowAction::AppendCommonTail() {
    Append(new CCmdCallFunction(
        RunnableMethod<CThrowAction>::Create(this, &CThrowAction::ChargeSourceContainer), arrival_));
}

/*
 * Moves the actors in its records to other cells, with a picture if the change can be seen and at
 * once if not. The constructors only note source and wanted destination; Execute settles the
 * destinations first, then either queues the fade, smoke and move commands or calls ApplyWarp
 * directly. ApplyWarp is therefore the one place where the map changes, reached from both paths.
 * The records left after the choice all have a destination, which the presenting code relies on.
 */
#include "rules/action/place/WarpAction.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CallCommand.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GenRoom.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DelayedMessageQueue.h"

namespace {

// Room picks leave out the buried-treasure rooms.
constexpr int kNoTreasureRooms = 8;
// Index of the actor attribute for floor; ChooseFor takes a value of 0 or less to mean that the
// actor cannot walk there.
constexpr int kFloorTerrain = 1;
constexpr int kSmokeSound = 21;

CCell* CellOf(CDungeonMap& map, TaPoint point) {
    return map.GetCell(point.x, point.y);
}

TaPoint PointOf(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

// The effect may fail to be created; the sound is queued all the same.
void AppendSmoke(CCommandController& commands, const CCell& cell, float time) {
    if (IGameObj* smoke = CreateEffectAt(PointOf(cell), eEffectType::Effect_LvUpSmoke, 2, 50, 25)) {
        commands.Append(new CCmdPlayEffect(smoke, nullptr, false, time, time + CWarpAction::kSmokeLength));
    }
    commands.Append(new CCmdPlaySE(kSmokeSound, time));
}

}  // namespace

// With no actor or no map the record list stays empty, and Execute then has nothing to move and
// returns false.
CWarpAction::CWarpAction(CActor* actor) : CPresentedAction(actor) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (actor != nullptr && map != nullptr) {
        records_.push_back({actor, CellOf(*map, actor->GetCellPosition()), nullptr});
    }
}

// A record exists only if the delegated constructor found a map, so the map is not tested again
// here.
CWarpAction::CWarpAction(CActor* actor, const TaPoint& cell) : CWarpAction(actor) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (!records_.empty()) {
        records_.front().destination = CellOf(*map, cell);
    }
}

// Returns null when no place is found. A creature barred from floor first tries the whole map; if
// that fails it is changed into a walker and falls through to the room pick, so this method can
// alter the actor as well as choose for it.
CCell* CWarpAction::ChooseFor(CActor& actor) {
    CDungeonMap& map = *GetActorWorld().GetMap();
    TaPoint place;
    if (actor.GetAttribute(kFloorTerrain) <= 0) {
        const GenArea inside{1, 1, map.GetWidth() - 2, map.GetHeight() - 2};
        if (map.PickFreeCellInRect(place, &actor, inside, kNoTreasureRooms)) {
            return CellOf(map, place);
        }
        // Nowhere to swim to: the creature is silenced and walks from now on.
        actor.GetConditions().SetCondition(eConditionType::Silence, -1);
        // Resets every terrain class, not just floor, so that the room pick below treats the
        // creature as an ordinary walker.
        for (int terrain = 0; terrain < kTerrainClassCount; ++terrain) {
            actor.SetAttributeWord(terrain, kDefaultAttributeWords[static_cast<std::size_t>(terrain)]);
        }
    }
    return map.PickRandomRoomPlace(place, &actor, kNoTreasureRooms) ? CellOf(map, place) : nullptr;
}

void CWarpAction::ChooseDestinations() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    for (TeleportObjInfo& record : records_) {
        // Tested when the action runs, not when it is built, since the cell may have been taken in
        // between.
        if (record.destination != nullptr &&
            !CCell::CanEnter(record.destination, *record.object, map, false)) {
            record.destination = nullptr;
        }
        if (record.destination == nullptr) {
            record.destination = ChooseFor(*record.object);
        }
    }
    // Drops the actors with nowhere to go, which stay where they are. Execute and the presenting
    // methods dereference the destination without a test, so this must come before them.
    std::erase_if(records_, [](const TeleportObjInfo& record) { return record.destination == nullptr; });
}

bool CWarpAction::Execute() {
    ClearCommands();
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    ChooseDestinations();
    bool seen = false;
    // One answer covers the whole batch: if either end of a single warp is visible, all the
    // records are presented.
    for (const TeleportObjInfo& record : records_) {
        seen = seen ||
               (record.source != nullptr && map->IsVisible(*record.object, PointOf(*record.source))) ||
               map->IsVisible(*record.object, PointOf(*record.destination));
    }
    SetVisible(seen);
    for (const TeleportObjInfo& record : records_) {
        if (seen) {
            PresentWarpOut(record);
            PresentWarpIn(record);
        } else {
            ApplyWarp(record);
        }
    }
    return seen;
}

void CWarpAction::PresentWarpOut(const TeleportObjInfo& record) {
    if (record.source != nullptr) {
        AppendSmoke(Commands(), *record.source, 0);
    }
    Append(new CCmdSetAlpha(record.object, 255, 0, 0, kFadeTime));
}

// The move falls between the two fades: the actor is transparent at kFadeTime, about 0.18 s, is
// put on the new cell then, and is opaque again at about 1.24 s.
void CWarpAction::PresentWarpIn(const TeleportObjInfo& record) {
    Append(new CCmdCallFunction(
        RunnableMethod<CWarpAction, TeleportObjInfo>::Create(this, &CWarpAction::ApplyWarp, record),
        kFadeTime));
    Append(new CCmdSetAlpha(record.object, 0, 255, kFadeTime, kFadeTime + kSmokeLength));
    AppendSmoke(Commands(), *record.destination, kFadeTime);
}

// The record comes by value because a queued call runs long after the loop that made it.
void CWarpAction::ApplyWarp(TeleportObjInfo record) {
    CDungeonMap* map = GetActorWorld().GetMap();
    CActor& actor = *record.object;
    if (map == nullptr || record.destination == nullptr) {
        return;
    }
    const TaPoint to = PointOf(*record.destination);
    map->PutObject(actor, to.x, to.y);
    const std::array<float, 2>& offset = actor.GetDrawOffset();
    actor.SetPixelPosition(static_cast<float>(to.x * 100) + offset[0],
                           static_cast<float>(to.y * 100) + offset[1]);
    // A warp onto its own cell only sets the position again; facing, room, target and sight are
    // left alone.
    if (record.destination == record.source) {
        return;
    }
    actor.GetStatus().facing = eDirectionType::South;
    actor.ChangeMotion(eDirectionType::South);
    actor.UpdateCurrentRoom();
    if (IActorImpl* impl = ActorImplOf(actor)) {
        impl->ForgetCurrentTarget();
    }
    if (actor.GetStatus().category == eActorCategory::Player) {
        // Sight is recomputed from the new cell before the notice goes out.
        map->RefreshSight();
        NotifyNow(actor);
    }
    if (actor.IsPlayerSide()) {
        // The source is optional here because a record may have none; the destination is certain
        // by now.
        map->MarkSeen(
            to, record.source != nullptr ? std::optional<TaPoint>(PointOf(*record.source)) : std::nullopt);
    }
}

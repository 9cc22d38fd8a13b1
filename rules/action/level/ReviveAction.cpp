/*
 * Picks a cell for the fallen actor, fades it out, moves and restores it, and fades it in again.
 * Execute stores the choice in target_, which PresentAppear and ApplyRevive read, so ApplyRevive
 * does nothing before a successful Execute. A seen revival queues ApplyRevive at kFadeTime with a
 * pointer to this action, which must therefore outlive its commands; an unseen one calls it at
 * once and sets the final facing and opacity directly.
 */
#include "rules/action/level/ReviveAction.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/PlacementCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/action/ActorNotices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/death/DeathRun.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"
#include "world/DelayedMessageQueue.h"
#include "world/TurnOrder.h"

namespace {

constexpr const char* kRevivedLine = "%sは復活した";
constexpr const char* kSubstituteLine = "身代わりが守ってくれた！";

struct StyleLook {
    int effect;
    float scale;
    int sound;
    float length;
};

// Indexed by style; the style without effect lasts "−1" so that its fade in ends before it starts.
constexpr StyleLook kStyles[] = {
    {-1, 0, -1, -1.0f},
    {47, 2, 21, 1.0666667f},
    {49, 4, 18, 0.6f},
};

// The neighbours of the reviver tried in turn, as turns from its facing: behind first, the front last.
constexpr int kReviverSides[] = {4, 5, 3, 6, 2, 7, 1, 0};

constexpr int kVoicePlayerRevived = 8;
constexpr int kVoiceRevived = 9;

const StyleLook& Look(int style) {
    // Styles outside the table take the nearest entry: −3 gives the style without effect, 7 gives
    // the blaze.
    return kStyles[std::clamp(style, 0, 2)];
}

// A burst of the style on the cell from the time; nothing for the style without effect.
void AppendBurst(CCommandController& commands, int style, TaPoint cell, float time) {
    const StyleLook& look = Look(style);
    if (look.effect < 0) {
        return;
    }
    if (IGameObj* effect = CreateEffectAt(cell, look.effect, look.scale, 50, 25)) {
        commands.Append(new CCmdPlayEffect(effect, nullptr, false, time, time + look.length));
    }
    commands.Append(new CCmdPlaySE(look.sound, time));
}

TaPoint CellPoint(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

bool Seen(const CDungeonMap* map, const IGameObj& object, TaPoint cell) {
    return map == nullptr || map->IsVisible(object, cell);
}

}  // namespace

// The fourth argument alone tells the two constructors apart: a bool selects this one, a float the
// other, and a double such as 0.5 is ambiguous, so write 0.5f. Clearing nextToReviver_ without a
// reviver lets later code dereference reviver_ whenever the flag is set.
CReviveAction::CReviveAction(CActor* revived, CActor* reviver, bool nextToReviver, bool swapMessage)
    : CPresentedAction(revived),
      revived_(revived),
      reviver_(reviver),
      nextToReviver_(reviver != nullptr && nextToReviver),
      swapMessage_(swapMessage) {}

CReviveAction::CReviveAction(CActor* revived, CActor* anchor, bool nearAnchor, float hitpointFraction)
    : CPresentedAction(revived),
      revived_(revived),
      anchor_(anchor),
      hitpointFraction_(hitpointFraction),
      nearAnchor_(nearAnchor) {}

// Returns the first neighbour the revived actor can enter, or null when all eight refuse. The mask
// wraps the eight directions: facing 6 with side 4 gives 10 & 7 = 2, straight behind.
CCell* CReviveAction::CellNextToReviver() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    const TaPoint centre = reviver_->GetCellPosition();
    for (int side : kReviverSides) {
        const int direction = (reviver_->GetStatus().facing + side) & 7;
        CCell* cell = map.GetCell(centre.x + kDirectionDx[direction], centre.y + kDirectionDy[direction]);
        if (CCell::CanEnter(cell, *revived_, map, false)) {
            return cell;
        }
    }
    return nullptr;
}

CCell* CReviveAction::RandomRoomCell() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    TaPoint place;
    // Null when the map finds no place, which makes Execute return false and leaves the actor
    // fallen.
    return map.PickRandomRoomPlace(place, revived_, 0) ? map.GetCell(place.x, place.y) : nullptr;
}

CCell* CReviveAction::CellNearAnchor() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    TaPoint place;
    if (map.FindFreeCellAround(place, *anchor_, 4, anchor_->GetCellPosition(), false)) {
        return map.GetCell(place.x, place.y);
    }
    return RandomRoomCell();
}

CCell* CReviveAction::CellWhereFallen() {
    CDungeonMap& map = *GetActorWorld().GetMap();
    const TaPoint fallen = revived_->GetCellPosition();
    CCell* cell = map.GetCell(fallen.x, fallen.y);
    // Only the terrain is tested: the actor returns on the spot when its attribute for the cell's
    // terrain class is above zero.
    if (cell != nullptr && revived_->GetAttribute(cell->GetTerrainClass()) > 0) {
        return cell;
    }
    return RandomRoomCell();
}

// A reviver hemmed in on every side does not fail the revival: the choice falls through to the
// cell where the actor fell, since that constructor sets no anchor. With an anchor and nearAnchor_
// set, the fallen cell is not considered.
CCell* CReviveAction::ChooseCell() {
    if (nextToReviver_) {
        if (CCell* cell = CellNextToReviver()) {
            return cell;
        }
    }
    if (anchor_ != nullptr && nearAnchor_) {
        return CellNearAnchor();
    }
    return CellWhereFallen();
}

bool CReviveAction::Execute() {
    ClearCommands();
    const CDungeonMap* map = GetActorWorld().GetMap();
    target_ = revived_ != nullptr && map != nullptr ? ChooseCell() : nullptr;
    if (target_ == nullptr) {
        return false;
    }
    target_->SetTransientFlags(target_->GetTransientFlags() | CellTransitMark);
    // The player's own revival is presented whatever the map shows; another actor needs its old or
    // its new cell in sight.
    const bool seen = revived_->GetStatus().category == eActorCategory::Player ||
                      Seen(map, *revived_, revived_->GetCellPosition()) ||
                      Seen(map, *revived_, CellPoint(*target_));
    SetVisible(seen);
    if (seen) {
        if (startDelay_ > 0) {
            Append(new CCmdWait(true, startDelay_));
        }
        PresentVanish();
        PresentAppear();
        // At kFadeTime the fade out has reached zero opacity, so the jump to the new cell is not
        // seen.
        Append(new CCmdCallFunction(
            RunnableMethod<CReviveAction, CActor*>::Create(this, &CReviveAction::ApplyRevive, revived_),
            kFadeTime));
    } else {
        ApplyRevive(revived_);
        revived_->GetStatus().facing = eDirectionType::South;
        revived_->ChangeMotion(eDirectionType::South);
        revived_->SetAlpha(255);
    }
    // Taken at once on both paths, even though a seen actor is restored only later, at kFadeTime.
    revived_->SetActionPoints(0);
    return seen;
}

void CReviveAction::PresentVanish() {
    AppendBurst(Commands(), vanishStyle_, revived_->GetCellPosition(), 0);
    Append(new CCmdSetAlpha(revived_, 255, 0, 0, kFadeTime));
}

void CReviveAction::PresentAppear() {
    const TaPoint target = CellPoint(*target_);
    AppendBurst(Commands(), appearStyle_, target, kFadeTime);
    // The flag is still set when no neighbouring cell was free, so the actor then turns towards
    // the reviver from wherever it lands.
    if (nextToReviver_) {
        const TaPoint towards = reviver_->GetCellPosition();
        Append(new CCmdSetDirection(revived_,
                                    VectorToDirection(static_cast<float>(towards.x - target.x),
                                                      static_cast<float>(towards.y - target.y)),
                                    kFadeTime));
    }
    Append(new CCmdIdleAnim(revived_, kFadeTime, false));
    // Starts where the fade out ended, about 0.18 s. With the smoke it lasts 1.07 s and ends near
    // 1.24 s; with the blaze it ends near 0.78 s.
    Append(new CCmdSetAlpha(revived_, 0, 255, kFadeTime, kFadeTime + Look(appearStyle_).length));
}

void CReviveAction::ApplyRevive(CActor* revived) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (revived == nullptr || map == nullptr || target_ == nullptr) {
        return;
    }
    const bool player = revived->GetStatus().category == eActorCategory::Player;
    revived->GetVoice().Play(-1, player ? kVoicePlayerRevived : kVoiceRevived);
    if (player) {
        GetDeathRun().CountRevival();
    }

    // Read before PlaceObject moves the actor, because the turn order test and MarkSeen need the
    // old cell.
    const TaPoint from = revived->GetCellPosition();
    const TaPoint to = CellPoint(*target_);
    map->PlaceObject(to.x, to.y, *revived);
    if (to != from) {
        if (ITurnOrder* turns = CurrentTurnOrder()) {
            turns->QueueSteppedActor(*revived);
        }
    }

    ConditionController& conditions = revived->GetConditions();
    for (int type = 0; type < eConditionType::MaxCondition; ++type) {
        if (type != eConditionType::Revival && conditions.IsActive(type)) {
            conditions.RemoveCondition(type);
        }
    }
    // The share is taken of the maximum before SetLevel, while the clamp reads the maximum again
    // afterwards. A maximum of 45 with 0.5 gives 22.5, rounded to 23; if SetLevel left a maximum
    // of 20, the actor would get 20.
    const int maximum = revived->GetStatus().maxHitPoints;
    const int restored = static_cast<int>(std::lround(hitpointFraction_ * static_cast<float>(maximum)));
    if (IActorController* controller = revived->GetController()) {
        controller->SetLevel(revived->GetStatus().level);
    }
    revived->SetHitpoint(std::clamp(restored, 0, static_cast<int>(revived->GetStatus().maxHitPoints)));
    // Set after the loop above, which would otherwise strip it again.
    if (invincible_) {
        conditions.SetCondition(eConditionType::Invincible, -1);
    }

    if (player) {
        revived->UpdateCurrentRoom();
        map->RefreshSight();
        NotifyNow(*revived);
    }
    if (revived->IsPlayerSide()) {
        map->MarkSeen(to, from);
    }
    // ForgetTarget takes a list of deaths, so the revived actor is wrapped as a list of one and
    // passed to each listed actor that has an IActorImpl.
    std::vector<DeadInfo> forgotten{DeadInfo{revived}};
    if (const CGameObjManager* objects = map->GetServices().objects) {
        for (IGameObj* object : objects->GetObjects(eGameObjType::Actor)) {
            if (IActorImpl* impl = ActorImplOf(*static_cast<CActor*>(object))) {
                impl->ForgetTarget(forgotten);
            }
        }
    }

    if (swapMessage_) {
        PostMessage(kSubstituteLine, false);
    } else {
        char line[256];
        std::snprintf(line, sizeof line, kRevivedLine, revived->GetDisplayName());
        PostMessage(line, false);
    }
}

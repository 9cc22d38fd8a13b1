// An actor's part in the turns: its action points, its turn hooks, its reactions and its death.

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "actor/ActorWorld.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemImpl.h"
#include "item/model/ItemManagers.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

// The chance (in 10000) of a search seal breaking at the end of a round.
constexpr int kRoundEndBreakage = 200;
// Floor flag of the run: a theft is under way.
constexpr int kFloorTheft = 0x02;
// Seconds before the revival on a revive tag starts.
constexpr float kTagReviveDelay = 1.0f;

}  // namespace

void CActor::SetActionPoints(int points) {
    // Clamped before the narrowing cast: 40000 is stored as 32767 instead of wrapping to a
    // negative count, and a negative request becomes 0.
    actionPoints_ = static_cast<std::int16_t>(std::clamp(points, 0, 32767));
}

void CActor::BeginTurn() {
    if (controller_ != nullptr) {
        controller_->OnTurnStart();
    }
    conditions_.OnActorTurnStart();
}

void CActor::FinishAction() {
    conditions_.OnActorTurnEnd();
    ApplyTurnEndSeals();
}

// The room is looked up after the behaviour's hook, so if that hook moves the actor, the room
// follows its final cell.
void CActor::FinishMove() {
    if (behavior_ != nullptr) {
        behavior_->AfterMove();
    }
    UpdateCurrentRoom();
}

void CActor::UpdateCurrentRoom() {
    const int room = GetActorWorld().RoomIndexAt(GetCellPosition());
    const int left = status_.room;
    // Stored before the hooks run, so a controller that reads the status from them already finds
    // the new room. Without a controller the room is still kept up to date.
    status_.room = static_cast<std::int16_t>(room);
    if (controller_ == nullptr || room == left) {
        return;
    }
    // Index -1 is a corridor and fires no hook: from room 2 into a corridor only the leave hook
    // runs, from room 2 straight into room 3 both do, leaving first.
    if (left >= 0) {
        controller_->OnLeaveRoom(left);
    }
    if (room >= 0) {
        controller_->OnEnterRoom(room);
    }
}

void CActor::EndTurn() {
    if (behavior_ != nullptr) {
        behavior_->OnUpkeep();
    }
    if (controller_ != nullptr) {
        controller_->TurnUpkeep();
    }
    conditions_.TickDurations();
    // Follows the tick, so the stats are worked out from the conditions as the tick left them.
    RecalcStats();
    DozeOff();
    // 200 in 10000 is a 2% chance each round.
    RollSealBreakage(kRoundEndBreakage);
}

bool CActor::ResolveReaction(const TurnReaction& reaction) {
    switch (reaction.kind) {
        case 0:
        case 1:
        case 2:
            // Between being queued and resolved the other side may have fallen; a counter against
            // nobody or against 0 hit points is dropped.
            if (reaction.other == nullptr || reaction.other->GetStatus().hitPoints == 0) {
                return false;
            }
            return GetActorActions().PushCounterAttack(*this, *reaction.other, reaction.kind, reaction.value);
        case 3:
            return GetActorActions().DropMoney(*this);
        case 4:
            return behavior_ != nullptr && behavior_->OnCounter(reaction);
        default:
            return false;
    }
}

// Returns true when the death stands, and only then are the hit points set to 0 here. A forced
// death skips the hooks and both revivals.
bool CActor::ResolveDeath(const DeadInfo& death) {
    if (death.forced != 0) {
        status_.hitPoints = 0;
        return true;
    }
    // The conditions are asked first; if they refuse the death, the behaviour is not asked at all.
    if (!conditions_.OnDeath(death) || (behavior_ != nullptr && !behavior_->OnDying(death))) {
        return false;
    }
    // The tag is tried first, so an amulet is not spent while a tag can still revive the actor.
    if (ReviveOnTag() || ReviveByAmulet()) {
        return false;
    }
    status_.hitPoints = 0;
    return true;
}

bool CActor::ReviveOnTag() {
    IActorWorld& world = GetActorWorld();
    TaPoint cell;
    // A thief, or a player carrying unpaid goods, is not taken.
    if (status_.category != 0 || (world.GetFloorFlags() & kFloorTheft) != 0 || world.GetUnpaidTotal() != 0 ||
        !world.FindFreeLandform(eLandformType::ReviveTag, cell)) {
        return false;
    }
    // The actor moves onto the tag's cell before the tag is taken off the floor, so each tag
    // serves one revival.
    world.PlaceActor(*this, cell);
    world.RemoveLandformAt(cell);
    GetActorActions().PushRevive(*this, kTagReviveDelay, false);
    return true;
}

bool CActor::ReviveByAmulet() {
    IItemImpl* amulet = equipment_[SlotAmulet];
    if (amulet == nullptr) {
        return false;
    }
    if (HasOrb(SlotAmulet, eOrbType::Dummy)) {
        // The stand-in amulet is spent on the revival.
        GetActorActions().PushRevive(*this, 0, false);
        // Taken out of the slot and the bag before the item manager removes it, so neither is left
        // pointing at a removed item.
        UnequipAmulet(true);
        bag_.Remove(amulet);
        if (CDungeonItemManager* items = GetDungeonItemManager()) {
            items->RemoveItem(amulet, false);
        }
        ITurnOrder* turns = CurrentTurnOrder();
        if (status_.category == 0 && turns != nullptr) {
            turns->ClearSpeedPoints();
        }
        return true;
    }
    if (HasAttachedOrb(eOrbType::Phoenix, SlotAmulet)) {
        GetActorActions().PushRevive(*this, 0, true);
        // Here only the seal is used up; the amulet stays worn, hence the fresh stats.
        amulet->RemoveSeal(eOrbType::Phoenix);
        RecalcStats();
        return true;
    }
    return false;
}

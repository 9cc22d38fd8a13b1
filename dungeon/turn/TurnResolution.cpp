// The consequences of a batch of actions, sub-phase by sub-phase.

#include <array>
#include <functional>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "dungeon/turn/TrapStep.h"
#include "dungeon/turn/TurnFloor.h"
#include "dungeon/turn/TurnManager.h"
#include "item/model/FloorItem.h"
#include "map/GameObjManager.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/DungeonEnums.h"

namespace {

// Works through the consequences of one batch of moves or actions as a state machine that can be
// left and taken up again. Resolve walks one of two fixed orders of sub-phases. Those with a queue
// take one entry at a time, and SettleEntry waits for its presentation and resolves the deaths it
// caused before the next is taken. The position lives in members, subPhase_ in the order, subStep_
// within an entry and deathStep_ within the deaths, so a call repeated after kWait goes on where
// the last one stopped.
enum class SubPhase { Deaths, Traps, Landforms, Stepped, StepOnItem, CellEvent, Reactions, Acted };

constexpr std::array<SubPhase, 6> kAfterMove = {SubPhase::Acted,   SubPhase::Traps,      SubPhase::Landforms,
                                                SubPhase::Stepped, SubPhase::StepOnItem, SubPhase::CellEvent};
// Only this order has Deaths and Reactions as sub-phases of their own. After a move, deaths are
// resolved through SettleEntry, as part of the entry that caused them.
constexpr std::array<SubPhase, 7> kAfterAction = {
    SubPhase::Deaths,     SubPhase::Traps,     SubPhase::Landforms, SubPhase::Stepped,
    SubPhase::StepOnItem, SubPhase::Reactions, SubPhase::Acted};

constexpr std::uint32_t kGameOverOrClear = eGameFlags::GameOver | eGameFlags::GameClear;
// A trap that sends the party on ends the floor.
constexpr std::uint32_t kTrapFloorChange =
    eGameFlags::NextFloor | eGameFlags::PrevFloor | eGameFlags::NextDungeon;

}  // namespace

// The caller must pass the same kind until the result is no longer kWait, because subPhase_ is a
// bare index: 1 means Traps in both orders, but 0 means Acted after a move and Deaths after an
// action.
int TurnManager::Resolve(Resolution kind, float dt) {
    const SubPhase* order = kind == Resolution::AfterMove ? kAfterMove.data() : kAfterAction.data();
    const int count = kind == Resolution::AfterMove ? static_cast<int>(kAfterMove.size())
                                                    : static_cast<int>(kAfterAction.size());
    while (subPhase_ < count) {
        int result = kDone;
        switch (order[subPhase_]) {
            case SubPhase::Deaths:
                result = ResolveDeaths(dt);
                break;
            case SubPhase::Reactions:
                result = ResolveReactions(dt);
                break;
            case SubPhase::Acted:
                result = ResolveActors(acted_, false, dt);
                break;
            case SubPhase::Stepped:
                result = ResolveActors(stepped_, true, dt);
                break;
            case SubPhase::Traps:
                result = ResolveTraps(dt);
                break;
            case SubPhase::Landforms:
                result = ResolveLandforms(dt);
                break;
            case SubPhase::StepOnItem:
                result = ResolvePlayerStep(false, dt);
                break;
            case SubPhase::CellEvent:
                result = ResolvePlayerStep(true, dt);
                break;
            default:
                break;
        }
        if (result == kWait) {
            return kWait;
        }
        // Any other result is a floor ending, so the sub-phases still to come are skipped.
        if (result != kDone) {
            EndResolution();
            return result;
        }
        ++subPhase_;
        subStep_ = 0;
        deathStep_ = 0;
    }
    EndResolution();
    return kDone;
}

// Drops entries not yet reached, which matters when the floor ends midway: the queues hold plain
// actor pointers that must not carry over into the next batch.
void TurnManager::EndResolution() {
    acted_.clear();
    stepped_.clear();
    onLandform_.clear();
    onTrap_.clear();
    reactions_.clear();
    ResetResolution();
}

void TurnManager::ForgetTargets(std::vector<DeadInfo>& deaths) {
    for (IGameObj* object : objects_.GetObjects(eGameObjType::Actor)) {
        if (IActorImpl* impl = ActorImplOf(*static_cast<CActor*>(object))) {
            impl->ForgetTarget(deaths);
        }
    }
}

// Resolves deaths in waves. If presenting one wave adds new deaths, the loop starts again with
// those, and the goal and the game-over flags are looked at only once a wave leaves none behind.
int TurnManager::ResolveDeaths(float dt) {
    for (;;) {
        if (deathStep_ == 0) {
            if (deaths_.empty()) {
                return kDone;
            }
            std::vector<DeadInfo> standing;
            for (const DeadInfo& death : deaths_) {
                if (death.victim->GetObjType() == static_cast<int>(eGameObjType::Actor) &&
                    static_cast<CActor*>(death.victim)->ResolveDeath(death)) {
                    standing.push_back(death);
                }
            }
            // Emptied before the demise is presented, so that anything found in deaths_ afterwards
            // is a new death. ResolveDeath must not add to the list while the loop above walks it.
            deaths_.clear();
            if (!standing.empty()) {
                ForgetTargets(standing);  // may take carried bodies off the list
            }
            if (!standing.empty()) {
                TellLandformsOfDeaths(standing);
                GetActorActions().PushDemise(standing);
            }
            deathStep_ = 1;
        }
        if (!Presented(dt)) {
            return kWait;
        }
        deathStep_ = 0;
        if (deaths_.empty()) {
            if (floor_ != nullptr) {
                floor_->TestGoal();
            }
            const int end = FloorEnding(kGameOverOrClear);
            return end != 0 ? end : kDone;
        }
    }
}

// Here subStep_ 1 means the entry is still being presented and 2 that its deaths are being
// resolved. A wait during the deaths leaves it at 2, so the next call does not wait for the
// entry's own presentation again. Back at 0, the caller may take the next entry.
int TurnManager::SettleEntry(float dt) {
    if (subStep_ == 1) {
        if (!Presented(dt)) {
            return kWait;
        }
        subStep_ = 2;
    }
    const int result = ResolveDeaths(dt);
    if (result == kDone) {
        subStep_ = 0;
    }
    return result;
}

int TurnManager::ResolveReactions(float dt) {
    for (;;) {
        if (subStep_ == 0) {
            if (reactions_.empty()) {
                return kDone;
            }
            // Copied, since pop_front destroys the element that front refers to.
            const TurnReaction reaction = reactions_.front();
            reactions_.pop_front();
            if (reaction.actor == nullptr || !reaction.actor->IsControlled() ||
                !reaction.actor->ResolveReaction(reaction)) {
                continue;
            }
            subStep_ = 1;
        }
        if (const int result = SettleEntry(dt); result != kDone) {
            return result;
        }
    }
}

int TurnManager::ResolveTraps(float dt) {
    for (;;) {
        if (subStep_ == 0) {
            if (onTrap_.empty()) {
                return kDone;
            }
            CActor* actor = onTrap_.front();
            onTrap_.pop_front();
            // The trap is looked up when the actor's turn comes, not when it was queued, so an
            // actor that has since lost control or has no trap under it is passed over.
            CItem* trap = actor->IsControlled() ? TrapUnder(*actor) : nullptr;
            if (trap == nullptr) {
                continue;
            }
            trap->OnTrapStepped(*actor, false);
            subStep_ = 1;
        }
        if (const int result = SettleEntry(dt); result != kDone) {
            return result;
        }
        // With three actors queued and a floor change set by the second one's trap, the third
        // never triggers its own.
        if (const int end = FloorEnding(kTrapFloorChange); end != 0) {
            return end;
        }
    }
}

// The entry is popped before act runs, so a wait never makes an actor act twice. When act returns
// false, subStep_ stays 0 and the next actor follows without a wait.
int TurnManager::WorkThrough(std::deque<CActor*>& actors, const std::function<bool(CActor&)>& act, float dt) {
    for (;;) {
        if (subStep_ == 0) {
            if (actors.empty()) {
                return kDone;
            }
            CActor* actor = actors.front();
            actors.pop_front();
            if (!actor->IsControlled() || !act(*actor)) {
                continue;
            }
            subStep_ = 1;
        }
        if (const int result = SettleEntry(dt); result != kDone) {
            return result;
        }
    }
}

int TurnManager::ResolveActors(std::deque<CActor*>& actors, bool moved, float dt) {
    return WorkThrough(
        actors,
        [this, moved](CActor& actor) {
            if (moved) {
                actor.UpdateCurrentRoom();
                StepOffLandform(actor);
                actor.FinishMove();
            } else {
                actor.FinishAction();
            }
            return true;
        },
        dt);
}

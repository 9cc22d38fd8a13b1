// The six phases of a round.

#include <algorithm>

#include "actor/Actor.h"
#include "dungeon/turn/TurnFloor.h"
#include "dungeon/turn/TurnManager.h"
#include "map/GameObjManager.h"
#include "rules/behavior/ActorImpl.h"
#include "script/enums/DungeonEnums.h"
#include "world/DelayedMessageQueue.h"

namespace {

// Steps of the player's phase.
enum PlayerStep {
    Begin = 0,
    Decide,
    WaitPresentation = 4,
    ResolveMove,
    ResolveAction,
    EnterMove,
    // Handled by the default label of DoPlayerPhase.
    AfterPlayer
};

// Steps of the round's end.
enum RoundEndStep {
    RoundEndBegin = 0,
    EndTurns,
    WaitEndTurn,
    LandformTurns,
    WaitLandformTurns,
    ResolveLandformTurns,
    CountTurn,
    WaitDelivered,
    ResolveDelivered,
    RoundEndUpkeep
};

// The sets of flags looked at in the different phases. The last three build on one another, each
// adding to the one before, so a flag added to kNextOrPrevFloor counts in all three.
constexpr std::uint32_t kSuspendOrGiveUp = eGameFlags::Suspend | eGameFlags::GiveUp;
constexpr std::uint32_t kNextOrPrevFloor = eGameFlags::NextFloor | eGameFlags::PrevFloor;
constexpr std::uint32_t kRoundEndLeave = kNextOrPrevFloor | eGameFlags::NextDungeon;
constexpr std::uint32_t kLeaveFloor = kRoundEndLeave | eGameFlags::Return;

CActor* Next(CActor* actor) {
    return static_cast<CActor*>(GameObjList::Next(actor));
}

}  // namespace

// Also finds an actor that an action, not its own walk, put among the moved ones through
// QueueSteppedActor.
bool TurnManager::IsStepped(const CActor* actor) const {
    return std::find(stepped_.begin(), stepped_.end(), actor) != stepped_.end();
}

void TurnManager::Advance(int n) {
    // An active current actor is the place to search from. If it died or left, the remembered next
    // one takes over when it has enough actions, otherwise the search goes on from there. Without
    // next_, losing the current actor would send the search back to the head of the list.
    current_ = IsActive(current_)
                   ? NextActor(current_, n)
                   : (IsActive(next_) && next_->GetActionCount() > n ? next_ : NextActor(next_, n));
    next_ = current_ != nullptr ? NextActor(current_, n) : nullptr;
}

void TurnManager::StayOrAdvance() {
    // A fast actor uses up its actions before the next one gets its turn.
    if (!(IsActive(current_) && current_->GetActionCount() >= 1)) {
        Advance(0);
    }
}

int TurnManager::DoRoundStart(float dt) {
    const GameObjList& actors = objects_.GetObjects(eGameObjType::Actor);
    // The points are handed out in step 0, which runs once per round; coming back after a wait
    // must not give them again.
    if (step_ == 0) {
        noWait_ = true;
        playerMoved_ = false;
        for (IGameObj* object : actors) {
            CActor* actor = static_cast<CActor*>(object);
            if (IsActive(actor) && (actor->GetConditions().turnFlags & ConditionController::CannotAct) == 0) {
                // Points are added to what is left from earlier rounds, so a remainder is not
                // lost. Actors whose conditions keep them from acting gain none.
                actor->SetActionPoints(actor->GetActionPoints() + actor->GetActionSpeed());
            }
        }
        current_ = static_cast<CActor*>(actors.Head());
        step_ = 1;
    }
    if (step_ == 2) {
        if (!Presented(dt)) {
            return kWait;
        }
        step_ = 1;
    }
    while (current_ != nullptr) {
        CActor* actor = current_;
        // The walk moves on before the callbacks run. When one of them queues something and the
        // phase waits, the next entry starts with the following actor and this one is not called
        // twice.
        current_ = Next(actor);
        if (actor->IsControlled()) {
            actor->GetConditions().OnRoundStart();
            ActorImplOf(*actor)->OnRoundStart();
            if (queue_.HasPendingActions()) {
                step_ = 2;
                // Step calls this handler again in the same frame, and step 2 then starts the
                // presentation.
                return kAgain;
            }
        }
    }
    return PlayerPhase;
}

// One call runs through as many steps as it can: a break leaves the switch and the loop enters the
// next step. The usual path is Begin, Decide, the wait, one of the two resolutions and
// AfterPlayer, which chooses between another action for the player and the move phase.
int TurnManager::DoPlayerPhase(float dt) {
    CActor* player = Player();
    for (;;) {
        switch (step_) {
            case Begin:
                // A player that is inactive, out of actions or berserk is not asked for a
                // decision, and the round goes on with the others.
                if (!IsActive(player) || player->GetActionCount() < 1 ||
                    player->HasCondition(eConditionType::Berserk)) {
                    step_ = EnterMove;
                    break;
                }
                player->BeginTurn();
                ResetResolution();
                step_ = Decide;
                break;
            case Decide: {
                // The decision may take many frames. BeginTurn stays in the step before, so it is
                // not repeated while the player thinks.
                if (!player->GetController()->DecidePlayerAction(dt)) {
                    return kWait;
                }
                // Looked at before the action is paid for and recorded, so suspending or giving up
                // costs the player no action points.
                if (const int end = FloorEnding(kSuspendOrGiveUp)) {
                    return end;
                }
                player->SetActionPoints(player->GetActionPoints() - kPointsPerAction);
                acted_.push_back(player);
                playerMoved_ = queue_.IsLastBatchable();
                if (playerMoved_) {
                    QueueSteppedActor(*player);
                }
                // The player's last move is not waited for: the others' moves join it in one batch.
                if (playerMoved_ && player->GetActionCount() < 1 && queue_.HasPendingActions()) {
                    // The move's consequences are not resolved here. The player stays in acted_
                    // and stepped_, and the move phase resolves it together with the others.
                    step_ = EnterMove;
                } else {
                    step_ = queue_.HasPendingActions() ? WaitPresentation : ResolveAction;
                }
                break;
            }
            case WaitPresentation:
                if (!Presented(dt)) {
                    return kWait;
                }
                // An action that was no move can still shift the player to another cell; being
                // among the stepped actors then makes it count as a move.
                playerMoved_ = playerMoved_ || IsStepped(player);
                step_ = playerMoved_ ? ResolveMove : ResolveAction;
                break;
            case ResolveMove: {
                const int result = Resolve(Resolution::AfterMove, dt);
                if (result != kDone) {
                    // A wait keeps step_ as it is, so the next frame comes back to this resolution
                    // and goes on with it.
                    return result;
                }
                step_ = AfterPlayer;
                break;
            }
            case ResolveAction: {
                const int result = Resolve(Resolution::AfterAction, dt);
                if (result != kDone) {
                    return result;
                }
                if (const int end = FloorEnding(kLeaveFloor)) {
                    return end;
                }
                step_ = AfterPlayer;
                break;
            }
            case EnterMove:
                // The search starts at the head with a threshold of 0, so it finds the first
                // active actor with at least one action.
                current_ = NextActor(nullptr, 0);
                next_ = current_ != nullptr ? NextActor(current_, 0) : nullptr;
                return MovePhase;
            default:
                // A player with 2 actions has 1 left after the first. Others with 2 or more may
                // then attack in the extra phase, which leads back to Begin for the player's
                // second action.
                if (IsActive(player) && player->GetActionCount() >= 1) {
                    current_ = NextActor(nullptr, 1);
                    next_ = current_ != nullptr ? NextActor(current_, 1) : nullptr;
                    return ExtraActionPhase;
                }
                step_ = EnterMove;
        }
    }
}

// Step 0 looks for an attacker, step 1 waits for its presentation and step 2 resolves the
// consequences before the search goes on.
int TurnManager::DoExtraActionPhase(float dt) {
    for (;;) {
        if (step_ == 1) {
            if (!Presented(dt)) {
                return kWait;
            }
            step_ = 2;
        }
        if (step_ == 2) {
            const int result = Resolve(Resolution::AfterAction, dt);
            if (result != kDone) {
                return result;
            }
            if (const int end = FloorEnding(kNextOrPrevFloor)) {
                return end;
            }
            step_ = 0;
            // Moving on after the attack limits each actor to one extra action per visit to this
            // phase, however many it has left.
            Advance(1);
        }
        if (current_ == nullptr) {
            const CActor* player = Player();
            // The player's remaining actions come before the others' moves.
            return IsActive(player) && player->GetActionCount() >= 1 ? PlayerPhase : MovePhase;
        }
        // Two actions are needed so that one is left for the ordinary phases after the extra
        // attack.
        if (IsActive(current_) && current_->GetActionCount() >= 2 &&
            current_->GetController()->ThinkAttack() == 1) {
            StartTurn(*current_);
            ResetResolution();
            if (current_->GetController()->ChooseAction()) {
                acted_.push_back(current_);
            }
            // Also taken when no action was chosen: with nothing pending, Presented answers true
            // at once.
            step_ = 1;
            continue;
        }
        Advance(1);
    }
}

int TurnManager::DoMovePhase(float dt) {
    if (step_ == 0) {
        // All moves are gathered before any is shown, so that they play as one batch. Consequences
        // wait until the batch was presented.
        while (current_ != nullptr) {
            CActor& actor = *current_;
            // Actors that would rather attack are passed over with their points unspent; the
            // action phase picks them up.
            if (!IsActive(&actor) || actor.GetActionCount() < 1 ||
                actor.GetController()->ThinkAttack() != 0) {
                Advance(0);
                continue;
            }
            StartTurn(actor);
            // The action was already paid for in StartTurn, so an actor that stays put has still
            // used it.
            if (!actor.GetController()->ThinkMove()) {
                Advance(0);
                continue;
            }
            acted_.push_back(&actor);
            const bool triggered = QueueSteppedActor(actor);
            // A fast actor moves on at once while nothing stopped it.
            if (triggered || !IsActive(&actor) || actor.GetActionCount() < 1) {
                Advance(0);
            }
        }
        if (!queue_.HasPendingActions()) {
            return ActionPhase;
        }
        step_ = 1;
    }
    if (step_ == 1) {
        if (!Presented(dt)) {
            return kWait;
        }
        step_ = 2;
    }
    // Reached again after each wait, as step_ stays at 2 until the resolution is done.
    const int result = Resolve(Resolution::AfterMove, dt);
    return result != kDone ? result : ActionPhase;
}

int TurnManager::DoActionPhase(float dt) {
    for (;;) {
        switch (step_) {
            case 0: {
                // The moves of the phases before are settled; from here on the flag stands for a
                // player shifted by someone's action.
                playerMoved_ = false;
                CActor* head = static_cast<CActor*>(objects_.GetObjects(eGameObjType::Actor).Head());
                // The head is tested by itself because NextActor starts its search behind the
                // actor it is given.
                current_ = IsActive(head) && head->GetActionCount() >= 1 ? head : NextActor(head, 0);
                next_ = current_ != nullptr ? NextActor(current_, 0) : nullptr;
                step_ = 1;
                break;
            }
            case 1:
                if (current_ == nullptr) {
                    // No actor has an action left, which is the one way from here into the round's
                    // end.
                    return RoundEnd;
                }
                StartTurn(*current_);
                ResetResolution();
                if (current_->GetController()->ChooseAction()) {
                    acted_.push_back(current_);
                    step_ = 2;
                } else {
                    // The same actor may be asked again. The loop still comes to an end, since
                    // StartTurn takes an action's points on each pass.
                    StayOrAdvance();
                }
                break;
            case 2:
                if (!Presented(dt)) {
                    return kWait;
                }
                // Another actor's action may have moved the player, whose step onto an item or
                // event then has to be resolved too.
                playerMoved_ = playerMoved_ || IsStepped(Player());
                step_ = 3;
                break;
            default: {
                const int result = Resolve(Resolution::AfterAction, dt);
                if (result != kDone) {
                    return result;
                }
                if (const int end = FloorEnding(kNextOrPrevFloor)) {
                    return end;
                }
                // The consequences may have killed the current actor, so whether it can go on is
                // tested after the resolution.
                StayOrAdvance();
                step_ = 1;
            }
        }
    }
}

// The order is fixed: the actors' upkeep, the terrain features' turns, the raised turn count with
// its due messages, and last the removal of the dead and the floor's upkeep. What is queued on the
// way is presented before the next part begins.
int TurnManager::DoRoundEnd(float dt) {
    for (;;) {
        switch (step_) {
            case RoundEndBegin:
                current_ = static_cast<CActor*>(objects_.GetObjects(eGameObjType::Actor).Head());
                // Set before the wait below, so the next frame goes on with the upkeep and does
                // not start the walk again.
                step_ = EndTurns;
                // A round that ran inside one frame still takes a frame.
                if (noWait_) {
                    return kWait;
                }
                break;
            case EndTurns:
                while (current_ != nullptr) {
                    CActor* actor = current_;
                    // Taken before EndTurn runs, so the walk goes on behind this actor after a
                    // presentation.
                    current_ = Next(actor);
                    if (actor->IsControlled()) {
                        actor->EndTurn();
                        if (queue_.HasPendingActions()) {
                            step_ = WaitEndTurn;
                            // Leaves the inner loop alone; the changed step_ tells the test below
                            // that the walk was interrupted and not finished.
                            break;
                        }
                    }
                }
                if (step_ == EndTurns) {
                    step_ = LandformTurns;
                }
                break;
            case WaitEndTurn:
                if (!Presented(dt)) {
                    return kWait;
                }
                step_ = EndTurns;
                break;
            case LandformTurns:
                PassLandformTurns();
                // The counters are cleared so that the coming resolution starts at its first
                // sub-phase.
                ResetResolution();
                step_ = WaitLandformTurns;
                break;
            case WaitLandformTurns:
                if (!Presented(dt)) {
                    return kWait;
                }
                step_ = ResolveLandformTurns;
                break;
            case ResolveLandformTurns: {
                const int result = Resolve(Resolution::AfterAction, dt);
                if (result != kDone) {
                    return result;
                }
                step_ = CountTurn;
                break;
            }
            case CountTurn:
                // Raised before the delivery, so a call posted during turn 12 with a delay of 1 is
                // due now, as the count becomes 13.
                ++turnCount_;
                ResetResolution();
                if (messages_ != nullptr) {
                    messages_->DeliverDue(turnCount_);
                }
                step_ = WaitDelivered;
                break;
            case WaitDelivered:
                if (!Presented(dt)) {
                    return kWait;
                }
                step_ = ResolveDelivered;
                break;
            case ResolveDelivered: {
                // Delivered messages can kill or move actors like any action, so they get a
                // resolution of their own before the floor may end.
                const int result = Resolve(Resolution::AfterAction, dt);
                if (result != kDone) {
                    return result;
                }
                if (const int end = FloorEnding(kRoundEndLeave)) {
                    return end;
                }
                step_ = RoundEndUpkeep;
                break;
            }
            default:
                // The dead leave only while no action may still hold them; a parallel action that runs
                // keeps them for another round.
                if (!queue_.HasPendingActions()) {
                    objects_.FlushGraveyard(messages_);
                }
                if (floor_ != nullptr) {
                    // Comes after the removal of the dead and receives the raised count.
                    floor_->OnRoundEnd(turnCount_);
                }
                return RoundStart;
        }
    }
}

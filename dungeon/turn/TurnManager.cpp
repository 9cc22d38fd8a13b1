/*
 * Runs a floor's round as a state machine. Step calls the handler of the current phase until it
 * has to wait or ends the floor; handlers keep their place in step_, so a wait resumes where it
 * stopped. Presented is the gate between acting and going on, and FloorEnding turns raised game
 * flags into an answer that Step hands to its caller. Actors that moved, died or reacted are
 * collected in queues that the resolution works through later.
 */
#include "dungeon/turn/TurnManager.h"

#include <algorithm>
#include <utility>

#include "actor/Actor.h"
#include "actor/ActorActions.h"
#include "dungeon/turn/TrapStep.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "world/DelayedMessageQueue.h"

namespace {

// An unchecked cast, valid just for objects from the actor list or whose type was tested first.
CActor* AsActor(IGameObj* object) {
    return static_cast<CActor*>(object);
}

}  // namespace

TurnManager::TurnManager(CGameObjManager& objects, ITurnQueue& queue, DelayedMessageQueue* messages,
                         const std::uint32_t* gameFlags)
    : objects_(objects), queue_(queue), messages_(messages), gameFlags_(gameFlags) {
    SetCurrentTurnOrder(*this);
}

TurnManager::~TurnManager() {
    ReleaseCurrentTurnOrder(*this);
}

void TurnManager::Init(bool resumed, int savedTurns) {
    current_ = next_ = nullptr;
    noWait_ = true;
    playerMoved_ = false;
    step_ = 0;
    previousPhase_ = -1;
    waiting_ = false;
    ResetResolution();
    acted_.clear();
    stepped_.clear();
    onLandform_.clear();
    onTrap_.clear();
    reactions_.clear();
    deaths_.clear();
    turnCount_ = resumed ? savedTurns : 0;
    // A resumed floor skips the round start, so no second helping of action points is given for
    // the round that was saved.
    phase_ = resumed ? PlayerPhase : RoundStart;
}

int TurnManager::Step(float dt) {
    for (int guard = 0; guard < 1024; ++guard) {
        const int result = RunPhase(dt);
        if (result == kWait) {
            // Tells DoRoundEnd that this round has already taken a frame.
            noWait_ = false;
            return -1;
        }
        if (result == kAgain) {
            continue;
        }
        // Answers below kFloorEnd that get past the tests above are phase numbers. An answer of 10
        // ends the floor with bit 2.
        if (result >= kFloorEnd) {
            return result - kFloorEnd;
        }
        previousPhase_ = phase_;
        phase_ = result;
        // The new phase begins at its first step. kAgain leaves step_ alone, so the same handler
        // goes on from where it was.
        step_ = 0;
    }
    // A round that never waits is cut at the guard: the next frame goes on.
    noWait_ = false;
    return -1;
}

int TurnManager::RunPhase(float dt) {
    switch (phase_) {
        case RoundStart:
            return DoRoundStart(dt);
        case PlayerPhase:
            return DoPlayerPhase(dt);
        case ExtraActionPhase:
            return DoExtraActionPhase(dt);
        case MovePhase:
            return DoMovePhase(dt);
        case ActionPhase:
            return DoActionPhase(dt);
        default:
            return DoRoundEnd(dt);
    }
}

bool TurnManager::IsActive(const CActor* actor) const {
    // List membership is tested before the actor's state is read, so a remembered actor that has
    // left the list counts as inactive.
    return actor != nullptr && objects_.GetObjects(eGameObjType::Actor).Contains(actor) &&
           actor->IsControlled() && (actor->GetFlags() & GameObjInactive) == 0;
}

CActor* TurnManager::NextActor(const CActor* after, int n) const {
    const GameObjList& actors = objects_.GetObjects(eGameObjType::Actor);
    // An actor no longer in the list gives no place to go on from, so the search starts over at
    // the head.
    IGameObj* object = after == nullptr || !actors.Contains(after) ? actors.Head() : GameObjList::Next(after);
    for (; object != nullptr; object = GameObjList::Next(object)) {
        CActor* actor = AsActor(object);
        if (IsActive(actor) && actor->GetActionCount() > n) {
            return actor;
        }
    }
    return nullptr;
}

CActor* TurnManager::Player() const {
    for (IGameObj* object : objects_.GetObjects(eGameObjType::Actor)) {
        if (AsActor(object)->GetStatus().category == 0) {
            return AsActor(object);
        }
    }
    return nullptr;
}

bool TurnManager::QueueSteppedActor(CActor& actor) {
    stepped_.push_back(&actor);
    // A trap takes precedence: an actor waiting for one is not queued for the terrain feature as
    // well.
    if (!actor.HasCondition(eConditionType::Float) && TrapUnder(actor) != nullptr) {
        onTrap_.push_back(&actor);
        return true;
    }
    if (GetTriggeredLandform(actor) != nullptr) {
        onLandform_.push_back(&actor);
        return true;
    }
    return false;
}

void TurnManager::AddDeadInfo(const DeadInfo& death) {
    if (death.victim == nullptr) {
        return;
    }
    for (const DeadInfo& listed : deaths_) {
        // One entry per victim; the first death reported is the one kept.
        if (listed.victim->GetId() == death.victim->GetId()) {
            return;
        }
    }
    if (death.victim->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
        // Losing control makes IsActive false at once, so the victim gets no more turns while its
        // body is still listed.
        AsActor(death.victim)->SetControlled(false);
    }
    deaths_.push_back(death);
}

void TurnManager::QueueReaction(const TurnReaction& reaction) {
    reactions_.push_back(reaction);
}

bool TurnManager::PostCallLater(std::int32_t target, int turns, std::unique_ptr<Delegator> call) {
    return messages_ != nullptr &&
           messages_->PostCall(target, -1, turnCount_ + std::max(turns, 1), std::move(call));
}

void TurnManager::ClearSpeedPoints() {
    const CActor* player = Player();
    for (IGameObj* object : objects_.GetObjects(eGameObjType::Actor)) {
        CActor* actor = AsActor(object);
        // Actors with less than one action keep their points towards a later round.
        if (actor != player && actor->GetActionCount() >= 1) {
            actor->SetActionPoints(0);
        }
    }
}

bool TurnManager::Presented(float dt) {
    if (!waiting_) {
        if (!queue_.HasPendingActions()) {
            return true;
        }
        waiting_ = true;
    }
    // Once waiting, the queue is updated on each call until it reports the end, even if it has
    // nothing pending by then.
    if (!queue_.Update(dt)) {
        return false;
    }
    queue_.Clear();
    waiting_ = false;
    return true;
}

int TurnManager::FloorEnding(std::uint32_t mask) const {
    const std::uint32_t flags = gameFlags_ != nullptr ? *gameFlags_ & mask : 0;
    for (int bit = 0; bit < 8; ++bit) {
        // The lowest set bit wins: bits 1 and 3 together give kFloorEnd + 1. As these answers
        // start at 8, 0 is free to mean that the floor goes on.
        if ((flags >> bit & 1U) != 0) {
            return kFloorEnd + bit;
        }
    }
    return 0;
}

void TurnManager::StartTurn(CActor& actor) {
    actor.SetActionPoints(actor.GetActionPoints() - kPointsPerAction);
    actor.BeginTurn();
}

void TurnManager::ResetResolution() {
    // Just the counters; the queues of actors, deaths and reactions keep their entries.
    subPhase_ = 0;
    subStep_ = 0;
    deathStep_ = 0;
}

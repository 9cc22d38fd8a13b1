/*
 * Splits a move into an immediate change of cell and a later slide of the sprite. Execute places
 * the actor on the path's last cell and decides whether anything is to be shown; an unseen move is
 * completed right there. For a seen one, Begin divides the fixed duration among the steps, and
 * Update alternates between StartStep, which sets up one leg, and AdvanceStep, which slides along
 * it. The path may still grow by merging while the action waits, which is why the steps are
 * counted in Begin.
 */
#include "rules/action/CellMoveAction.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "world/DelayedMessageQueue.h"
#include "world/InstantMessage.h"

namespace {

// Floor flag of the dungeon run under which stealthy actors are perceived.
constexpr int kLitFloor = 0x08;

int DirectionBetween(TaPoint from, TaPoint to) {
    return VectorToDirection(static_cast<float>(to.x - from.x), static_cast<float>(to.y - from.y));
}

std::array<float, 2> PixelOf(TaPoint cell, const IGameObj& object) {
    // A cell is 100 pixels wide and high: cell (3, 2) with a draw offset of (50, 50) lies at (350,
    // 250).
    const std::array<float, 2>& offset = object.GetDrawOffset();
    return {static_cast<float>(cell.x * 100) + offset[0], static_cast<float>(cell.y * 100) + offset[1]};
}

bool IsPlayerDashing(const CDungeonMap* map) {
    const CActor* player = map != nullptr ? AsActor(map->GetPlayer()) : nullptr;
    return player != nullptr && player->GetController() != nullptr && player->GetController()->IsDashing();
}

}  // namespace

CCellMoveAction::CCellMoveAction(CActor* actor, const TaPoint& destination) : CCellPathAction(actor) {
    // The path starts with two cells, and merging only adds to it; Execute relies on this when it
    // reads the last two. The actor must not be null.
    GetPath() = {actor->GetCellPosition(), destination};
}

CActor& CCellMoveAction::Mover() const {
    // The constructor takes only a CActor, so the stored object can be cast back.
    return static_cast<CActor&>(*GetActor());
}

CDungeonMap* CCellMoveAction::Map() const {
    return GetMap() != nullptr ? GetMap() : GetActorWorld().GetMap();
}

bool CCellMoveAction::Execute() {
    CActor& actor = Mover();
    const std::vector<TaPoint>& path = GetPath();
    const TaPoint last = path.back();
    // Only the last leg sets the facing: for (1,1), (2,1), (2,2) the actor faces from (2,1) to
    // (2,2), also when Execute runs again after a merge.
    const TaPoint previous = path[path.size() - 2];
    const auto facing = static_cast<std::uint8_t>(DirectionBetween(previous, last));
    if (actor.HasCondition(eConditionType::Bind)) {
        actor.GetStatus().facing = facing;
        actor.ChangeMotion(facing);
        return false;
    }
    CDungeonMap* map = Map();
    // Asked before PutObject, while the actor still stands on its former cell.
    const bool seen = IsPathSeen();
    if (map != nullptr) {
        map->PutObject(actor, last.x, last.y);
    }
    actor.GetStatus().facing = facing;
    SetVisible(seen);
    if (seen) {
        const bool lit = (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
        // A stealthy actor's move sends the message to the player only on a floor with the lit
        // flag.
        if (lit || !actor.HasCondition(eConditionType::Stealth)) {
            SendMessageNow(map != nullptr ? map->GetPlayer() : nullptr, MessageSpeedChanged);
        }
        return true;
    }
    // False means that Begin and Update will not run for a fresh push, so the motion, sprite
    // position and seen cells are settled here.
    actor.ChangeMotion(facing);
    const std::array<float, 2> pixel = PixelOf(last, actor);
    actor.SetPixelPosition(pixel[0], pixel[1]);
    MarkSeenAround(last, previous);
    return false;
}

bool CCellMoveAction::IsPathSeen() const {
    const CDungeonMap* map = Map();
    if (map == nullptr) {
        return true;
    }
    return std::any_of(GetPath().begin(), GetPath().end(),
                       [&](TaPoint cell) { return map->IsVisible(Mover(), cell); });
}

void CCellMoveAction::MarkSeenAround(TaPoint cell, TaPoint previous) const {
    CDungeonMap* map = Map();
    if (map != nullptr && Mover().IsPlayerSide()) {
        map->MarkSeen(cell, previous);
    }
}

void CCellMoveAction::Begin() {
    CAction::Begin();
    steps_ = static_cast<int>(GetPath().size()) - 1;
    elapsed_ = 0;
    stepState_ = 0;
    stepIndex_ = 0;
    // Two steps get 0.13 s each, a single one the full 0.26 s.
    stepTime_ = kMoveDuration / static_cast<float>(std::max(steps_, 1));
}

bool CCellMoveAction::Update(float dt) {
    if (steps_ < 1) {
        return true;
    }
    if (stepState_ == 0) {
        StartStep();
    }
    return AdvanceStep(dt);
}

void CCellMoveAction::StartStep() {
    // While the player dashes, the slide jumps to the last leg with its time already used up, so
    // AdvanceStep ends the move in this same frame. The check is made at the start of a step, so a
    // dash that begins in mid-step takes effect with the next one.
    if (IsPlayerDashing(Map())) {
        elapsed_ = stepTime_;
        stepIndex_ = steps_ - 1;
    }
    CActor& actor = Mover();
    const TaPoint from = GetPath()[static_cast<std::size_t>(stepIndex_)];
    const TaPoint to = GetPath()[static_cast<std::size_t>(stepIndex_ + 1)];
    const int facing = DirectionBetween(from, to);
    actor.GetStatus().facing = static_cast<std::uint8_t>(facing);
    if (actor.GetMotion() != facing) {
        actor.SetMotion(facing);
    }
    MarkSeenAround(to, from);
    from_ = PixelOf(from, actor);
    const std::array<float, 2> end = PixelOf(to, actor);
    delta_ = {end[0] - from_[0], end[1] - from_[1]};
    actor.SetWalkPaceKept(true);
    stepState_ = 1;
}

bool CCellMoveAction::AdvanceStep(float dt) {
    CActor& actor = Mover();
    // The cap keeps the share at 1 or below, so the sprite stops exactly on the cell. Time left
    // over is not carried on: 0.10 s plus 0.05 s in a 0.13 s step gives 0.13 s.
    elapsed_ = std::min(elapsed_ + dt, stepTime_);
    const float share = elapsed_ / stepTime_;
    actor.SetPixelPosition(from_[0] + delta_[0] * share, from_[1] + delta_[1] * share);
    if (elapsed_ < stepTime_) {
        return false;
    }
    ++stepIndex_;
    if (stepIndex_ < steps_) {
        elapsed_ = 0;
        // State 0 makes the next Update set up the following leg; the walk pace stays kept until
        // the last one ends.
        stepState_ = 0;
        return false;
    }
    actor.SetWalkPaceKept(false);
    return true;
}

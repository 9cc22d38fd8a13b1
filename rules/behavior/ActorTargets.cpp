// Who a behaviour object may target, in which group, and how it knows of it.

#include "actor/Actor.h"
#include "actor/ActorSides.h"
#include "actor/ActorWorld.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;

constexpr int kFloorLit = 0x08;
constexpr int kWallTerrain = 2;

bool IsFloorLit() {
    return (GetActorWorld().GetFloorFlags() & kFloorLit) != 0;
}

bool AmuletCarries(const CActor& actor, int orb) {
    return actor.CountOrb(SlotAmulet, orb) > 0;
}

bool IsPartner(const CActor& actor) {
    return actor.GetStatus().category == eActorCategory::Friend;
}

}  // namespace

// Seal counts only in a partner's amulet; the conditions count for any owner.
bool IActorImpl::IsImpaired() const {
    if (IsPartner(owner_) && AmuletCarries(owner_, eOrbType::Seal)) {
        return true;
    }
    for (int condition : {C::Confusion, C::Blind, C::Scapegoat, C::Silence, C::Berserk, C::Mochel}) {
        if (owner_.HasCondition(condition)) {
            return true;
        }
    }
    return false;
}

// Writes the classification only when it returns true. The tests up to the wall check bind every
// owner, even a confused one; only after them does the owner's state or side decide.
bool IActorImpl::IsValidTarget(const CActor& other, TargetClass& out) const {
    if (other.HasCondition(C::Sheltered)) {
        return false;
    }
    if (!owner_.GetStatus().HasRace(eActorRace::ExtraBoss) && other.HasCondition(C::Stealth) &&
        !IsFloorLit()) {
        return false;
    }
    if (other.HasCondition(C::StealthEx)) {
        return false;
    }
    // A blind owner can still target what is at distance 1 or less.
    if (owner_.HasCondition(C::Blind) && GetDistance(owner_.GetCellPosition(), other.GetCellPosition()) > 1) {
        return false;
    }
    const TaPoint at = other.GetCellPosition();
    const CCell* cell = map_ != nullptr ? map_->GetCell(at.x, at.y) : nullptr;
    // An actor inside a wall is a target only for an owner whose own wall attribute is above zero.
    // Without a map nothing is valid.
    if (cell == nullptr || (cell->IsWall() && owner_.GetAttribute(kWallTerrain) <= 0)) {
        return false;
    }
    // Such an owner accepts either side, and IsUntargetable is not asked. Group 1 puts the target
    // ahead of the ordinary group 2. BaseRuleCandidates repeats these three conditions, and the
    // two lists have to agree, or valid targets would never be offered.
    if (owner_.HasCondition(C::Confusion) || owner_.HasCondition(C::Scapegoat) ||
        owner_.HasCondition(C::Berserk)) {
        out = {0, 1};
        return true;
    }
    if (const IActorImpl* impl = ActorImplOf(other); impl != nullptr && impl->IsUntargetable()) {
        return false;
    }
    switch (owner_.GetStatus().category) {
        case eActorCategory::Player:
        case eActorCategory::Friend:
            return ClassifyAsAlly(out, other);
        case eActorCategory::Enemy:
        case eActorCategory::Boss:
            return ClassifyAsEnemy(out, other);
        default:
            return false;
    }
}

bool IActorImpl::ClassifyAsAlly(TargetClass& out, const CActor& other) const {
    if (!other.IsHostile()) {
        return false;
    }
    out = {0, 2};
    return true;
}

bool IActorImpl::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    // Tested before the side, so a hostile actor that is a scapegoat becomes a target for its own
    // side, and a more urgent one than the player's side in group 2.
    if (other.HasCondition(C::Scapegoat)) {
        out = {0, 1};
        return true;
    }
    if (!other.IsPlayerSide()) {
        return false;
    }
    out = {0, 2};
    return true;
}

// This only narrows the walk; IsValidTarget still judges each actor. The list must therefore hold
// everyone the base rule could accept. Null means "ask everyone", not "no one".
const std::vector<CActor*>* IActorImpl::BaseRuleCandidates(const GameObjList& actors) const {
    // A confused, berserk or scapegoat actor takes anyone, as does a class with a rule of its own.
    if (HasOwnTargetRule() || owner_.HasCondition(C::Confusion) || owner_.HasCondition(C::Scapegoat) ||
        owner_.HasCondition(C::Berserk)) {
        return nullptr;
    }
    switch (owner_.GetStatus().category) {
        case eActorCategory::Player:
        case eActorCategory::Friend:
            return &ActorSides::Of(actors).hostile;
        case eActorCategory::Enemy:
        case eActorCategory::Boss:
            return &ActorSides::Of(actors).playerSideAndScapegoats;
        default:
            return nullptr;
    }
}

// The owner itself and actors without hit points never enter a group. The group number indexes the
// array unchecked, so a class's own rule must keep it from 0 to 2.
void IActorImpl::AddCandidate(CActor& other, Groups& groups, const Viewpoint* knownFrom) const {
    if (&other == &owner_ || other.GetStatus().hitPoints == 0) {
        return;
    }
    if (knownFrom != nullptr) {
        const Knowledge known = KnowledgeOf(other, *knownFrom);
        if (!known.seen && !known.remote) {
            return;
        }
    }
    TargetClass kind;
    if (IsValidTarget(other, kind)) {
        groups[static_cast<std::size_t>(kind.group)].push_back({&other, kind.flag, 0});
    }
}

// Clearing ends the life of the earlier entries: a pointer to a candidate in these groups must not
// be used after another gather. Without an object manager the groups stay empty.
void IActorImpl::GatherCandidates(Groups& groups, const Viewpoint* knownFrom) const {
    for (std::vector<TargetCandidate>& group : groups) {
        group.clear();
    }
    const CGameObjManager* objects = GetBehaviorServices().objects;
    if (objects == nullptr) {
        return;
    }
    const GameObjList& actors = objects->GetObjects(eGameObjType::Actor);
    if (const std::vector<CActor*>* candidates = BaseRuleCandidates(actors)) {
        for (CActor* other : *candidates) {
            AddCandidate(*other, groups, knownFrom);
        }
        return;
    }
    for (IGameObj* object : actors) {
        // The cast relies on the Actor list holding nothing but CActor objects.
        AddCandidate(*static_cast<CActor*>(object), groups, knownFrom);
    }
}

IActorImpl::Viewpoint IActorImpl::ViewpointOf() const {
    return {map_->NearOriginAt(owner_.GetCellPosition(), 1),
            owner_.GetStatus().HasStable(eStableState::FloorView),
            IsPartner(owner_) && AmuletCarries(owner_, eOrbType::Telegnosis)};
}

// Sight is tried first, then the cell just left, then the long-range senses. seenAt is set only
// for the first two, so a candidate known from afar has no cell here.
IActorImpl::Knowledge IActorImpl::KnowledgeOf(const CActor& candidate, const Viewpoint& from) const {
    Knowledge known;
    const TaPoint at = candidate.GetCellPosition();
    if (from.seesFloor || map_->IsNear(from.origin, at)) {
        known.seen = true;
        known.seenAt = map_->GetCell(at.x, at.y);
        return known;
    }
    const TaPoint previous = candidate.GetPreviousCellPosition();
    // An actor that has just stepped out of sight still counts as seen, through its previous cell.
    // The distance test keeps this to a single step: a move from (5, 5) to (6, 5) qualifies, a
    // jump to (9, 5) does not.
    if (GetDistance(previous, at) <= 1 && map_->IsNear(from.origin, previous)) {
        known.seen = true;
        known.seenAt = map_->GetCell(previous.x, previous.y);
        return known;
    }
    // Telegnosis reveals every candidate, Gather gives away only a player who wears it, and a
    // scapegoat is noticed within a range of 4 instead of 1.
    known.remote = from.telegnosis ||
                   (candidate.GetStatus().category == eActorCategory::Player &&
                    AmuletCarries(candidate, eOrbType::Gather)) ||
                   (candidate.HasCondition(C::Scapegoat) && map_->IsNear(from.origin.cell, at, 4));
    return known;
}

// An owner that is no partner gets 4 whatever its amulet holds. For a partner, two UP orbs and one
// DOWN give 2 × 2 + 4 − 1 = 7, and four DOWN alone give 0.
int IActorImpl::SkillFactor() const {
    if (!IsPartner(owner_)) {
        return 4;
    }
    return 2 * owner_.CountOrb(SlotAmulet, eOrbType::UseSkillUP) + 4 -
           owner_.CountOrb(SlotAmulet, eOrbType::UseSkillDown);
}

// The attack decisions of a behaviour object: whether to attack this turn, and with which method on
// whom.

#include <algorithm>
#include <limits>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "script/enums/ActorEnums.h"

namespace {

// Every draw moves the generator of the actor world on, which the spell scenes use too, so the
// number and order of draws matter to later results.
std::uint32_t Draw() {
    return GetActorWorld().GetRandom().Next();
}

// Methods of long reach look at the whole selected group, the others at the candidates known.
bool SearchesGroup(const CAttackMethod& method) {
    return method.reach > 1 || method.rangeType == RangeAnywhere;
}

const CCell* CellOf(const CDungeonMap& map, const IGameObj& object) {
    const TaPoint at = object.GetCellPosition();
    return map.GetCell(at.x, at.y);
}

}  // namespace

bool IActorImpl::Qualifies(const CAttackMethod& method, const TargetCandidate& candidate) const {
    const bool wantsFriend = method.AcceptsCandidate(candidate);
    // A method that accepts the candidate as a friend needs flag 1, any other method needs a flag
    // that is not 1. The basic attack is stricter: its own checks demand flag 0.
    if (wantsFriend ? candidate.flag != 1 : candidate.flag == 1) {
        return false;
    }
    return method.IsInRange(candidate.actor, &owner_) && method.CanTarget(&owner_, candidate.actor);
}

const TargetCandidate* IActorImpl::NearestQualifying(const CAttackMethod& method,
                                                     const std::vector<TargetCandidate>& list) const {
    const TargetCandidate* nearest = nullptr;
    int best = std::numeric_limits<int>::max();
    for (const TargetCandidate& candidate : list) {
        const int distance = GetDistance(owner_.GetCellPosition(), candidate.actor->GetCellPosition());
        // The distance is compared first, which spares the range checks for candidates that could
        // not win. Being strict, it keeps the earlier of two equally near ones.
        if (distance < best && Qualifies(method, candidate)) {
            nearest = &candidate;
            best = distance;
        }
    }
    return nearest;
}

bool IActorImpl::BasicReachesSomeone(const Groups& groups, int selected, bool impaired) const {
    // The first method is the basic attack, so the list must not be empty; WillAttack returns
    // before this call when it is.
    CAttackMethod& basic = *methods_.front();
    if (!basic.CanUse(&owner_)) {
        return false;
    }
    const std::vector<TargetCandidate>& list =
        SearchesGroup(basic) ? groups[static_cast<std::size_t>(selected)] : candidates_;
    const CCell* here = CellOf(*map_, owner_);
    for (const TargetCandidate& candidate : list) {
        // An impaired owner can only strike a neighbouring cell with both corners open, whatever
        // the reach of the method.
        if (impaired && !CCell::IsNeighbourBothCornersOpen(CellOf(*map_, *candidate.actor), here, *map_)) {
            continue;
        }
        if (candidate.flag == 0 && basic.IsInRange(candidate.actor, &owner_) &&
            basic.CanTarget(&owner_, candidate.actor)) {
            return true;
        }
    }
    return false;
}

int IActorImpl::SkillWeightSum(const Groups& groups, int selected) const {
    int sum = 0;
    // Skills start at index 1, after the basic attack. Each usable one adds its whole rate once,
    // however many targets it has.
    for (std::size_t i = 1; i < methods_.size(); ++i) {
        const CAttackMethod& skill = *methods_[i];
        if (skill.useRate <= 0 || !skill.CanUse(&owner_)) {
            continue;
        }
        bool usable = skill.NeedsNoTarget();
        if (!usable && skill.SearchAllGroups()) {
            // Starts at the selected group, since the groups before it hold no one the owner has
            // chosen. ChooseAttack widens its search in the same direction.
            for (int g = selected; g < kGroupCount && !usable; ++g) {
                for (const TargetCandidate& candidate : groups[static_cast<std::size_t>(g)]) {
                    if (Qualifies(skill, candidate)) {
                        usable = true;
                        break;
                    }
                }
            }
        } else if (!usable) {
            const std::vector<TargetCandidate>& list =
                SearchesGroup(skill) ? groups[static_cast<std::size_t>(selected)] : candidates_;
            usable = std::any_of(list.begin(), list.end(), [&](const TargetCandidate& candidate) {
                return Qualifies(skill, candidate);
            });
        }
        if (usable) {
            sum += skill.useRate;
        }
    }
    return sum;
}

int IActorImpl::WillAttack() {
    // Old choices go first: chosenCandidate_ points into lists that are rebuilt below.
    chosenCandidate_ = nullptr;
    chosenMethod_ = nullptr;
    candidates_.clear();
    if (map_ == nullptr) {
        return 0;
    }
    const Viewpoint viewpoint = ViewpointOf();
    // Only a method that searches a whole group needs the targets the owner does not know of.
    Groups& groups = groups_;
    GatherCandidates(groups, AnyMethodSearchesGroups() ? nullptr : &viewpoint);
    // The chosen candidate points into the list, which must not move while it grows.
    candidates_.reserve(groups[0].size() + groups[1].size() + groups[2].size());
    const bool outsideRooms = CellOf(*map_, owner_) == nullptr || CellOf(*map_, owner_)->GetRoomIndex() < 0;
    // The last group is the fallback when no group yields a choice, so the searches below always
    // have a valid index.
    int selected = 2;
    for (int g = 0; g < kGroupCount; ++g) {
        int best = std::numeric_limits<int>::max();
        for (const TargetCandidate& candidate : groups[static_cast<std::size_t>(g)]) {
            const Knowledge known = KnowledgeOf(*candidate.actor, viewpoint);
            if (!known.seen && !known.remote) {
                continue;
            }
            // Each known candidate is recorded, even one that is not chosen, because methods of
            // short reach look only at this list. The last field is 0 for a seen candidate and 1
            // for one known only remotely.
            candidates_.push_back(
                {candidate.actor, candidate.flag, static_cast<std::uint8_t>(known.seen ? 0 : 1)});
            // Outside a room a friend stays in the list but does not become the choice, so it does
            // not stop the search from going on to the next group.
            if (candidate.flag == 1 && outsideRooms) {
                continue;
            }
            const int distance = GetDistance(owner_.GetCellPosition(), candidate.actor->GetCellPosition());
            if (distance >= best) {
                continue;
            }
            chosenCandidate_ = &candidates_.back();
            best = distance;
            // Only a seen candidate updates the pursuit. If one seen at distance 5 is followed by
            // a remote one at distance 3, the choice moves to the second while destination_ stays
            // with the first.
            if (known.seen) {
                if (destination_ == nullptr) {
                    wanderCell_ = nullptr;
                }
                destination_ = known.seenAt;
                targetId_ = candidate.actor->GetId();
                destinationSteps_ = 0;
            }
        }
        // Groups are ranked: a choice in an earlier group wins over a nearer candidate in a later
        // one, which is then not even recorded.
        if (chosenCandidate_ != nullptr) {
            selected = g;
            break;
        }
    }
    if (methods_.empty()) {
        return 0;
    }
    const bool impaired = IsImpaired();
    // A basic attack within reach settles the matter without a draw; skills are weighed only when
    // it fails.
    if (BasicReachesSomeone(groups, selected, impaired)) {
        return 1;
    }
    // An impaired owner has the basic attack alone, so there is nothing left to weigh.
    if (impaired) {
        return 0;
    }
    int sum = SkillWeightSum(groups, selected);
    if (owner_.GetStatus().category == eActorCategory::Friend) {
        const int factor = SkillFactor();
        // A friend's skills are scaled in quarters: a sum of 30 with factor 2 gives 15, factor 4
        // leaves it as it is.
        sum = factor <= 0 ? 0 : factor * sum / 4;
    }
    if (sum <= 0) {
        return 0;
    }
    if (owner_.HasCondition(eConditionType::Unhinged)) {
        return 1;
    }
    // The sum acts as a percentage: 30 attacks on rolls 0 to 29, and 100 or more on every roll.
    return static_cast<int>(Draw() % 100) < sum ? 1 : 0;
}

bool IActorImpl::AnyMethodSearchesGroups() const {
    return std::any_of(methods_.begin(), methods_.end(), [](const std::unique_ptr<CAttackMethod>& method) {
        return SearchesGroup(*method) || method->SearchAllGroups();
    });
}

bool IActorImpl::SelectGroupForAttack(const Groups& groups, int& selected) {
    selected = 2;
    const Viewpoint viewpoint = ViewpointOf();
    // Only the first two groups are tested, as the third is the fallback. False therefore means
    // that neither of them held a known candidate, and says nothing of the third.
    for (int g = 0; g < 2; ++g) {
        for (const TargetCandidate& candidate : groups[static_cast<std::size_t>(g)]) {
            const Knowledge known = KnowledgeOf(*candidate.actor, viewpoint);
            if (known.seen || known.remote) {
                selected = g;
                return true;
            }
        }
    }
    return false;
}

void IActorImpl::ChooseAttack(bool forceSkill) {
    // The choice is made afresh from the current positions and does not build on the candidate
    // WillAttack found. On each early return both pointers stay null, which AttackStep reads as no
    // attack.
    chosenCandidate_ = nullptr;
    chosenMethod_ = nullptr;
    candidates_.clear();
    if (methods_.empty() || map_ == nullptr) {
        return;
    }
    Groups& groups = groups_;
    GatherCandidates(groups);
    int selected = 2;
    SelectGroupForAttack(groups, selected);
    // The selected group becomes the candidates; the swap keeps both lists' storage for reuse.
    candidates_.swap(groups[static_cast<std::size_t>(selected)]);
    groups[static_cast<std::size_t>(selected)].clear();

    const bool impaired = IsImpaired();
    std::optional<Option> basic;
    CAttackMethod& first = *methods_.front();
    if (first.CanUse(&owner_)) {
        const CCell* here = CellOf(*map_, owner_);
        const TargetCandidate* nearest = nullptr;
        int best = std::numeric_limits<int>::max();
        for (const TargetCandidate& candidate : candidates_) {
            const int distance = GetDistance(owner_.GetCellPosition(), candidate.actor->GetCellPosition());
            // Finds the nearest target of the basic attack under the same conditions as
            // BasicReachesSomeone, except that it looks only at the selected group.
            if (distance >= best || candidate.flag != 0 || !first.IsInRange(candidate.actor, &owner_) ||
                !first.CanTarget(&owner_, candidate.actor) ||
                (impaired &&
                 !CCell::IsNeighbourBothCornersOpen(CellOf(*map_, *candidate.actor), here, *map_))) {
                continue;
            }
            nearest = &candidate;
            best = distance;
        }
        if (nearest != nullptr) {
            basic = Option{&first, nearest, 0, 0};
        }
    }
    // With no option given the choices stay null, so a turn without a usable method ends without
    // an attack.
    const auto decide = [this](const std::optional<Option>& option) {
        if (option) {
            chosenMethod_ = option->method;
            chosenCandidate_ = option->candidate;
        }
    };
    if (impaired) {
        decide(basic);
        return;
    }
    // 4 stands for the full rate. Friends use their own factor unless a skill is forced, and a
    // negative factor counts as 0, which removes all skills.
    int scale = 4;
    if (owner_.GetStatus().category == eActorCategory::Friend && !forceSkill) {
        scale = std::max(0, SkillFactor());
    }
    std::vector<Option> options;
    int total = 0;
    for (std::size_t i = 1; i < methods_.size(); ++i) {
        CAttackMethod& skill = *methods_[i];
        // Rounded down for each skill: a rate of 10 at scale 2 weighs 5, but a rate of 1 at scale
        // 2 weighs 0 and the skill drops out.
        const int weight = skill.useRate * scale / 4;
        if (weight <= 0 || !skill.CanUse(&owner_)) {
            continue;
        }
        const TargetCandidate* target = nullptr;
        if (!skill.NeedsNoTarget()) {
            target = NearestQualifying(skill, candidates_);
            // Later groups are tried only when the selected one has no target. Their candidates
            // stay in groups_, a member, so the pointer chosen here outlives this call until the
            // groups are gathered again.
            for (int g = selected + 1; target == nullptr && skill.SearchAllGroups() && g < kGroupCount; ++g) {
                target = NearestQualifying(skill, groups[static_cast<std::size_t>(g)]);
            }
            if (target == nullptr) {
                continue;
            }
        }
        // Each skill takes the next half-open range of the roll: weights 10 and 5 give 0 to 9 and
        // 10 to 14, with a total of 15.
        options.push_back({&skill, target, total, total + weight});
        total += weight;
    }
    if (total <= 0) {
        decide(basic);
        return;
    }
    // With a basic attack at hand the roll is out of 100 and it takes what the skills leave: a
    // total of 15 gives it rolls 15 to 99. Otherwise, or for Unhinged or a forced skill, the roll
    // is out of the total and a skill is certain. The total is above 0 here, so the remainder is
    // defined.
    const bool rollsForBasic =
        basic && total < 100 && !owner_.HasCondition(eConditionType::Unhinged) && !forceSkill;
    const int roll = static_cast<int>(Draw() % static_cast<std::uint32_t>(rollsForBasic ? 100 : total));
    if (roll >= total) {
        decide(basic);
        return;
    }
    for (const Option& option : options) {
        // The ranges join without gaps from 0 to total, so a roll below total falls into exactly
        // one.
        if (option.low <= roll && roll < option.high) {
            decide(option);
            return;
        }
    }
}

// Carries out the choice of ChooseAttack, which must have run since the actors last changed, as
// the candidate is a plain pointer into its lists. False when there is nothing to push.
bool IActorImpl::AttackStep() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (chosenMethod_ == nullptr || actions == nullptr) {
        return false;
    }
    // Checked before the candidate, because such a method is chosen with a null one and would
    // otherwise be turned away.
    if (chosenMethod_->NeedsNoTarget()) {
        return actions->PushAttack(owner_, nullptr, *chosenMethod_);
    }
    if (chosenCandidate_ == nullptr) {
        return false;
    }
    return actions->PushAttack(owner_, chosenCandidate_->actor, *chosenMethod_);
}

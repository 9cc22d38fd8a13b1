/*
 * Works out shares and level changes as plain numbers and writes nothing to the actors.
 * MakeExpTakers decides who is on the list, ComputeExpChanges scales the gains and then derives
 * each level change from the result, and SumVictimExperience reduces a list of deaths to a total
 * and a count. The two numbers in ExpTakerInfo matter differently by category: a party member's
 * level follows `experience`, an enemy's follows `count`.
 */
#include "rules/action/level/ExperienceShare.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "map/DungeonMap.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"

namespace {

// Floor flag of the run: experience counts double.
constexpr int kFloorDoubleExperience = 0x80;
constexpr int kKeepsQuietFlag = 0x20;

// Relies on the order of the categories: everything up to and including Friend is party, so a
// category inserted before Friend would join it.
bool InParty(const CActor& actor) {
    return actor.GetStatus().category <= eActorCategory::Friend;
}

bool IsLive(const CActor* actor) {
    return actor != nullptr && actor->GetStatus().hitPoints > 0;
}

// The percentage of a party member's gain by the seals of its amulet.
int GainRate(const CActor& actor) {
    // ExpGainLow counts for a Friend only, 10 points a seal, while the other two add their bonus
    // once. A Friend with two ExpGainLow and an ExpGainMid gets 10 * (10 + 2) + 20 = 140.
    int rate = 100;
    if (actor.GetStatus().category == eActorCategory::Friend) {
        rate = 10 * (10 + actor.CountOrb(SlotAmulet, eOrbType::ExpGainLow));
    }
    if (actor.HasOrb(SlotAmulet, eOrbType::ExpGainMid)) {
        rate += 20;
    }
    if (actor.HasOrb(SlotAmulet, eOrbType::ExpGainHigh)) {
        rate += 30;
    }
    return rate;
}

// The floor's partner list; without a map, the partners among the world's actors.
std::vector<CActor*> FloorPartners(const IActorWorld& world) {
    const CDungeonMap* map = world.GetMap();
    if (map == nullptr) {
        return world.GetActors();
    }
    std::vector<CActor*> partners;
    for (IGameObj* member : map->GetParty()) {
        if (member->GetObjType() == static_cast<int>(eGameObjType::Actor)) {
            partners.push_back(static_cast<CActor*>(member));
        }
    }
    return partners;
}

int LevelOfExperience(std::int64_t total) {
    if (total <= 0) {
        return 1;
    }
    // Entry `level` is the total at which the next level begins, so a total equal to entry 1 is
    // already level 2.
    for (int level = 1; level < kMaxActorLevel; ++level) {
        if (total < kLevelExperience[static_cast<std::size_t>(level)]) {
            return level;
        }
    }
    return kMaxActorLevel;
}

int LevelChange(const CActor& actor, const ExpTakerInfo& taker) {
    const ActorStatus& status = actor.GetStatus();
    switch (status.category) {
        case eActorCategory::Player:
        case eActorCategory::Friend: {
            const int change =
                LevelOfExperience(std::int64_t{taker.experience} + status.experience) - status.level;
            // A gain never lowers a level that the experience lags behind (a level set without
            // its experience, as saves of partners set up at a level hold).
            return taker.experience >= 0 ? std::max(change, 0) : change;
        }
        case eActorCategory::Enemy:
            if (status.level != 0) {
                // Clamped before the subtraction, so the result is the change that is really
                // possible: one step up at the highest level gives 0.
                return std::clamp<std::int64_t>(std::int64_t{status.level} + taker.count, 1, kMaxActorLevel) -
                       status.level;
            }
            // A type without records has no rank to move to.
            if (actor.GetRankCount() <= 0) {
                return 0;
            }
            // An enemy at level 0 moves by rank instead: with 3 ranks, rank 1 and a count of 5
            // stop at rank 2, a change of 1.
            return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{status.rank} + taker.count, 0,
                                                             actor.GetRankCount() - 1)) -
                   status.rank;
        default:
            return 0;
    }
}

}  // namespace

std::vector<ExpTakerInfo> MakeExpTakers(CActor& actor, int value, int count) {
    if (!InParty(actor) || count <= 0) {
        // The actor is the only taker here. Outside the party and without victims, `value` means
        // level steps and goes into `count`; otherwise it stays experience.
        if (InParty(actor) || count > 0) {
            return {{&actor, 0, count > 0, count, value}};
        }
        return {{&actor, 0, false, value, 0}};
    }
    std::vector<ExpTakerInfo> takers;
    const IActorWorld& world = GetActorWorld();
    CActor* player = world.GetPlayer();
    if (IsLive(player)) {
        takers.push_back({player, 0, player == &actor, count, value});
    }
    for (CActor* member : FloorPartners(world)) {
        if (member->GetStatus().category == eActorCategory::Friend && IsLive(member)) {
            takers.push_back({member, 0, member == &actor, count, value});
        }
    }
    return takers;
}

int SumVictimExperience(const std::vector<DeadInfo>& deaths, const CActor& killer, int& count) {
    const bool partyKill = InParty(killer);
    std::int64_t total = 0;
    count = 0;
    for (const DeadInfo& death : deaths) {
        const CActor* victim = dynamic_cast<const CActor*>(death.victim);
        if (death.flags == 0 || victim == nullptr || (partyKill && InParty(*victim))) {
            continue;
        }
        total += victim->GetStatus().experience;
        // For a killer outside the party, a victim with this flag still adds its experience but is
        // left out of the count.
        if (partyKill || (victim->GetStatus().stateFlags & kKeepsQuietFlag) == 0) {
            ++count;
        }
    }
    return static_cast<int>(std::min<std::int64_t>(total, kMaxActorExperience));
}

void ComputeExpChanges(std::vector<ExpTakerInfo>& takers) {
    const bool doubled = (GetActorWorld().GetFloorFlags() & kFloorDoubleExperience) != 0;
    for (ExpTakerInfo& taker : takers) {
        const ActorStatus& status = taker.taker->GetStatus();
        // Only a gain is doubled and scaled; a party member's loss passes unchanged. A gain of 50
        // doubles to 100 and at a rate of 140 becomes 140.
        if (InParty(*taker.taker) && taker.experience > 0) {
            // Doubled and scaled in 64 bits, then held to the experience cap.
            std::int64_t gain = taker.experience;
            if (doubled) {
                gain *= 2;
            }
            gain = gain * GainRate(*taker.taker) / 100;
            taker.experience = static_cast<std::int32_t>(std::min<std::int64_t>(gain, kMaxActorExperience));
        } else if (status.category == eActorCategory::Enemy) {
            if (taker.count != 0 && taker.experience == 0) {
                taker.experience = taker.count;
            }
        } else if (!InParty(*taker.taker)) {
            taker.experience = 0;
        }
    }
    // A separate pass after the scaling, because a party member's level change depends on its
    // final experience.
    for (ExpTakerInfo& taker : takers) {
        taker.change = static_cast<std::int16_t>(LevelChange(*taker.taker, taker));
    }
}

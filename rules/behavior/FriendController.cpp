/*
 * Steers a partner by its tactics: stay with the leader, follow until a target appears, or act
 * freely. Conditions inherited from the enemy controller come first, then the attack answer may be
 * withdrawn so that the partner can catch up, and the move is either the behaviour object's own or
 * a step that keeps to the leader. The leader is the map's player, looked up afresh each time.
 * Growth is split in two: adding experience only reports the level reached, and applying that
 * level is a separate call.
 */
#include "rules/behavior/FriendController.h"

#include <algorithm>

#include "actor/Actor.h"
#include "actor/ActorDatabase.h"
#include "actor/ActorWorld.h"
#include "actor/ExperienceTable.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/ControllerRules.h"
#include "rules/behavior/Movement.h"
#include "rules/behavior/RoomAnnouncements.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/MapEnums.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;

enum eTactics : int { FollowLeader = 0, FollowUnlessTarget = 1, ActFreely = 2 };

constexpr int kStrongholdFloor = 2;

TaPoint PositionOf(const CCell& cell) {
    return {cell.GetX(), cell.GetY()};
}

// Level 24 is still Rank03, 25 to 49 are Rank04, and 50 starts Rank05.
int RankForLevel(int level) {
    return level <= 24 ? eActorRank::Rank03 : level < 50 ? eActorRank::Rank04 : eActorRank::Rank05;
}

}  // namespace

int LevelForExperience(std::uint32_t experience) {
    if (experience == 0) {
        return 1;
    }
    // Entry i is the least experience for level i + 1, so a value from entry 4 up to just below
    // entry 5 gives level 5. The entries have to ascend; a value in no interval gets the top
    // level.
    for (std::size_t i = 0; i + 1 < kLevelExperience.size(); ++i) {
        if (kLevelExperience[i] <= experience && experience < kLevelExperience[i + 1]) {
            return static_cast<int>(i) + 1;
        }
    }
    return kMaxActorLevel;
}

// Null without a map or a player, so a leader that is not null also proves there is a map; the
// methods below rely on that.
CActor* CFriendController::Leader() const {
    const CDungeonMap* map = ActorImplOf(actor_)->GetMap();
    return map != nullptr ? static_cast<CActor*>(map->GetPlayer()) : nullptr;
}

bool CFriendController::SeesLeader() const {
    const CDungeonMap* map = ActorImplOf(actor_)->GetMap();
    const CActor* leader = Leader();
    // The leader's previous cell counts too, so a leader who has just stepped away is still seen.
    return leader != nullptr && (map->IsNear(actor_.GetCellPosition(), leader->GetCellPosition(), 1) ||
                                 map->IsNear(actor_.GetCellPosition(), leader->GetPreviousCellPosition(), 1));
}

bool CFriendController::IsCloseToLeader(const CCell& cell) const {
    const CDungeonMap* map = ActorImplOf(actor_)->GetMap();
    const CActor* leader = Leader();
    if (leader == nullptr || GetDistance(PositionOf(cell), leader->GetCellPosition()) > 1) {
        return false;
    }
    const TaPoint at = leader->GetCellPosition();
    const CCell* leaderCell = map->GetCell(at.x, at.y);
    const bool sameRoom = cell.GetRoomIndex() >= 0 && leaderCell != nullptr &&
                          cell.GetRoomIndex() == leaderCell->GetRoomIndex();
    // Being adjacent is not enough: outside a shared room the partner must also be able to enter
    // the leader's cell from this one. A room index below 0 does not count as a shared room.
    return sameRoom || CCell::CanEnterFrom(true, actor_, *map, leaderCell, PositionOf(cell));
}

int CFriendController::ThinkAttack() {
    IActorImpl& impl = *ActorImplOf(actor_);
    const int willAttack = impl.WillAttack();
    if (const std::optional<int> ruled = ConditionAttack(willAttack)) {
        return *ruled;
    }
    const int own = impl.DecideAttack();
    const CDungeonMap* map = impl.GetMap();
    const TaPoint at = actor_.GetCellPosition();
    const CCell* here = map != nullptr ? map->GetCell(at.x, at.y) : nullptr;
    // A partner that has the leader in view but is not close gives up its attack when a way toward
    // the leader is open, leaving the turn for the move.
    if (actor_.GetStatus().tactics == FollowLeader && here != nullptr && SeesLeader() &&
        !IsCloseToLeader(*here)) {
        const TaPoint leader = Leader()->GetCellPosition();
        const int direction = PointToDirection(leader.x - at.x, leader.y - at.y);
        for (int turn = -1; direction >= 0 && turn <= 1; ++turn) {
            // Tries the leader's direction and the one on either side. Adding 8 keeps the
            // remainder from going negative: direction 0 with turn -1 gives 7, and 7 with turn 1
            // gives 0.
            const auto d = static_cast<eDirectionType::Value>((direction + turn + 8) % 8);
            if (CCell::CanEnterFrom(false, actor_, *map, here->GetNeighbour(d), at)) {
                return 0;
            }
        }
    }
    return own >= 0 ? own : willAttack;
}

// Away from the leader it returns a step toward them. Once close, it moves only for a chosen
// target beside the leader, and otherwise returns null to stay put.
CCell* CFriendController::FollowStep() {
    CActor* leader = Leader();
    const CDungeonMap* map = ActorImplOf(actor_)->GetMap();
    if (leader == nullptr) {
        return nullptr;
    }
    const TaPoint at = actor_.GetCellPosition();
    const CCell* here = map->GetCell(at.x, at.y);
    if (!map->IsNear(at, leader->GetCellPosition(), 1) || here == nullptr || !IsCloseToLeader(*here)) {
        return StepToward(actor_, leader->GetCellPosition());
    }
    const TargetCandidate* target = ActorImplOf(actor_)->GetChosenCandidate();
    if (target == nullptr || GetDistance(target->actor->GetCellPosition(), leader->GetCellPosition()) > 1) {
        return nullptr;
    }
    CCell* step = StepToward(actor_, target->actor->GetCellPosition());
    // A step toward the target is dropped if it would take the partner out of the leader's reach.
    return step != nullptr && IsCloseToLeader(*step) ? step : nullptr;
}

bool CFriendController::ThinkMove() {
    IActorImpl& impl = *ActorImplOf(actor_);
    CCell* step = nullptr;
    // Passing false leaves silence out, so a silenced partner still follows its tactics. A ruling
    // without a cell queues nothing here, as there is no fall back to the behaviour object's move.
    if (const std::optional<CCell*> ruled = ConditionStep(false)) {
        step = *ruled;
    } else {
        switch (actor_.GetStatus().tactics) {
            case FollowLeader: {
                const CActor* leader = Leader();
                const bool near = leader != nullptr && impl.GetMap()->IsNear(actor_.GetCellPosition(),
                                                                             leader->GetCellPosition(), 7);
                // Beyond range 7 the partner moves on its own, unless a Telegnosis orb lets it
                // keep following from anywhere. With no leader at all, the orb leads to no step.
                if (!near && actor_.CountOrb(SlotAmulet, eOrbType::Telegnosis) == 0) {
                    return impl.MoveStep();
                }
                step = FollowStep();
                break;
            }
            case FollowUnlessTarget:
                if (!impl.GetCandidates().empty()) {
                    return impl.MoveStep();
                }
                step = FollowStep();
                break;
            case ActFreely:
                return impl.MoveStep();
            default:
                return false;
        }
    }
    return PushStep(actor_, step);
}

void CFriendController::OnEnterRoom(int room) {
    CEnemyController::OnEnterRoom(room);
    AnnounceMonsterHouse(actor_, room);
}

void CFriendController::OnFloorChange() {
    if (actor_.GetStatus().type == eActorType::Velkhorn) {
        actor_.GetStatus().type = eActorType::Ostrel;
        // The level is unchanged, so the rank usually is as well; force makes ApplyLevel call
        // ChangeType for the new type anyway.
        ApplyLevel(actor_.GetStatus().level, true);
    }
}

void CFriendController::TurnUpkeep() {
    const CDungeonMap* map = ActorImplOf(actor_)->GetMap();
    if ((map != nullptr && map->GetFloorType() == kStrongholdFloor) || actor_.HasCondition(C::Debility)) {
        return;
    }
    ActorStatus& status = actor_.GetStatus();
    // One percent of the maximum, capped at 1.8: a maximum of 120 gives 1.2 and 300 gives 1.8. The
    // orb doubles after the cap, so it can reach 3.6.
    float rate = std::min(static_cast<float>(status.maxHitPoints) * 0.01f, 1.8f);
    if (actor_.CountOrb(SlotAmulet, eOrbType::VitalityUp) > 0) {
        rate *= 2;
    }
    // Fractions carry over between turns. At 0.6 a turn from an empty carry, the second turn
    // reaches 1.2, restores 1 and keeps 0.2.
    regenCarry_ += rate;
    const int whole = static_cast<int>(regenCarry_);
    if (whole >= 1) {
        actor_.SetHitpoint(std::clamp(status.hitPoints + whole, 0, static_cast<int>(status.maxHitPoints)));
        // The whole points are taken off even when the clamp cut the healing, so a partner at full
        // health saves up none.
        regenCarry_ -= static_cast<float>(whole);
    }
}

int AddExperienceTo(ActorStatus& status, int amount) {
    // The sum is made in a signed 64-bit type, so a loss larger than the total stops at 0 instead
    // of wrapping: 100 with -150 gives 0.
    const long long experience = std::clamp(static_cast<long long>(status.experience) + amount, 0LL,
                                            static_cast<long long>(kMaxActorExperience));
    status.experience = static_cast<std::uint32_t>(experience);
    return LevelForExperience(status.experience);
}

int CFriendController::AddExperience(int amount) {
    return AddExperienceTo(actor_.GetStatus(), amount);
}

// Moves the partner to a level while keeping what its base values hold beyond plain growth. With
// an old growth value of 40, a base maximum of 45 and a new growth value of 43, the result is 45 +
// 43 - 40 = 48.
void CFriendController::ApplyLevel(int level, bool force) {
    ActorStatus& status = actor_.GetStatus();
    const ActorDatabase& database = ActorDatabase::Instance();
    // The old record, growth values and base values have to be read before the level and rank are
    // written and ApplyRecord replaces the bases.
    const ActorRecord& before = database.GetRecord(status.type, status.category, status.rank);
    const int oldPower = ActorDatabase::GrowthValue(status.level, before.pow);
    const int oldHp = ActorDatabase::GrowthValue(status.level, before.hp);
    const int baseMaxHp = status.baseMaxHitPoints;
    const int baseMaxPower = status.baseMaxPower;
    const int basePower = status.basePower;

    level = std::clamp(level, 0, kMaxActorLevel);
    const int rank = RankForLevel(level);
    // Compared before the new rank is stored, or a change would go unnoticed.
    const bool rankChanged = rank != status.rank;
    status.level = static_cast<std::uint8_t>(level);
    status.rank = static_cast<std::uint8_t>(rank);
    if (force || rankChanged) {
        actor_.ChangeType(status.type, true);
    }
    status.ApplyRecord(actor_);
    status.baseMaxHitPoints =
        static_cast<std::uint16_t>(std::clamp(baseMaxHp + status.baseMaxHitPoints - oldHp, 1, 65535));
    status.baseMaxPower =
        static_cast<std::uint8_t>(std::clamp(baseMaxPower + status.baseMaxPower - oldPower, 1, 15));
    // Comes after the maximum power, which is its upper bound.
    status.basePower = static_cast<std::uint8_t>(
        std::clamp(basePower + status.basePower - oldPower, 1, static_cast<int>(status.baseMaxPower)));
    actor_.RecalcStats();
    // Current hit points rise by the same amount as the base maximum, up to the recalculated
    // maximum. When the base maximum falls, they are not adjusted here.
    const int growth = status.baseMaxHitPoints - baseMaxHp;
    if (growth > 0) {
        actor_.SetHitpoint(std::min(status.hitPoints + growth, static_cast<int>(status.maxHitPoints)));
    }
}

/*
 * Damages the actors around the user with a quake whose reach, damage kind and strength depend on
 * who uses it. The constructor takes these from RowFor, and Prepare gathers the targets, after
 * recomputing the reach for a player. ExecuteShown and ExecuteHidden walk that list, so Prepare
 * must have run first. Both set the strength by distance, apply the damage target by target and
 * report an average; the first queues timed commands, the second acts at once.
 */
#include "rules/character/EarthQuake.h"

#include <cstdlib>

#include "actor/Actor.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "command/CommandServices.h"
#include "command/EffectCommands.h"
#include "command/ShakeCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/MapServices.h"
#include "rules/action/damage/DamageBuilders.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"

namespace {

constexpr int kCastingClip = 25;
constexpr int kPlayerClip = 68;
constexpr int kPlayerVoice = 0;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kLevel3Stock = 2;
constexpr int kWidestCorridorReach = 6;
constexpr float kCast = 4.0f / 15.0f;
constexpr float kPoseHeld = 0.7f;
constexpr float kQuakeAfterPose = 0.4f;
constexpr float kHurtHeld = 0.4f;
constexpr float kShake = 120;
constexpr float kShakeSeconds = 0.4f;
constexpr int kShakeSwings = 8;

bool Is(const CActor& actor, int category) {
    return actor.GetStatus().category == category;
}

bool IsPartySide(const CActor& actor) {
    return Is(actor, eActorCategory::Player) || Is(actor, eActorCategory::Friend);
}

struct Row {
    int useRate;
    int rangeType;
    int range;
    int damageKind;
    float power;
};

// Category is tested before rank, so a boss ignores its rank. A partner's diamond grows from 1 at
// Rank01 to 4 at Rank04, while the player's 4 is a starting value that Prepare replaces.
Row RowFor(const CActor& user) {
    const ActorStatus& status = user.GetStatus();
    if (Is(user, eActorCategory::Player)) {
        return {0, RangeDiamond, 4, DamageSkill, 0.75f};
    }
    if (Is(user, eActorCategory::Friend)) {
        return {5, RangeDiamond, status.rank + 1, DamageSkill, 0.75f};
    }
    if (Is(user, eActorCategory::Boss)) {
        return {10, RangeAnywhere, 1, DamageStrike, 1.0f};
    }
    switch (status.rank) {
        case eActorRank::Rank02:
            return {25, RangeDiamond, 2, DamageStrike, 1.0f};
        case eActorRank::Rank03:
            return {25, RangeDiamond, 3, DamageStrike, 1.0f};
        case eActorRank::Rank04:
            return {25, RangeInSight, 1, DamageSkill, 1.0f};
        case eActorRank::Rank05:
            return {25, RangeAnywhere, 1, DamageSkill, 1.0f};
        default:
            return {25, RangeDiamond, 1, DamageStrike, 1.0f};
    }
}

int ManhattanDistance(TaPoint a, TaPoint b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

}  // namespace

EarthQuake::EarthQuake(const CActor& user) {
    const Row row = RowFor(user);
    hitKind = AttackFixed;
    useRate = row.useRate;
    rangeType = row.rangeType;
    range = row.range;
    damageKind = row.damageKind;
    power = row.power;
}

void EarthQuake::WidenPlayerReach(const CActor& user) {
    rangeType = RangeDiamond;
    // Integer division makes five points of the counter worth one cell: 0 to 4 gives 2, 12 gives
    // 4, and 20 or more is held at 6.
    range = user.GetStatus().powerCounters[kLevel3Stock] / 5 + 2;
    if (range >= kWidestCorridorReach) {
        range = kWidestCorridorReach;
        const TaPoint at = user.GetCellPosition();
        const CCell* cell = GetMap() != nullptr ? GetMap()->GetCell(at.x, at.y) : nullptr;
        // At the full 6, a user in a room covers what is in sight; where the room index is -1 the
        // diamond stays.
        if (cell != nullptr && cell->GetRoomIndex() != -1) {
            rangeType = RangeInSight;
        }
    }
    // Added after the cap, so the range can pass 6: one orb adds 2, two add 3.
    if (const int seals = user.CountOrb(SlotAll, eOrbType::CannonShot); seals > 0) {
        range += seals + 1;
    }
    reach = range;
}

bool EarthQuake::Prepare() {
    CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    // Cleared before the early return, so targets from an earlier use cannot remain.
    Affected().clear();
    if (user == nullptr || map == nullptr || map->GetServices().objects == nullptr) {
        return true;
    }
    // Has to come before the scan, so that the targets are chosen with the new reach.
    if (Is(*user, eActorCategory::Player)) {
        WidenPlayerReach(*user);
    }
    const bool partner = Is(*user, eActorCategory::Friend);
    for (IGameObj* object : map->GetServices().objects->GetObjects(eGameObjType::Actor)) {
        const CActor* actor = AsActor(object);
        // Floating actors and those at 0 hit points are left out. A partner spares its own side,
        // but a player's quake takes partners as targets too.
        if (actor == nullptr || actor == user || actor->GetStatus().hitPoints == 0 ||
            actor->HasCondition(eConditionType::Float) || (partner && IsPartySide(*actor))) {
            continue;
        }
        if (IsInRange(object, user)) {
            Affected().push_back(object);
        }
    }
    return true;
}

// fixedPower belongs to the whole attack, so this must be called again before the damage of the
// next target. On the party side it changes nothing, and the power factor from the row stands.
void EarthQuake::SetPowerByDistance(const IGameObj& target) {
    const CActor& user = *GetUser();
    const int d = ManhattanDistance(user.GetCellPosition(), target.GetCellPosition());
    if (Is(user, eActorCategory::Boss)) {
        // 50 at distance 1, then 2 less per step.
        fixedPower = (26 - d) * 2;
        return;
    }
    if (IsPartySide(user)) {
        return;
    }
    switch (user.GetStatus().rank) {
        case eActorRank::Rank01:
            fixedPower = 15 - 10 * d;
            break;
        case eActorRank::Rank02:
            fixedPower = 25 - 10 * d;
            break;
        case eActorRank::Rank03:
            // Falls off in shrinking steps: 30 at distance 1, 15 at 2 and 5 at 3. One of two
            // neighbouring numbers is even, so the halving leaves no remainder.
            fixedPower = (5 - d) * (4 - d) * 5 / 2;
            break;
        default:
            break;
    }
}

// Returns the time at which the quake strikes, which ExecuteShown uses for the damage: 0.4 for a
// player, about 0.67 (4/15 + 0.4) for others, and 0 when the user is unseen. The sound is pushed
// in all three cases.
float EarthQuake::PushOpening(CActor& user) {
    float t = 0;
    if (IsSeen(user)) {
        if (Is(user, eActorCategory::Player)) {
            Append(new CCmdPlayAnim(&user, kPlayerClip, false, 0));
            Append(new CCmdSystemVoice(&user, kPlayerVoice, 0, false, false));
        } else {
            PushHitEffect(&user, GetCommands(), eEffectType::hatsudoR, 0);
            t = kCast;
            Append(new CCmdPlayAnim(&user, kCastingClip, false, t));
            Append(new CCmdSystemVoice(&user, kSkillVoice, t, false, false));
        }
        Append(new CCmdIdleAnim(&user, t + kPoseHeld, true));
        t += kQuakeAfterPose;
        if (IGameObj* quake = CreateEffectOn(user, eEffectType::Earthquake, 3.5f, 50, -5)) {
            Append(new CCmdPlayOneShotEffect(quake, t));
        }
        Append(
            new CCmdShakeCamera(GetCommandServices().camera, kShake, kShakeSeconds, kShakeSwings, t, false));
    }
    Append(new CCmdPlaySE(eSEType::SE0602, t));
    return t;
}

// Ending a dash and turning to the user do not depend on sight, so they come before the test. The
// hurt clips need a loss, while the dust also appears on a seen target that lost nothing.
void EarthQuake::PushTargetShown(CActor& user, IGameObj& target, float at, int loss) {
    PushStopDashCall(&target, 0);
    if (IsAdjacent(user.GetCellPosition(), target.GetCellPosition())) {
        PushFaceCall(&target, &user, at);
    }
    if (!IsSeen(target)) {
        return;
    }
    if (CActor* actor = AsActor(&target); actor != nullptr && loss > 0) {
        Append(new CCmdDamageAnim(actor, false, at));
        Append(new CCmdSystemVoice(actor, kHurtVoice, at, false, false));
        Append(new CCmdIdleAnim(actor, at + kHurtHeld, true));
    }
    if (IGameObj* dust = CreateEffectOn(target, eEffectType::hit_tsuchi, 2, 50, 15)) {
        Append(new CCmdPlayOneShotEffect(dust, at));
    }
}

void EarthQuake::ExecuteShown() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    PushLogMessage(Format("%sは紅天の剣を突きたてた！", NameOf(*user)), false, 0);
    const float t = PushOpening(*user);
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        SetPowerByDistance(*target);
        const int loss = ApplyMethodDamageWithCommands(*this, *GetCommands(), user, target, t, several);
        total += loss > 0 ? loss : 0;
        hurt += loss > 0 ? 1 : 0;
        PushTargetShown(*user, *target, t, loss);
    }
    // Averaged over the targets that lost hit points, not over all: losses of 20, 5 and 0 give 25
    // / 2 = 12. The hurt test also prevents a division by zero.
    if (several && hurt > 0) {
        PushLogMessage(AverageDamageLine(static_cast<int>(total / hurt)), false, t);
    }
}

void EarthQuake::ExecuteHidden() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    PostMessage(Format("%sは紅天の剣を突きたてた！", NameOf(*user)), false);
    const bool several = GetAffected().size() >= 2;
    long long total = 0;
    int hurt = 0;
    for (IGameObj* target : GetAffected()) {
        SetPowerByDistance(*target);
        const int loss = ApplyMethodDamageAndLog(*this, user, target, several);
        total += loss > 0 ? loss : 0;
        hurt += loss > 0 ? 1 : 0;
        CActor* actor = AsActor(target);
        if (actor != nullptr && IsAdjacent(user->GetCellPosition(), target->GetCellPosition())) {
            FaceTarget(actor, user);
            // The damage has already been applied, so the target may be dead; then it is turned
            // but gets no new motion.
            if (actor->GetStatus().hitPoints > 0) {
                actor->ChangeMotion(actor->GetStatus().facing);
            }
        }
    }
    if (several && hurt > 0) {
        PostMessage(AverageDamageLine(static_cast<int>(total / hurt)), false);
    }
}

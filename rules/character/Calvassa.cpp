/*
 * Gives the character a beam strike and an eye attack that affects only actors looking back at
 * her. LunaticEye::Prepare fills the affected list, and Execute then goes through it, choosing for
 * each actor between the condition of the user's rank and DriveMad. The shown path queues both
 * outcomes as timed commands, while the hidden path applies them at once. Prepare must therefore
 * run before Execute, and the attack object must outlive the queued calls that point to it.
 */
#include "rules/character/Calvassa.h"

#include <algorithm>
#include <array>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/MadActions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "script/enums/OrbType.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kLineRange = 127;
constexpr int kLineFromRank = eActorRank::Rank03;
constexpr int kHurtVoice = 1;
constexpr float kPose = 4.0f / 15.0f;
constexpr float kPoseEnds = 2.0f / 3.0f;
constexpr float kStruckFor = 0.4f;
// By rank index; Rank06 shares Rank05's.
constexpr std::array<int, 6> kConditions = {eConditionType::Confusion, eConditionType::Confusion,
                                            eConditionType::Confusion, eConditionType::Melancholic,
                                            eConditionType::Berserk,   eConditionType::Berserk};

// A seal counts only while the actor's seals are not suppressed, so suppression opens a protected
// player to the madness.
bool CarriesSealOn(const CActor& actor, int slot, int seal) {
    return !actor.SealsSuppressed() && actor.HasOrb(slot, seal);
}

}  // namespace

void BeamAttack::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CStrikeAttack::Setup(user, target, commands);
    // Written after the base setup so that these values replace whatever it put there.
    normalImpact.effect = eEffectType::Beam;
    normalImpact.sound = eSEType::SE0110;
}

LunaticEye::LunaticEye(int rank) {
    useRate = kUseRate;
    hitKind = AttackFixed;
    // Below Rank03 the range members keep their defaults, and Prepare then looks at the chosen
    // target alone.
    if (rank >= kLineFromRank) {
        rangeType = RangeLine;
        range = kLineRange;
    }
}

int LunaticEye::ConditionOfRank(int rank) {
    // The clamp keeps the index inside the six entries: rank 3 gives Melancholic, rank 7 reads the
    // last entry, Berserk.
    return kConditions[static_cast<std::size_t>(std::clamp(rank, 0, 5))];
}

// The direction runs from the user to the actor, so an actor east of her meets the gaze only when
// facing west. It must be a valid direction, which Prepare checks first.
bool LunaticEye::MeetsGaze(const CActor& actor, int direction) {
    return actor.GetStatus().hitPoints > 0 &&
           actor.GetStatus().facing == OppositeDirection(static_cast<eDirectionType::Value>(direction));
}

bool LunaticEye::Prepare() {
    // Emptied first, so the early returns below leave nobody affected although they report
    // success.
    Affected().clear();
    const CActor* user = GetUser();
    CActor* chosen = AsActor(GetTarget());
    const CDungeonMap* map = GetMap();
    if (user == nullptr || chosen == nullptr || map == nullptr) {
        return true;
    }
    const TaPoint from = user->GetCellPosition();
    const TaPoint to = chosen->GetCellPosition();
    const int direction = PointToDirection(to.x - from.x, to.y - from.y);
    // A negative result means the two cells give no direction, so there is no line to follow.
    if (direction < 0) {
        return true;
    }
    if (rangeType != RangeLine) {
        if (MeetsGaze(*chosen, direction)) {
            Affected().push_back(chosen);
        }
        return true;
    }
    // The walk starts on the user's own cell and steps before it looks, so the user is never met.
    // It ends at the first step that cannot be taken or after range steps, but an actor on the
    // line does not itself end it.
    const CCell* cell = map->GetCell(from.x, from.y);
    for (int steps = 0; cell != nullptr && steps < range; ++steps) {
        const CCell* next = cell->GetNeighbour(static_cast<eDirectionType::Value>(direction));
        if (next == nullptr || !CCell::CanStepTo(next, cell, *map)) {
            break;
        }
        cell = next;
        CActor* met = AsActor(cell->GetOccupant(eGameObjType::Actor));
        // A user on the player's side affects only hostile actors along the line; any other user
        // affects whoever looks back, her own side included.
        if (met != nullptr && MeetsGaze(*met, direction) && (!user->IsPlayerSide() || met->IsHostile())) {
            Affected().push_back(met);
        }
    }
    return true;
}

// The rank is also the reach: a user of rank 3 drives a player mad up to distance 3, and a player
// farther along the line gets the condition instead.
bool LunaticEye::CanDriveMad(const CActor& user, const CActor& target) {
    const int rank = user.GetStatus().rank;
    return rank >= eActorRank::Rank03 && target.GetStatus().category == eActorCategory::Player &&
           GetDistance(user.GetCellPosition(), target.GetCellPosition()) <= rank &&
           !CarriesSealOn(target, SlotShield, eOrbType::Convert) &&
           !CarriesSealOn(target, SlotAll, eOrbType::Stability);
}

void LunaticEye::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown(*user);
        return;
    }
    PostMessage(Format("%sは狂気の瞳を発動した！", NameOf(*user)), false);
    const int condition = ConditionOfRank(user->GetStatus().rank);
    for (IGameObj* object : GetAffected()) {
        CActor* target = AsActor(object);
        // The affected list holds only actors, because Prepare puts nothing else in it.
        if (CanDriveMad(*user, *target)) {
            DriveMad(target);
        } else {
            ApplyDamageAndLog(user, target, AttackFixed, kKind, condition, -1, false);
        }
    }
}

void LunaticEye::ExecuteShown(CActor& user) {
    CCommandController& commands = *GetCommands();
    PushLogMessage(Format("%sは狂気の瞳を発動した！", NameOf(user)), false, 0);
    PushActorHitEffect(commands, &user, eEffectType::hatsudoR, 0);
    PushAttackPose(&user, false, CStrikeAttack::kSwingClip, -1, kPose);
    Append(new CCmdIdleAnim(&user, kPoseEnds, true));
    Append(new CCmdPlaySE(eSEType::SE0607, kPose));
    const int condition = ConditionOfRank(user.GetStatus().rank);
    // About 0.67 seconds, when the user's pose ends too, so the outcome follows the struck pose.
    const float struckEnds = kPose + kStruckFor;
    for (IGameObj* object : GetAffected()) {
        CActor* target = AsActor(object);
        Append(new CCmdDamageAnim(target, false, kPose));
        Append(new CCmdSystemVoice(target, kHurtVoice, kPose, false, false));
        Append(new CCmdIdleAnim(target, struckEnds, true));
        if (IGameObj* eye = CreateEffectOn(*target, eEffectType::hitomi, 2, 50, -10)) {
            Append(new CCmdPlayOneShotEffect(eye, kPose));
        }
        // The choice is made while queuing, from the seals and distance of that moment, and is not
        // made again when the call runs.
        if (CanDriveMad(user, *target)) {
            Append(new CCmdCallFunction(
                RunnableMethod<LunaticEye, CActor*>::Create(this, &LunaticEye::DriveMad, target),
                struckEnds));
        } else {
            ApplyDamageWithCommands(commands, &user, target, AttackFixed, kKind, condition, -1, struckEnds,
                                    false, false);
        }
    }
}

void LunaticEye::DriveMad(CActor* victim) {
    // Tested here because the shown path calls this later, when the victim may already have
    // fallen.
    if (victim == nullptr || victim->GetStatus().hitPoints == 0) {
        return;
    }
    // Set before any action is looked for, so the turn is lost even when there is no service to
    // push one.
    victim->GetConditions().turnFlags |= ConditionController::CannotAct;
    PostMessage(Format("%sは狂気にあてられた！", NameOf(*victim)), false);
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (actions == nullptr) {
        return;
    }
    // An item action comes first; the blow is used only when none could be picked.
    if (CAction* action = PickMadItemAction(*victim)) {
        actions->PushAction(action);
        return;
    }
    PushMadBlow(*victim, *actions);
}

void Calvassa::SetupAttackMethods() {
    // Cleared first so that a repeated setup does not add the methods twice. The eye's range is
    // fixed from the rank read here, while its condition follows the rank at execution, so a rank
    // change needs a new setup.
    ClearAttackMethods();
    AddMethod(std::make_unique<BeamAttack>());
    AddMethod(std::make_unique<LunaticEye>(owner_.GetStatus().rank));
}

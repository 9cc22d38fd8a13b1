/*
 * A surprise attack with two forms, chosen by the user's category. The player, partners and bosses
 * startle a neighbour picked at random in Prepare, which spurs an ally to act or robs a foe of its
 * action points; other users deal a fixed hit with Unhinged to the target they were given. Prepare
 * has to run before Execute, since it sets the target that Execute reads. A shown run queues its
 * result for the moment of the scare, a hidden one settles it at once.
 */
#include "rules/character/SurpriseRaid.h"

#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/status/ActorStatus.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MediaEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr float kCast = 0.26666668f;
constexpr int kPlayerSideRate = 5;
constexpr int kHostileRate = 100;
// Floor flag of the dungeon run under which stealthy actors are perceived.
constexpr int kLitFloor = 0x08;

bool IsStartler(int category) {
    return category == eActorCategory::Player || category == eActorCategory::Friend ||
           category == eActorCategory::Boss;
}

// Two actors share a side only if both pass the same test; one that is neither of the player's
// side nor hostile shares none.
bool SameSide(const CActor& a, const CActor& b) {
    return (a.IsPlayerSide() && b.IsPlayerSide()) || (a.IsHostile() && b.IsHostile());
}

}  // namespace

// The category only sets the targeting and the use rate. Which form runs is decided later by
// Startles from the user's own category, so the one passed in has to match the user.
SurpriseRaid::SurpriseRaid(int category) {
    hitKind = AttackFixed;
    range = 1;
    if (IsStartler(category)) {
        rangeType = RangeInSight;
        useRate = kPlayerSideRate;
    } else {
        rangeType = RangeAdjacent;
        useRate = kHostileRate;
        acceptsCandidates_ = true;
    }
}

bool SurpriseRaid::Startles() const {
    return GetUser() != nullptr && IsStartler(GetUser()->GetStatus().category);
}

// Actors without hit points are left out, and stealthy ones too unless the floor carries the lit
// flag. A boss may startle only other bosses; the player and partners may startle partners as well
// as foes.
bool SurpriseRaid::MayStartle(const CActor& user, const CActor& other) const {
    const bool lit = (GetActorWorld().GetFloorFlags() & kLitFloor) != 0;
    if (other.GetStatus().hitPoints <= 0 || (other.HasCondition(eConditionType::Stealth) && !lit)) {
        return false;
    }
    if (user.GetStatus().category == eActorCategory::Boss) {
        return other.GetStatus().category == eActorCategory::Boss;
    }
    return other.GetStatus().category == eActorCategory::Friend || other.IsHostile();
}

// Scans the eight neighbours row by row, leaving out the user's own cell and those not reachable
// with both corners open. The order matters, because Prepare picks by index.
std::vector<CActor*> SurpriseRaid::StartleCandidates(const CActor& user) const {
    std::vector<CActor*> found;
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return found;
    }
    const TaPoint at = user.GetCellPosition();
    const CCell* origin = map->GetCell(at.x, at.y);
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const CCell* cell = map->GetCell(at.x + dx, at.y + dy);
            if ((dx == 0 && dy == 0) || cell == nullptr ||
                !CCell::IsNeighbourBothCornersOpen(cell, origin, *map)) {
                continue;
            }
            CActor* other = AsActor(cell->GetOccupant(eGameObjType::Actor));
            if (other != nullptr && MayStartle(user, *other)) {
                found.push_back(other);
            }
        }
    }
    return found;
}

// Only startlers need a candidate here; for other users any non-null user passes, and the target
// is not looked at.
bool SurpriseRaid::CanUse(CActor* user) const {
    if (user == nullptr) {
        return false;
    }
    return !IsStartler(user->GetStatus().category) || !StartleCandidates(*user).empty();
}

bool SurpriseRaid::Prepare() {
    if (!Startles()) {
        return true;
    }
    const std::vector<CActor*> candidates = StartleCandidates(*GetUser());
    if (candidates.empty()) {
        return false;
    }
    // The remainder picks the index: a draw of 7 with three candidates gives 7 % 3 = 1, the second
    // one found. Setup then replaces the earlier target while keeping the user and the commands.
    // The empty list was turned away above, so the divisor is never zero.
    const std::uint32_t draw = GetActorWorld().GetRandom().Next();
    Setup(GetUser(), candidates[draw % candidates.size()], GetCommands());
    return true;
}

void SurpriseRaid::Execute() {
    FaceTarget(GetUser(), GetTarget());
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
}

void SurpriseRaid::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    CCommandController& commands = *GetCommands();
    // The clips run one after the other. With a leap of 0.5 and a scare clip of 0.4, the scare
    // comes at about 0.77 and both actors go idle at about 1.17.
    const float scare = kCast + ClipSeconds(*user, kLeapClip);
    const float done = scare + ClipSeconds(*user, kScareClip);
    PushLogMessage(Format("%sの不意打ち！", NameOf(*user)), false, 0);
    PushHitEffect(user, &commands, eEffectType::hatsudoY, 0);
    PushStopDashCall(target, 0);
    Append(new CCmdPlayAnim(user, kLeapClip, false, kCast));
    Append(new CCmdPlayAnim(user, kScareClip, false, scare));
    Append(new CCmdIdleAnim(user, done, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kCast, false, false));
    if (Startles()) {
        // Startle is queued for the moment of the scare instead of running here. The call is bound
        // to this object, which therefore has to be alive when the queue reaches it.
        Append(new CCmdCallFunction(
            RunnableMethod<SurpriseRaid, CActor*>::Create(this, &SurpriseRaid::Startle, AsActor(target)),
            scare));
    } else {
        ApplyDamageWithCommands(commands, user, target, AttackFixed, kKind, eConditionType::Unhinged, -1,
                                scare, false, false);
    }
    Append(new CCmdDamageAnim(target, false, scare));
    Append(new CCmdSystemVoice(target, kHurtVoice, scare, false, false));
    Append(new CCmdIdleAnim(target, done, true));
    if (IGameObj* arrow = CreateEffectOn(*target, eEffectType::sleeparrow, 2, 50, 0)) {
        Append(new CCmdPlayOneShotEffect(arrow, scare));
    }
    Append(new CCmdPlaySE(eSEType::SE0607, scare));
}

void SurpriseRaid::ExecuteHidden() {
    CActor* user = GetUser();
    CActor* target = AsActor(GetTarget());
    // With no queue to play, the target is turned to face the user at once. A null target is
    // skipped here, and Startle returns on it too.
    if (target != nullptr) {
        FaceTarget(target, user);
        target->ChangeMotion(target->GetStatus().facing);
    }
    PostMessage(Format("%sの不意打ち！", NameOf(*user)), false);
    if (Startles()) {
        Startle(target);
    } else {
        ApplyDamageAndLog(user, target, AttackFixed, kKind, eConditionType::Unhinged, -1, false);
    }
}

void SurpriseRaid::Startle(CActor* target) {
    CActor* user = GetUser();
    if (target == nullptr || user == nullptr) {
        return;
    }
    // Scapegoat on either of the two rules out the ally branch and leaves only the test for a foe
    // below.
    const bool scapegoat =
        user->HasCondition(eConditionType::Scapegoat) || target->HasCondition(eConditionType::Scapegoat);
    if (!scapegoat && SameSide(*user, *target)) {
        IActorImpl* ally = ActorImplOf(*target);
        // An ally gets an extra attack step only with a method other than its first. One that has
        // just the first, or chooses it now, does nothing, and the startle ends there.
        if (ally != nullptr && ally->GetMethods().size() > 1) {
            ally->ChooseAttack(true);
            const CAttackMethod* chosen = ally->GetChosenMethod();
            if (chosen != nullptr && chosen != ally->GetMethods().front().get()) {
                ally->AttackStep();
            }
        }
        return;
    }
    // From here on only a user of the player's side against a hostile target has an effect.
    if (!user->IsPlayerSide() || !target->IsHostile()) {
        return;
    }
    // The foe loses its action points at any rank; the drop needs Rank05 or higher and a target
    // not yet marked as having dropped.
    target->SetActionPoints(0);
    if (user->GetStatus().rank >= eActorRank::Rank05 &&
        (target->GetStatus().stateFlags & ActorStartledDrop) == 0) {
        MakeDrop(*target);
    }
}

void SurpriseRaid::MakeDrop(CActor& target) const {
    IItemImpl* item = target.RollDrop();
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if (item == nullptr || actions == nullptr) {
        return;
    }
    // The mark is set only once there is an item and somewhere to push the action. A roll that
    // gives nothing leaves the target unmarked, so a later startle may roll again.
    target.GetStatus().stateFlags |= ActorStartledDrop;
    actions->PushParallelAction(new CDropItemAction(target.GetCellPosition(), item, 0));
}

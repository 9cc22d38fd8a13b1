/*
 * Resolves one thrown hit in two stages. Prepare works out the damage and whether the hit lands
 * and keeps the outcome in result_; Execute then spends that same record, either at once or as a
 * timed sequence of commands when the attack is shown. Both ways end in ReportHit, which must run
 * after the damage has been applied because it reads the target's remaining hit points to choose
 * between recovery and death. IceHit and FileIceDeath take their data as arguments and do not
 * depend on an IceMass.
 */
#include "rules/character/IceMass.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "actor/battle/DamageFormulas.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/SoundCommands.h"
#include "command/TweenCommands.h"
#include "command/WaitCommands.h"
#include "item/model/ItemImpl.h"
#include "map/DungeonMap.h"
#include "map/GameObjManager.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/IceBossClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "talos/System/Delegator.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

constexpr float kBlockLift = 155.8f;
constexpr float kAimLift = 85;
constexpr float kBlockScale = 1.3f;
constexpr float kFlightStart = 0.5f;
constexpr float kSecondsPerPixel = 0.0005f;
// The throw clip lasts 15 frames / 20 a second = 0.75 seconds, so the held pose takes over as it
// ends.
constexpr float kHeldPose = 0.75f;
constexpr float kReportDelay = 0.2666667f;
constexpr int kThrowSound = 145;
constexpr int kImpactSound = 146;

// Gives null when the method has no map or the map no object manager; the caller then leaves the
// effect out and goes on.
IGameObj* NewEffect(const CAttackMethod& method, int type) {
    CDungeonMap* map = method.GetMap();
    CGameObjManager* objects = map != nullptr ? map->GetServices().objects : nullptr;
    return objects != nullptr ? objects->CreateEffect(type) : nullptr;
}

}  // namespace

AttackInfo IceHit(const CAttackMethod& method, CActor* user, IGameObj* target, int damageKind) {
    AttackInfo info;
    info.attacker = user;
    info.target = target;
    info.hitKind = AttackFixed;
    info.damageKind = damageKind;
    info.effectKind = EffectHitPoints;
    DamageContext context;
    context.attacker = user;
    context.target = target;
    context.method = &method;
    info.damage = CalcDamage(context, damageKind);
    const CActor* actor = AsActor(target);
    // The doubling comes after CalcDamage, so 12 becomes 24; a target that is not an actor keeps
    // the plain amount.
    if (actor != nullptr && actor->HasCondition(eConditionType::Float)) {
        info.damage *= 2;
    }
    return info;
}

void FileIceDeath(IGameObj* victim, CActor* killer, std::uint8_t visible, int attackId) {
    // Without a turn order the death goes unfiled and the call has no effect.
    ITurnOrder* turns = CurrentTurnOrder();
    if (turns == nullptr) {
        return;
    }
    DeadInfo death;
    death.victim = victim;
    death.killer = killer;
    death.visible = visible;
    death.attackKind = AttackFixed;
    death.attackId = static_cast<std::int16_t>(attackId);
    death.flags = 1;
    turns->AddDeadInfo(death);
}

IceMass::IceMass() {
    hitKind = AttackFixed;
    damageKind = DamagePhysical;
    rangeType = RangeDiamond;
    range = 5;
    flags = MethodIgnoresCorners;
    useRate = 40;
}

void IceMass::Setup(CActor* user, IGameObj* target, CCommandController* commands) {
    CAttackMethod::Setup(user, target, commands);
    // Empties the outcome of the last use, so GetResult does not show an old hit before Prepare
    // has run.
    result_ = DamageResult{};
}

bool IceMass::Prepare() {
    IGameObj* target = GetTarget();
    // Cleared before the checks, so a failed Prepare leaves no target from an earlier use.
    Affected().clear();
    if (GetUser() == nullptr || target == nullptr) {
        return false;
    }
    Affected().push_back(target);
    const AttackInfo info = IceHit(*this, GetUser(), target, DamagePhysical);
    DamageContext context;
    context.attacker = GetUser();
    context.target = target;
    context.method = this;
    result_ = DamageResult{};
    // The landed flag and the attack id have to be in place before ResolveAttack, which settles
    // the hit with them. A miss still makes Prepare return true, so the throw is carried out.
    result_.landed = CalcHitChance(context, AttackFixed) ? 1 : 0;
    result_.attackId = kKind;
    target->ResolveAttack(info, result_);
    return true;
}

void IceMass::Execute() {
    IGameObj* target = GetTarget();
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
        return;
    }
    // The order matters: ReportHit looks at the hit points left after these two calls.
    ApplyResultToTarget(target, result_);
    ApplyDamageAndLog(GetUser(), target, AttackFixed, kKind, eConditionType::Slow, -1, false);
    ReportHit(target);
}

void IceMass::ExecuteShown() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    // The ray writes the same clip slots, so the throw's clips are put in place before the
    // commands that play them.
    SetThrowClips(*user);
    Append(new CCmdIdleAnim(target, 0, true));
    PushStopDashCall(target, 0);
    Append(new CCmdSystemVoice(user, 0, 0, false, false));
    Append(new CCmdPlayAnim(user, kThrowClip, false, 0));
    Append(new CCmdPlayAnim(user, kHeldClip, false, kHeldPose));

    const std::array<float, 2> from = user->GetPixelPosition();
    const std::array<float, 2> to = target->GetPixelPosition();
    // The lifts are subtracted because pixel y grows downwards: with both actors at y 400, the
    // block starts at 244.2 and aims at 315.
    const Point2f start{from[0], from[1] - kBlockLift};
    const Point2f aim{to[0], to[1] - kAimLift};
    // Flight time grows with distance: 400 pixels take 0.2 seconds, so the block lands at 0.7.
    const float land = kFlightStart + kSecondsPerPixel * std::hypot(aim[0] - start[0], aim[1] - start[1]);
    // The damage commands are queued outside this branch, so a block that could not be created
    // costs only the picture.
    if (IGameObj* block = NewEffect(*this, eEffectType::Hyokai)) {
        block->SetPixelPosition(start[0], start[1]);
        block->SetAnchor(0.5f, 0.5f);
        block->SetScale(kBlockScale, kBlockScale);
        block->SetPriority(static_cast<eGameObjPriority>(2));
        Append(new CCmdPlayEffect(block, nullptr, false, 0, land));
        Append(new CCmdMoveLocation(block, start, aim, kFlightStart, land, 0));
    }
    Append(new CCmdPlaySE(kThrowSound, 0));
    if (IGameObj* impact = CreateEffectOn(*target, eEffectType::Hit_hyokai, kBlockScale, 50, 50)) {
        impact->SetAnchor(0.5f, 0.5f);
        impact->SetPixelPosition(aim[0], aim[1]);
        // The effect exists from now on while the commands run later, so it is hidden until the
        // block lands.
        impact->SetVisible(false);
        Append(new CCmdSetVisibility(impact, true, land));
        Append(new CCmdPlayOneShotEffect(impact, land));
    }
    Append(new CCmdPlaySE(kImpactSound, land));
    if (result_.landed != 0) {
        Append(new CCmdSystemVoice(target, 1, land, false, false));
        Append(new CCmdDamageAnim(target, false, land));
    }
    PushDamageCall(target, result_, land);
    ApplyDamageWithCommands(*GetCommands(), user, target, AttackFixed, kKind, eConditionType::Slow, -1,
                            land + kReportDelay, false, false);
    // Queued for the same time as the damage command and after it, since ReportHit needs the
    // reduced hit points. The call holds this method and the target by pointer, so both must still
    // exist when it runs.
    Append(new CCmdCallFunction(RunnableMethod<IceMass, IGameObj*>::Create(this, &IceMass::ReportHit, target),
                                land + kReportDelay));
}

void IceMass::ReportHit(IGameObj* target) {
    CActor* user = GetUser();
    CActor* actor = AsActor(target);
    // A miss, or a target that is no actor, skips straight to the user's return to standing.
    if (result_.landed != 0 && actor != nullptr) {
        PostMessage(Format("%sは%sに\n<color = 255, 130, 140>%d</color>のダメージをあたえた", NameOf(*user),
                           NameOf(*actor), result_.hitPointsLost),
                    false);
        // Done before the survival check, so a killing hit freezes items too.
        FreezeCarriedItems(target);
        if (actor->GetStatus().hitPoints > 0) {
            actor->GetConditions().RemoveCondition(eConditionType::Float);
            actor->ChangeMotion(actor->GetStatus().facing);
        } else {
            FileIceDeath(actor, user, result_.visible, kKind);
        }
    }
    user->ChangeMotion(user->GetStatus().facing);
}

void IceMass::FreezeCarriedItems(IGameObj* target) {
    const CActor* player = AsActor(target);
    if (player == nullptr || player->GetStatus().category != eActorCategory::Player ||
        player->Inventory().Items().empty()) {
        return;
    }
    // A copy is shuffled, so the order of the inventory itself stays as it was.
    std::vector<IItemImpl*> items = player->Inventory().Items();
    ShuffleForward(std::span<IItemImpl*>(items), GetActorWorld().GetRandom());
    // Five carried items give two frozen ones, a single item gives one.
    const std::size_t count = std::min<std::size_t>(items.size(), kFrozenItems);
    for (std::size_t i = 0; i < count; ++i) {
        items[i]->SetFlags(ItemFlag::Frozen);
    }
}

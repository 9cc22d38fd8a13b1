/*
 * Builds a character with a strike, a teleport behind the target and thrown knives. The teleport
 * checks the cell at the target's back in CanTarget, settles it in Prepare, moves there in Execute
 * and then queues the strike, which it finds as the first method in the list. The knives either
 * hurt the target during the throw or post a delayed call that drops them later, depending on the
 * side of the thrower. Both attacks have a shown path, which puts timed commands in a queue, and a
 * hidden path, which works without them.
 */
#include "rules/character/Dorveth.h"

#include <algorithm>
#include <array>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/AttackAction.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/KnifeDrop.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kCastSound = 13;
constexpr int kCastEffect = 72;
constexpr int kArrivalSound = 180;
constexpr int kSkillVoice = 3;
constexpr int kHurtVoice = 1;
constexpr int kThrownKnife = 195;
constexpr int kThrowSound = 54;
constexpr int kFallenKnife = 41;
constexpr int kKnifeSound = 53;
constexpr float kPose = 0.26666668f;
constexpr float kRelease = 0.5666667f;
constexpr float kImpact = 0.7166667f;
constexpr float kRecover = 1.0166667f;
constexpr int kKnifeFrames = 13;
constexpr int kKnifeFps = 20;

// The neighbour of the target's cell at its back.
TaPoint CellBehind(const CActor& target) {
    // Directions run from 0 to 7 in a circle, so adding 4 gives the opposite one and the mask
    // wraps it: facing 6 gives 10, and 10 & 7 is 2.
    const int back = (target.GetStatus().facing + 4) & 7;
    const TaPoint at = target.GetCellPosition();
    return {at.x + kDirectionDx[back], at.y + kDirectionDy[back]};
}

bool MayEnter(const CDungeonMap& map, const CActor& user, TaPoint cell) {
    return CCell::CanEnter(map.GetCell(cell.x, cell.y), user, map, false);
}

bool SameSide(const CActor& user, const CActor& other) {
    // A hostile user counts any other hostile actor as an ally; everyone else looks for the
    // player's side.
    return user.IsHostile() ? other.IsHostile() : other.IsPlayerSide();
}

bool IsPlayerSideUser(const CActor* user) {
    return user != nullptr && user->IsPlayerSide();
}

void ShowCast(CActor& user, CCommandController& commands) {
    commands.Append(new CCmdPlaySE(kCastSound, 0));
    if (IGameObj* burst = CreateEffectOn(user, kCastEffect, 1, 50, 0)) {
        commands.Append(new CCmdPlayOneShotEffect(burst, 0));
    }
}

}  // namespace

// --- the teleport ---

Teleportaion::Teleportaion(int rank) {
    hitKind = AttackFixed;
    useRate = 100;
    // From this rank on distance does not matter, so range and reach are left as they are. Below
    // it they follow the rank: a value of 0 or 1 gives 5, and 3 gives 15.
    if (rank >= eActorRank::Rank05) {
        rangeType = RangeAnywhere;
        return;
    }
    rangeType = RangeDiamond;
    range = std::max(5, 5 * rank);
    reach = range;
}

bool Teleportaion::CanTarget(CActor* user, IGameObj* target) const {
    const CActor* victim = AsActor(target);
    const CDungeonMap* map = GetMap();
    if (user == nullptr || victim == nullptr || map == nullptr) {
        return false;
    }
    const TaPoint at = victim->GetCellPosition();
    if (map->GetCell(at.x, at.y) == nullptr || !MayEnter(*map, *user, CellBehind(*victim))) {
        return false;
    }
    if (user->GetStatus().category == eActorCategory::NonPlayer) {
        return true;
    }
    std::array<IGameObj*, 8> around{};
    map->CollectAround(around, at, static_cast<int>(eGameObjType::Actor));
    return std::ranges::any_of(around, [user](IGameObj* object) {
        const CActor* other = AsActor(object);
        // The user does not count as her own ally, so standing next to the target alone is not
        // enough.
        return other != nullptr && other != user && SameSide(*user, *other);
    });
}

bool Teleportaion::Prepare() {
    // Cleared first, so a failed Prepare leaves no destination from an earlier use for IsShown or
    // Execute to pick up.
    destination_.reset();
    const CDungeonMap* map = GetMap();
    const CActor* target = AsActor(GetTarget());
    if (map == nullptr || target == nullptr || GetUser() == nullptr) {
        return false;
    }
    const TaPoint at = target->GetCellPosition();
    const TaPoint behind = CellBehind(*target);
    if (map->GetCell(at.x, at.y) == nullptr || !MayEnter(*map, *GetUser(), behind)) {
        return false;
    }
    destination_ = behind;
    return true;
}

bool Teleportaion::IsShown() const {
    return IsJumpShown(GetMap(), GetUser(), destination_);
}

bool Teleportaion::IsJumpShown(const CDungeonMap* map, const CActor* user,
                               std::optional<TaPoint> destination) {
    if (map == nullptr || user == nullptr) {
        return false;
    }
    return map->IsVisible(*user, user->GetCellPosition()) ||
           (destination && map->IsVisible(*user, *destination));
}

void Teleportaion::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (destination_ && target != nullptr) {
        // The facing is taken from the destination, not from where the user stands now, as she has
        // yet to move: landing at (4, 5) behind a target at (5, 5) gives the vector (1, 0).
        const TaPoint to = target->GetCellPosition();
        user->GetStatus().facing = static_cast<std::uint8_t>(VectorToDirection(
            static_cast<float>(to.x - destination_->x), static_cast<float>(to.y - destination_->y)));
    }
    const std::string line =
        Format("%sが突然%sの背後に現れた！", NameOf(*user), target != nullptr ? NameOf(*target) : "");
    if (!IsShownFlag() || GetCommands() == nullptr) {
        PostMessage(line, false);
        user->ChangeMotion(user->GetStatus().facing);
        if (destination_) {
            TeleportActor(user, *destination_);
            AttackAfterTeleport(user, target);
        }
        return;
    }
    Append(new CCmdLogMessage(line, 0, false));
    ShowCast(*user, *GetCommands());
    Append(new CCmdIdleAnim(user, kPose, true));
    Append(new CCmdPlaySE(kArrivalSound, kPose));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    // Both calls wait for the same moment and are appended in the order they must run, so the
    // attack starts from the new cell. They call back into this object, which therefore has to
    // exist until they have played.
    if (destination_) {
        Append(new CCmdCallFunction(RunnableMethod<CAttackMethod, CActor*, TaPoint>::Create(
                                        this, &CAttackMethod::TeleportActor, user, *destination_),
                                    kPose));
        Append(new CCmdCallFunction(RunnableMethod<Teleportaion, CActor*, IGameObj*>::Create(
                                        this, &Teleportaion::AttackAfterTeleport, user, target),
                                    kPose));
    }
}

void Teleportaion::AttackAfterTeleport(CActor* user, IGameObj* target) {
    IActorImpl* impl = user != nullptr ? ActorImplOf(*user) : nullptr;
    IBehaviorActions* actions = GetBehaviorServices().actions;
    CActor* victim = AsActor(target);
    if (impl == nullptr || impl->GetMethods().empty() || actions == nullptr || victim == nullptr) {
        return;
    }
    // This relies on SetupAttackMethods adding the strike first; with another method in front,
    // that one would follow the jump.
    actions->PushAttack(*user, victim, *impl->GetMethods().front());
}

// --- the knives ---

ThrowKnives::ThrowKnives(int category) {
    // The category settles the method's data once, at construction, whereas HitsAtOnce asks the
    // user at the time of the throw.
    const bool playerSide = category == eActorCategory::Player || category == eActorCategory::Friend;
    hitKind = playerSide ? AttackRanged : AttackFixed;
    damageKind = playerSide ? 0 : DamageStrike;
    rangeType = playerSide ? RangeLine : RangeAdjacent;
    range = playerSide ? 10 : 1;
    flags = playerSide ? static_cast<std::uint32_t>(MethodIgnoresDefence) : 0U;
    useRate = playerSide ? 20 : 10;
}

bool ThrowKnives::HitsAtOnce() const {
    return IsPlayerSideUser(GetUser());
}

void ThrowKnives::Execute() {
    CActor* user = GetUser();
    IGameObj* target = GetTarget();
    if (user == nullptr || target == nullptr) {
        return;
    }
    FaceTarget(user, target);
    if (IsShownFlag() && GetCommands() != nullptr) {
        ExecuteShown();
    } else {
        ExecuteHidden();
    }
    // For this thrower nothing has hurt the target yet, so the knives are posted whether or not
    // the throw was shown.
    if (!HitsAtOnce()) {
        PostFallingKnives();
    }
}

void ThrowKnives::ExecuteShown() {
    CActor* user = GetUser();
    Append(new CCmdLogMessage(Format("%sはナイフを投げた", NameOf(*user)), 0, false));
    ShowCast(*user, *GetCommands());
    PushStopDashCall(GetTarget(), 0);
    PushThrow();
    if (HitsAtOnce()) {
        PushImmediateHit();
    }
}

void ThrowKnives::PushThrow() {
    CActor* user = GetUser();
    Append(new CCmdPlayAnim(user, kClip, false, kPose));
    Append(new CCmdIdleAnim(user, user->GetMotionDuration(kClip) + kPose, true));
    Append(new CCmdSystemVoice(user, kSkillVoice, kPose, false, false));
    if (IGameObj* knife = CreateEffectOn(*user, kThrownKnife, 1, 50, -90)) {
        Append(new CCmdPlayOneShotEffect(knife, kRelease));
    }
    Append(new CCmdPlaySE(kThrowSound, kRelease));
}

void ThrowKnives::PushImmediateHit() {
    IGameObj* target = GetTarget();
    // Drawn anew for each throw and set before the damage call, which is handed this method.
    power = GetActorWorld().GetRandom().NextFloat(0.25f, 0.5f);
    const int damage =
        ApplyMethodDamageWithCommands(*this, *GetCommands(), GetUser(), target, kImpact, false);
    PushStopDashCall(target, kImpact);
    if (CActor* victim = AsActor(target)) {
        Append(new CCmdDamageAnim(victim, false, kImpact));
        Append(new CCmdSystemVoice(victim, kHurtVoice, kImpact, false, false));
        // Only a survivor returns to idle: 12 damage against 12 hit points does not pass the test.
        if (damage < victim->GetStatus().hitPoints) {
            Append(new CCmdIdleAnim(victim, kRecover, true));
        }
    }
    if (IGameObj* knife = CreateEffectOn(*target, kFallenKnife, 1, 50, -40)) {
        Append(new CCmdPlayOneShotEffect(knife, kImpact));
    }
    Append(new CCmdPlaySE(kKnifeSound, kImpact));
}

void ThrowKnives::ExecuteHidden() {
    CActor* user = GetUser();
    if (CActor* victim = AsActor(GetTarget())) {
        // The picture is skipped here, but the victim still ends up facing the thrower.
        FaceTarget(victim, user);
        victim->ChangeMotion(victim->GetStatus().facing);
    }
    PostMessage(Format("%sはナイフを投げた", NameOf(*user)), false);
    if (HitsAtOnce()) {
        power = GetActorWorld().GetRandom().NextFloat(0.25f, 0.5f);
        ApplyMethodDamageAndLog(*this, user, GetTarget(), false);
    }
}

void ThrowKnives::PostFallingKnives() {
    const int rank = GetUser()->GetStatus().rank;
    // The factor rises from Rank04 on: a rank value of 3 gives 2, so the delay is drawn with the
    // bounds 2 and 40 and the strike power passed on is 40. Lower ranks use 1, with the bounds 1
    // and 20.
    const int f = rank >= eActorRank::Rank04 ? rank - 1 : 1;
    const int delay = GetActorWorld().GetRandom().NextInt(f, 20 * f);
    ITurnOrder* turns = CurrentTurnOrder();
    if (turns == nullptr) {
        return;
    }
    // Ids go into the delayed call instead of pointers, since either actor may be gone when it
    // runs.
    const std::int32_t target = GetTarget()->GetId();
    turns->PostCallLater(target, delay,
                         std::unique_ptr<Delegator>(RunnableFunctoin<std::int32_t, std::int32_t, int>::Create(
                             &DropKnives, target, GetUser()->GetId(), 20 * f)));
}

// --- the character ---

void Dorveth::SetupAttackMethods() {
    std::vector<int> frames(kKnifeFrames);
    // Thirteen frames at 20 a second last 0.65 seconds, so a throw started at 0.27 ends near 0.92,
    // after the knife's release at 0.57.
    for (int n = 0; n < kKnifeFrames; ++n) {
        frames[static_cast<std::size_t>(n)] = n;
    }
    ClipRecord throwing = SheetWalkClip(frames, kKnifeFps);
    throwing.repeat = 0;
    owner_.SetClip(ThrowKnives::kClip, throwing);
    const ActorStatus& status = owner_.GetStatus();
    // Clearing first keeps a second set-up from doubling the methods.
    ClearAttackMethods();
    // Has to stay in front, where AttackAfterTeleport looks for it.
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<Teleportaion>(status.rank));
    if (owner_.IsHostile() && status.rank <= eActorRank::Rank02) {
        return;
    }
    AddMethod(std::make_unique<ThrowKnives>(status.category));
}

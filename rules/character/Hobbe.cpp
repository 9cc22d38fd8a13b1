/*
 * Drives an actor that flees, strikes a target beside it and sets traps over several turns, and
 * holds the skill that places the trap. DecideAttack may start a trap, which puts a pending bit
 * and a due turn into trapState_. AttackStep then keeps the crouch until that turn and pushes
 * CleverTrick, whose SetTrap puts the item on the map. SetupAttackMethods has to run before any of
 * this, since the steps pick their methods by position.
 */
#include "rules/character/Hobbe.h"

#include <climits>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Fleeing.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/MapEnums.h"
#include "talos/System/Delegator.h"
#include "world/DungeonPackage.h"
#include "world/SpawnTables.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kClipRate = 15;
// Both times count fifteenths: the setting clip starts at 4/15 and the trap is placed at 16/15,
// twelve fifteenths later.
constexpr float kCast = 4.0f / 15.0f;
constexpr float kSet = 16.0f / 15.0f;
constexpr std::uint32_t kTurnBits = 0xffff;

int CurrentTurn() {
    const ITurnOrder* turns = CurrentTurnOrder();
    return turns != nullptr ? turns->GetTurnCount() : 0;
}

}  // namespace

void CleverTrick::ExecuteShown() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    if (const CDungeonMap* map = GetMap()) {
        PushStopDashCall(map->GetPlayer(), 0);
    }
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, Hobbe::kSettingClip, false, kCast));
    // The queued call keeps a pointer to this skill, so the skill must still exist when the
    // commands are played.
    Append(new CCmdCallFunction(RunnableMethod<CleverTrick>::Create(this, &CleverTrick::SetTrap), kSet));
    Append(new CCmdIdleAnim(user, kSet, true));
}

void CleverTrick::SetTrap() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    CDungeonItemManager* items = GetDungeonItemManager();
    const ItemRowRefs* rows = GetActorWorld().GetFloorDropTable(SpawnTraps);
    // The row is drawn before the null checks below, so a random draw can be spent even when no
    // trap can be placed.
    const ItemSpawnRow* row = rows != nullptr ? PickWeighted(*rows, GetActorWorld().GetRandom()) : nullptr;
    if (user == nullptr || map == nullptr || items == nullptr || row == nullptr) {
        return;
    }
    IItemImpl* trap = items->CreateItem(eItemCategory::Trap, row->kind);
    if (trap != nullptr && map->PlaceItem(user->GetCellPosition(), trap, 0) != nullptr) {
        PostMessage(Format("%sは罠を設置した！", NameOf(*user)), false);
    }
}

void Hobbe::SetupAttackMethods() {
    owner_.SetClip(kCrouchClip, SouthPoseClip(kClipRate));
    owner_.SetClip(kSettingClip, SheetWalkClip({19, 18}, kClipRate));
    // The list is emptied first so that a second setup does not double it. The order of the two
    // methods matters: Strike uses the first, AttackStep the one at index 1.
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    AddMethod(std::make_unique<CleverTrick>());
}

bool Hobbe::IsTrapSpot() const {
    const TaPoint at = owner_.GetCellPosition();
    const CCell* cell = map_ != nullptr ? map_->GetCell(at.x, at.y) : nullptr;
    return cell != nullptr && cell->GetOccupant(eGameObjType::Item) == nullptr &&
           cell->GetOccupant(eGameObjType::Landform) == nullptr && cell->GetRoomIndex() >= 0 &&
           cell->GetKind() != eCellType::Door;
}

void Hobbe::StartTrap() {
    // The mask keeps the turn out of the pending bit and those above it: on turn 65535 the sum is
    // 65537, stored as 1.
    const auto turn = static_cast<std::uint32_t>(CurrentTurn() + kTrapTurns);
    trapState_ = kTrapPending | (turn & kTurnBits);
}

void Hobbe::CancelTrap() {
    // The old turn stays in the low bits and has no effect until StartTrap writes a new one.
    trapState_ &= ~kTrapPending;
    if (owner_.GetCurrentClip() == kCrouchClip) {
        owner_.ChangeMotion(owner_.GetStatus().facing);
    }
}

// Works across the 16-bit wrap: with a due turn stored as 1, turn 65535 gives a difference of -2,
// not yet due, and turn 65537 gives 0, due. The answer holds while she is at most 32767 turns
// late.
bool Hobbe::TrapTurnHasCome() const {
    const auto now = static_cast<std::uint16_t>(CurrentTurn());
    const auto due = static_cast<std::uint16_t>(trapState_ & kTurnBits);
    // The difference on 16 bits, read as signed: at or after the stored turn.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(now - due)) >= 0;
}

bool Hobbe::CanStepAnywhere() const {
    if (map_ == nullptr) {
        return false;
    }
    const TaPoint at = owner_.GetCellPosition();
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const auto facing = static_cast<eDirectionType::Value>(direction);
        const CCell* next = map_->GetCell(at.x + DirectionDx(facing), at.y + DirectionDy(facing));
        if (next != nullptr && CCell::CanEnterFrom(false, owner_, *map_, next, at)) {
            return true;
        }
    }
    return false;
}

CActor* Hobbe::Target() const {
    CActor* nearest = nullptr;
    int distance = INT_MAX;
    for (const TargetCandidate& candidate : candidates_) {
        // Measured before the flag is tested, so flagged candidates need a valid actor too. The
        // strict comparison keeps the earlier of two equally near targets.
        const int d = GetDistance(owner_.GetCellPosition(), candidate.actor->GetCellPosition());
        if (candidate.flag == 0 && d < distance) {
            nearest = candidate.actor;
            distance = d;
        }
    }
    return nearest;
}

bool Hobbe::IsBeside(const CActor& other) const {
    return GetDistance(owner_.GetCellPosition(), other.GetCellPosition()) == 1;
}

int Hobbe::DecideAttack() {
    if (IsSettingTrap()) {
        if (IsTrapSpot()) {
            return 1;
        }
        CancelTrap();
        // The trap is lost off its spot. With a free neighbouring cell the answer is 0; cornered
        // it is 1, whether or not a target is near.
        return CanStepAnywhere() ? 0 : 1;
    }
    // The order of the tests limits the random draw to a trap spot and to an actor that is not
    // Unhinged.
    if (IsTrapSpot() && (owner_.HasCondition(eConditionType::Unhinged) ||
                         GetActorWorld().GetRandom().NextInt(1, 100) <= kTrapPercent)) {
        StartTrap();
        return 1;
    }
    const CActor* target = Target();
    if (target == nullptr || CanStepAnywhere()) {
        return 0;
    }
    return IsBeside(*target) ? 1 : 0;
}

bool Hobbe::MoveStep() {
    if (Target() == nullptr || IsImpaired()) {
        return IActorImpl::MoveStep();
    }
    return PushFleeStep(*this);
}

bool Hobbe::Strike(CActor& target) {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && !methods_.empty() && actions->PushAttack(owner_, &target, *methods_.front());
}

bool Hobbe::AttackStep() {
    CActor* target = Target();
    const bool beside = target != nullptr && IsBeside(*target);
    if (!IsSettingTrap()) {
        return beside && Strike(*target);
    }
    // A target beside her comes before the trap, even on the turn it is due.
    if (beside) {
        CancelTrap();
        return Strike(*target);
    }
    // The pose is taken here and not in StartTrap, so a pending trap read back by Deserialize gets
    // its crouch as well.
    if (owner_.GetCurrentClip() != kCrouchClip) {
        owner_.ChangeMotion(kCrouchClip);
    }
    // A trap started on turn 10 is due on 12: turns 10 and 11 end here.
    if (!TrapTurnHasCome()) {
        return false;
    }
    // Called off before the push, so the trap is spent even if the push fails.
    CancelTrap();
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && methods_.size() > 1 && actions->PushAttack(owner_, nullptr, *methods_[1]);
}

void Hobbe::OnAttacked(const AttackInfo&, DamageResult&) {
    if (IsSettingTrap()) {
        CancelTrap();
    }
}

void Hobbe::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(trapState_);
}

bool Hobbe::Deserialize(Deserializer& in) {
    // The base's data comes first, as in Serialize. Short input fails here and leaves trapState_
    // as it was.
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint32_t)) {
        return false;
    }
    trapState_ = in.ReadU32();
    return true;
}

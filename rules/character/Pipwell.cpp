/*
 * Runs a dowsing that spans several turns through one counter, state_. DecideAttack rolls for a
 * start and moves the counter from idle to 0, AttackStep then queues the Dowsing skill and counts
 * the following turns, and Update keeps the pose in between. On reaching 3 the counter goes back
 * to idle and the deposits are buried. The skill itself just announces and poses, so the outcome
 * rests entirely on the counter, which is saved with the actor.
 */
#include "rules/character/Pipwell.h"

#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/ClipCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "persist/Serializer.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/MapEnums.h"

namespace {

constexpr int kDowsingRate = 8;
constexpr float kPose = 0.26666668f;
// Where a Deposit goes: her own cell, else the first free one around it, clockwise from the north.
constexpr TaPoint kDepositCells[] = {{0, 0}, {0, -1}, {1, -1}, {1, 0},  {1, 1},
                                     {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}  // namespace

Dowsing::Dowsing() {
    rangeType = RangeAnywhere;
    // DecideAttack reads this as a percentage, so a turn starts a dowsing when the roll modulo 100
    // is 0.
    useRate = 1;
}

bool Dowsing::IsShown() const {
    return GetUser() != nullptr && IsSeen(*GetUser());
}

void Dowsing::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const std::string line = Format("%sはダウジングをはじめた！", NameOf(*user));
    if (!IsShownFlag() || GetCommands() == nullptr) {
        PostMessage(line, false);
        user->ChangeMotion(kDowsingClip);
        return;
    }
    PushLogMessage(line, false, 0);
    PushHitEffect(user, GetCommands(), eEffectType::hatsudoY, 0);
    Append(new CCmdPlayAnim(user, kDowsingClip, false, kPose));
}

void Pipwell::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU32(static_cast<std::uint32_t>(state_));
}

bool Pipwell::Deserialize(Deserializer& in) {
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::int32_t)) {
        return false;
    }
    state_ = static_cast<std::int32_t>(in.ReadU32());
    // Resting values run from -1 to 2: AttackStep resets the counter in the same call that brings
    // it to 3.
    if (state_ < kIdle || state_ >= kDepositTurn) {
        state_ = kIdle;  // no turn of the dowsing could have saved it
    }
    return true;
}

void Pipwell::SetupAttackMethods() {
    owner_.SetClip(Dowsing::kDowsingClip, SouthPoseClip(kDowsingRate));
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    // Must stay the second method added, because DecideAttack and StartDowsing fetch it as
    // methods_[1].
    AddMethod(std::make_unique<Dowsing>());
}

void Pipwell::Update(float) {
    // State 0 is left out because the skill has not run yet; from 1 on, a clip changed by
    // something else is put back.
    if (state_ > kStarting && owner_.GetCurrentClip() != Dowsing::kDowsingClip) {
        owner_.ChangeMotion(Dowsing::kDowsingClip);
    }
}

bool Pipwell::CanDowseHere() const {
    const TaPoint at = owner_.GetCellPosition();
    const CCell* cell = map_ != nullptr ? map_->GetCell(at.x, at.y) : nullptr;
    // A negative room index rules the cell out before its kind is looked at, so a corridor cell
    // passes only if it belongs to a room.
    if (cell == nullptr || cell->GetRoomIndex() < 0) {
        return false;
    }
    const eCellType::Value kind = cell->GetKind();
    return (kind == eCellType::Floor || kind == eCellType::Corridor || kind == eCellType::Entrance) &&
           cell->GetOccupant(eGameObjType::Item) == nullptr &&
           cell->GetOccupant(eGameObjType::Landform) == nullptr;
}

int Pipwell::DecideAttack() {
    // A dowsing under way continues without a new roll or another look at the cell.
    if (state_ >= kStarting) {
        return 1;
    }
    const int rate = methods_.size() > 1 ? methods_[1]->useRate : 0;
    // Unhinged skips the roll, though the cell must still be suitable.
    if (!owner_.HasCondition(eConditionType::Unhinged) &&
        static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= rate) {
        return -1;
    }
    if (!CanDowseHere()) {
        return -1;
    }
    state_ = kStarting;
    return 1;
}

bool Pipwell::StartDowsing() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    // The cell is tested again since it may have changed after the decision; on failure the turn
    // goes to the base attack step.
    if (!CanDowseHere() || actions == nullptr || methods_.size() < 2) {
        state_ = kIdle;
        return IActorImpl::AttackStep();
    }
    actions->PushAttack(owner_, nullptr, *methods_[1]);
    state_ = 1;
    return true;
}

bool Pipwell::AttackStep() {
    if (state_ == kStarting) {
        return StartDowsing();
    }
    if (state_ == kIdle) {
        return IActorImpl::AttackStep();
    }
    // The start left 1 here, so the next turn makes it 2 and holds the pose, and the one after
    // makes it 3 and buries.
    if (++state_ >= kDepositTurn) {
        BuryDeposits();
    }
    return false;
}

void Pipwell::BuryDeposits() {
    // Going idle first stops Update from restoring the dowsing pose over the facing motion set
    // next.
    state_ = kIdle;
    owner_.ChangeMotion(owner_.GetStatus().facing);
    // The first burial decides which message appears; the second is a bonus whose failure changes
    // nothing.
    if (BuryDepositNearby()) {
        BuryDepositNearby();
        PostMessage(Format("%sは光り輝くものを発見した！！", NameOf(owner_)), false);
    } else {
        PostMessage(Format("%sはダウジングに失敗した。", NameOf(owner_)), false);
    }
}

bool Pipwell::BuryDepositNearby() {
    if (map_ == nullptr) {
        return false;
    }
    const TaPoint at = owner_.GetCellPosition();
    for (const TaPoint offset : kDepositCells) {
        if (map_->CreateLandform(eLandformType::Deposit, {at.x + offset.x, at.y + offset.y}, 0) != nullptr) {
            return true;
        }
    }
    return false;
}

void Pipwell::OnAttacked(const AttackInfo&, DamageResult&) {
    state_ = kIdle;
}

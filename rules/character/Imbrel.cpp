/*
 * Decides when the assistant fuses and how she reacts to being hit or killed. DecideAttack marks
 * the turn with kFuseThisTurn, AttackStep turns that mark into a queued Fusion and sets
 * kFusionQueued, and ResetDecision clears both bits. On the other path, OnAttacked queues her own
 * reaction, which OnCounter answers by reporting her self-destruction, while OnDying handles a
 * death by explosion. The fusion bits are the only state this class adds, so they are what it
 * saves beyond the base record.
 */
#include "rules/character/Imbrel.h"

#include <algorithm>
#include <array>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "map/DungeonMap.h"
#include "map/GameObj.h"
#include "persist/Serializer.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/Characters.h"
#include "rules/character/Ismorra.h"
#include "rules/character/SelfDestruct.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "world/DeadInfo.h"

namespace {

constexpr int kClipRate = 20;
constexpr int kSheetPage = 4;
constexpr std::uint16_t kFusionBits = Imbrel::kFusionQueued | Imbrel::kFuseThisTurn;

int RankIndexOf(const CActor& actor) {
    return std::clamp<int>(actor.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
}

void SetClips(CActor& owner) {
    ClipRecord heal = SheetPoseClip(FrameRun(15), kClipRate, kSheetPage);
    heal.repeat = -1;
    owner.SetClip(Imbrel::kHealClip, heal);
    // Eight frames at 20 a second make the jump 0.4 seconds long; Fusion starts its flight at the
    // end of this clip.
    owner.SetClip(Imbrel::kJumpClip, SheetPoseClip({15, 16, 17, 18, 19, 20, 21, 22}, kClipRate, kSheetPage));
}

// The Ismorras of the category beside the actor, in the directions' order.
std::vector<CActor*> IsmorrasBeside(const CActor& actor, int category) {
    std::vector<CActor*> found;
    const CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr || map->GetCell(actor.GetCellPosition().x, actor.GetCellPosition().y) == nullptr) {
        return found;
    }
    std::array<IGameObj*, 8> around{};
    map->CollectAround(around, actor.GetCellPosition(), static_cast<int>(eGameObjType::Actor));
    for (IGameObj* object : around) {
        CActor* other = AsActor(object);
        // The AsIsmorra check is what lets FusedAmong use the result without testing for null.
        if (other != nullptr && other->GetStatus().type == eActorType::Ismorra &&
            other->GetStatus().category == category && AsIsmorra(*other) != nullptr) {
            found.push_back(other);
        }
    }
    return found;
}

CActor* FusedAmong(const std::vector<CActor*>& ismorras) {
    const auto fused = std::find_if(ismorras.begin(), ismorras.end(), [](const CActor* other) {
        return AsIsmorra(*other)->GetFusionLevel() > 0;
    });
    return fused != ismorras.end() ? *fused : nullptr;
}

}  // namespace

void Imbrel::SetupAttackMethods() {
    SetClips(owner_);
    const int r = RankIndexOf(owner_);
    ClearAttackMethods();
    // The order fixes the indices: Fusion has to end up at kFusionMethod, 2, because AttackStep
    // picks it by that number.
    AddBasicStrike(*this);
    AddMethod(std::make_unique<WarpHealing>(r));
    AddMethod(std::make_unique<Fusion>());
}

bool Imbrel::IsSideIsmorra(const CActor& other) const {
    return other.GetStatus().type == eActorType::Ismorra && owner_.IsSameSide(other);
}

bool Imbrel::HostileNear() const {
    const CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return false;
    }
    for (const CActor* other : GetActorWorld().GetActors()) {
        // Actors without hit points, or with a negative x, which is no map cell, do not count as a
        // threat.
        if (other == &owner_ || other->GetStatus().hitPoints == 0 || other->GetCellPosition().x < 0 ||
            other->GetStatus().category == eActorCategory::NonPlayer || owner_.IsSameSide(*other)) {
            continue;
        }
        if (map->IsNear(owner_.GetCellPosition(), other->GetCellPosition(), 1)) {
            return true;
        }
    }
    return false;
}

int Imbrel::DecideAttack() {
    // Only this turn's mark is dropped. kFusionQueued has to survive here, because it makes the
    // check below refuse a second fusion until ResetDecision; a boss's assistant is exempt from
    // that refusal.
    fusionFlags_ &= static_cast<std::uint16_t>(~kFuseThisTurn);
    const ActorStatus& status = owner_.GetStatus();
    if ((status.category != eActorCategory::Boss && (fusionFlags_ & kFusionQueued) != 0) || IsImpaired()) {
        return -1;
    }
    const std::vector<CActor*> ismorras = IsmorrasBeside(owner_, status.category);
    // Joining an Ismorra that is already fused needs neither the roll nor a hostile nearby.
    if (FusedAmong(ismorras) != nullptr) {
        fusionFlags_ |= kFuseThisTurn;
        return 1;
    }
    if (ismorras.empty()) {
        return -1;
    }
    // With 80 maximum hit points she goes on without a roll at 20 or fewer, or when Unhinged.
    // Above that, draws 0 to 4 out of 100 let her go on. The random number is drawn only when the
    // first two tests hold.
    if (status.hitPoints > status.maxHitPoints / 4 && !owner_.HasCondition(eConditionType::Unhinged) &&
        GetActorWorld().GetRandom().Next() % 100 >= static_cast<std::uint32_t>(kEagerFusionPercent)) {
        return -1;
    }
    if (!HostileNear()) {
        return -1;
    }
    fusionFlags_ |= kFuseThisTurn;
    return 1;
}

bool Imbrel::AttackStep() {
    IBehaviorActions* actions = GetBehaviorServices().actions;
    if ((fusionFlags_ & kFuseThisTurn) == 0 || actions == nullptr || methods_.size() <= kFusionMethod) {
        return IActorImpl::AttackStep();
    }
    // Searched again rather than kept from DecideAttack, so the step falls back to the base
    // behavior if no Ismorra is beside her any more. The empty check also keeps the modulo below
    // from dividing by zero.
    const std::vector<CActor*> ismorras = IsmorrasBeside(owner_, owner_.GetStatus().category);
    if (ismorras.empty()) {
        return IActorImpl::AttackStep();
    }
    CActor* target = FusedAmong(ismorras);
    if (target == nullptr) {
        target = ismorras[GetActorWorld().GetRandom().Next() % ismorras.size()];
    }
    actions->PushAttack(owner_, target, *methods_[kFusionMethod]);
    fusionFlags_ |= kFusionQueued;
    return true;
}

void Imbrel::ResetDecision() {
    fusionFlags_ = 0;
    IActorImpl::ResetDecision();
}

bool Imbrel::OnDying(const DeadInfo& death) {
    if (owner_.GetStatus().category == eActorCategory::Enemy &&
        !owner_.HasCondition(eConditionType::Silence) && !owner_.HasCondition(eConditionType::Mochel) &&
        IsSettingOffDeath(death)) {
        PushSelfExplosion(owner_, 1, death);
    }
    return true;
}

bool Imbrel::OnCounter(const TurnReaction&) {
    ReportSelfDestruct(owner_, IsActorCellSeen(owner_));
    return true;
}

void Imbrel::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    if (result.landed == 0 || owner_.GetStatus().hitPoints == 0 || attack.effectKind != EffectHitPoints ||
        owner_.GetStatus().category != eActorCategory::Enemy ||
        owner_.HasCondition(eConditionType::Silence) || owner_.HasCondition(eConditionType::Mochel)) {
        return;
    }
    const CActor* attacker = AsActor(attack.attacker);
    // Attack id 0 is the bare strike, so a Drayce's other attacks count only when they deal blast
    // damage.
    const bool drayceStrike =
        attacker != nullptr && attacker->GetStatus().type == eActorType::Drayce && result.attackId == 0;
    if (attack.damageKind == DamageBlast || drayceStrike) {
        QueueOwnReaction(owner_);
    }
}

bool Imbrel::ClassifyAsAlly(TargetClass& out, const CActor& other) const {
    // Tested before the category, so that an Ismorra of her side gets {1, 2} instead of the {0, 2}
    // of enemies and bosses in general.
    if (owner_.GetStatus().category != eActorCategory::Player && !IsImpaired() && IsSideIsmorra(other)) {
        out = {1, 2};
        return true;
    }
    const int category = other.GetStatus().category;
    if (category != eActorCategory::Enemy && category != eActorCategory::Boss) {
        return false;
    }
    out = {0, 2};
    return true;
}

bool Imbrel::ClassifyAsEnemy(TargetClass& out, const CActor& other) const {
    if (!IsImpaired() && IsSideIsmorra(other)) {
        out = {1, 2};
        return true;
    }
    return IActorImpl::ClassifyAsEnemy(out, other);
}

void Imbrel::Serialize(Serializer& out) const {
    IActorImpl::Serialize(out);
    out.WriteU16(fusionFlags_);
}

bool Imbrel::Deserialize(Deserializer& in) {
    // The base record is read first, as Serialize wrote it, and the length is checked before the
    // read, so a short record fails with the flags untouched.
    if (!IActorImpl::Deserialize(in) || in.Remaining() < sizeof(std::uint16_t)) {
        return false;
    }
    // Bits other than the two known ones are dropped: a stored 0x7 becomes 0x3.
    fusionFlags_ = static_cast<std::uint16_t>(in.ReadU16() & kFusionBits);
    return true;
}

void RetireFusedImbrel(CActor& imbrel, const CActor& ismorra) {
    CDungeonMap* map = GetActorWorld().GetMap();
    if (map == nullptr) {
        return;
    }
    // The Ismorra's category decides, not the assistant's own.
    const int category = ismorra.GetStatus().category;
    if (category == eActorCategory::Friend || category == eActorCategory::Boss) {
        map->InactivateObject(imbrel);
        return;
    }
    imbrel.SetHitpoint(0);
    map->RemoveObject(imbrel);
}

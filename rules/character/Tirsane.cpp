/*
 * Builds a short attack list and turns a survived hit into a summon. SetupAttackMethods puts the
 * strike at index 0 and the summon at index 1, which is where OnAttacked looks when it queues a
 * reaction. That reaction carries a bare pointer to the method, so OnCounter first checks that the
 * pointer is still in the current list.
 */
#include "rules/character/Tirsane.h"

#include <algorithm>
#include <memory>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/DamageRecords.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/SummonDoll.h"
#include "script/enums/ActorEnums.h"
#include "world/TurnOrder.h"

namespace {

constexpr int kOwnReaction = 4;
constexpr int kSummonIndex = 1;

}  // namespace

void Tirsane::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    if (owner_.GetStatus().category == eActorCategory::NonPlayer) {
        return;
    }
    auto summon = std::make_unique<SummonDoll>();
    // A doll keeps the skill for its hit reaction only.
    summon->useRate = owner_.GetStatus().type == eActorType::Tirsane ? kSummonRate : 0;
    AddMethod(std::move(summon));
}

void Tirsane::OnAttacked(const AttackInfo& attack, DamageResult& result) {
    // A non-player's list ends at index 0, so the size test also guards the lookup of the summon
    // below.
    if (owner_.GetStatus().category == eActorCategory::NonPlayer || IsImpaired() ||
        attack.effectKind != EffectHitPoints || methods_.size() <= kSummonIndex) {
        return;
    }
    // With 30 hit points, a loss of 29 goes on, while 0 or 30 queues nothing.
    if (result.hitPointsLost <= 0 || result.hitPointsLost >= owner_.GetStatus().hitPoints) {
        return;
    }
    // Unhinged skips the roll and draws no random number; otherwise 0 to 19 goes on and 20 to 99
    // stops.
    if (!owner_.HasCondition(eConditionType::Unhinged) &&
        GetActorWorld().GetRandom().Next() % 100 >= static_cast<std::uint32_t>(kReactionPercent)) {
        return;
    }
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        TurnReaction reaction;
        reaction.actor = &owner_;
        reaction.other = AsActor(result.attacker);
        reaction.kind = kOwnReaction;
        reaction.method = methods_[kSummonIndex].get();
        turns->QueueReaction(reaction);
    }
}

bool Tirsane::OnCounter(const TurnReaction& reaction) {
    // The method must still be one of the list: a rebuilt list retires the one the reaction named.
    const bool listed = std::any_of(methods_.begin(), methods_.end(),
                                    [&](const auto& method) { return method.get() == reaction.method; });
    if (!listed || !reaction.method->CanUse(&owner_)) {
        return false;
    }
    IBehaviorActions* actions = GetBehaviorServices().actions;
    return actions != nullptr && actions->PushAttack(owner_, reaction.other, *reaction.method);
}

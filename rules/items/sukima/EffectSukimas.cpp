/*
 * Turns putting an item in, entering, throwing or breaking a gap container into healing, hiding or
 * a blast. The hooks mostly queue calls and log lines for one delay, and some values are read when
 * queued while others are tested only when the call runs. Both ways into a shelter, using it and
 * being hit by it, end in the same Enter step.
 */
#include "rules/items/sukima/EffectSukimas.h"

#include "actor/Actor.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "actor/condition/Condition.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/ConditionTable.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/action/item/ItemLines.h"
#include "rules/items/drug/Detonation.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"

namespace {

using C = eConditionType;

constexpr int kHitKind = 10;
constexpr int kFirstAttackId = 297;
constexpr int kHealingEffect = 65;

bool HasAilment(const CActor& actor) {
    for (const auto& condition : actor.GetConditions().GetLive()) {
        // Empty slots in the live list are passed over.
        if (condition != nullptr && IsAilment(condition->GetType())) {
            return true;
        }
    }
    return false;
}

// The actor enters the container: Sheltered, and its gathered turn points are gone.
void Enter(ItemCommandList& commands, CActor& actor, float delay) {
    CActor* hiding = &actor;
    commands.AddCall([hiding] { hiding->GetConditions().SetCondition(C::Sheltered, -1); }, delay);
    // This call is added after the one that sets the condition and tests its result: an actor on
    // whom Sheltered did not take keeps its action points.
    commands.AddCall(
        [hiding] {
            if (hiding->HasCondition(C::Sheltered)) {
                hiding->SetActionPoints(0);
            }
        },
        delay);
    commands.AddLog(FormatLine("%sがスキマの中に入りこんだ！", NameOf(actor)), delay);
}

}  // namespace

void HealingSukima::OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item,
                                   float delay) {
    CActor* actor = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    // Without an actor or a presentation nothing happens at all, not even the cure.
    if (actor == nullptr || presentation == nullptr) {
        return;
    }
    const int attackId = kFirstAttackId + Kind();
    commands.AddLog(FormatLine("%sの心は満たされた", NameOf(*actor)), delay);
    if (HasAilment(*actor)) {
        commands.AddCall([actor] { actor->GetConditions().CureAilments(); }, delay);
        commands.AddLog(FormatLine("%sは状態異常が回復した！", NameOf(*actor)), delay);
    }
    const ActorStatus& status = actor->GetStatus();
    // The heal is exactly what is missing: 35 of 80 hit points gives 45, and full health gives 0.
    ApplyFixedHealWithCommands(actor, *presentation, actor, kHitKind, attackId,
                               status.maxHitPoints - status.hitPoints, delay, false);
    // The shown figure is the gap at the time of queuing, while the call restores the base maximum
    // and has the power recalculated from it. At full power both are left out.
    if (const int lost = status.maxPower - status.power; lost > 0) {
        commands.AddCall(
            [actor] {
                actor->SetPower(actor->GetStatus().baseMaxPower);
                actor->RecalcPower();
            },
            delay);
        commands.AddLog(
            FormatLine("%sはちからが<color = 136, 254, 219>%d</color>回復した！", NameOf(*actor), lost),
            delay);
    }
    if (IGameObj* effect = CreateEffectOn(*actor, kHealingEffect, 2, 50, 25)) {
        presentation->Append(new CCmdPlayOneShotEffect(effect, delay));
    }
    IItemImpl* last = &item;
    commands.AddCall(
        [this, actor, last, attackId] {
            // Fullness is tested when the call runs. With a capacity of 3 the second item brings
            // no sleep, the third does; if another item is last by then, this call does nothing.
            if (Count() < Capacity() || GetItemAt(Count() - 1) != last) {
                return;
            }
            // The drowsy line is written only when ApplyDamageAndLog answers false.
            if (!ApplyDamageAndLog(nullptr, actor, kHitKind, attackId, C::Sleep, 10, false)) {
                WriteLogLine("心が満たされたら眠くなってきた……");
            }
        },
        delay);
}

void ShelterSukima::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    if (CActor* actor = dynamic_cast<CActor*>(user)) {
        Enter(commands, *actor, delay);
    }
}

// The hit chance is filled in either way. A cursed container deals 1 damage and answers true;
// otherwise the damage is left untouched and the answer is false.
bool ShelterSukima::ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const {
    hit.hitPercent = formulas.HitChance(*this);
    if (HasFlag(ItemFlag::Cursed)) {
        hit.damage = 1;
        return true;
    }
    return false;
}

void ShelterSukima::OnThrownHit(ItemCommandList& commands, IItemOwner*, IGameObj* hit, float delay) {
    CActor* target = AsActor(hit);
    // The controller's application test answers true when the condition may take.
    int type = C::Sheltered;
    // The type is a variable that is compared again after the call, so the target enters only if
    // it is still Sheltered. A hit on something that is no actor is refused by name, and a null
    // hit with an empty name.
    if (target == nullptr || !target->GetConditions().IsImmune(type) || type != C::Sheltered) {
        commands.AddLog(FormatLine("%sはスキマの中に入らなかった！", hit != nullptr ? NameOf(*hit) : ""),
                        delay);
        return;
    }
    Enter(commands, *target, delay);
}

bool ExplosionSukima::ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const {
    hit.hitPercent = formulas.HitChance(*this);
    // Unlike the shelter, this answers true cursed or not; only the damage differs.
    hit.damage = HasFlag(ItemFlag::Cursed) ? 1 : 0;
    return true;
}

int ExplosionSukima::BlastRadius() const {
    int radius = 1;
    for (int n = 0; n < Count(); ++n) {
        // Two powders and one other item give 1 + 3 + 3 + 1 = 8; an empty container gives 1.
        radius += IsItemOf(*GetItemAt(n), eItemCategory::Drug, eDrugType::DetonatingPowder) ? 3 : 1;
    }
    return radius;
}

void ExplosionSukima::OnBreak(ItemCommandList& commands, IItemOwner* user, TaPoint cell, float delay) {
    CActor* actor = dynamic_cast<CActor*>(user);
    // A cursed container, or one broken without an actor as user, makes no blast, and its contents
    // are not disposed of here.
    if (HasFlag(ItemFlag::Cursed) || actor == nullptr) {
        return;
    }
    // The radius must be taken before the contents are disposed of, as it is counted from them.
    // The queued call then carries only the number, the cell and the actor, who must still exist
    // at the delay.
    const int radius = BlastRadius();
    DisposeContents();
    commands.AddCall([actor, cell, radius] { PushDetonation(*actor, cell, radius, kAttackId); }, delay);
}

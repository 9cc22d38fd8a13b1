/*
 * Decides whom a level, form or cure tag can act on and queues the resulting change for the given
 * delay. Activate answers an actor stepping on a floor sheet and returns false to refuse it;
 * TagEffect takes a target with a sheet count and returns true even when nothing but the target
 * effect is shown. The checks run at once on the actor's present state, while RaiseLevel and
 * LowerLevel run from the queue and read level and rank afresh. Level 0 marks an actor whose
 * strength is counted in ranks, and the amounts depend on it.
 */
#include "rules/items/tag/LevelTags.h"

#include <algorithm>
#include <cstdint>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "actor/condition/Condition.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/ConditionTable.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/EffectCommands.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/drug/LevelChange.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "rules/items/effects/ConsumableWorld.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/OrbType.h"

namespace {

using C = eConditionType;

constexpr int kMaxLevel = 99;
constexpr int kBossRaceBit = 21;
constexpr int kCureSound = 36;
constexpr float kCureEffectSeconds = 0.9142857f;

int CategoryOf(const CActor& actor) {
    return actor.GetStatus().category;
}

// Friends are treated like the player here: they lose levels through an experience change, not
// through a plain count.
bool OnPlayerSide(const CActor& actor) {
    return CategoryOf(actor) == eActorCategory::Player || CategoryOf(actor) == eActorCategory::Friend;
}

// Ranks count from 0, so with a rank count of 3 the last one is rank 2 (2 + 1 >= 3).
bool AtLastRank(const CActor& actor) {
    return actor.GetStatus().rank + 1 >= actor.GetRankCount();
}

// The bottom of the ladder: level 1, or level 0 at rank 0.
bool AtBottom(const CActor& actor) {
    const ActorStatus& status = actor.GetStatus();
    // Level 1 is the bottom whatever the rank; at level 0 an actor of rank 2 can still fall, so
    // the rank must be 0 as well.
    return status.level == 1 || (status.level == 0 && status.rank == 0);
}

// AntiLeveldown on the weapon, shield or amulet, attached or built in (nothing under Mochel).
bool GuardsLevel(const CActor& actor) {
    return CountCarriedSeal(actor, eOrbType::AntiLeveldown) > 0;
}

void PushLevelCall(CCommandController& commands, void (*change)(CActor&, int), CActor& actor, int count,
                   float delay) {
    // The queued lambda outlives this call, so it holds a pointer and its own copy of count; the
    // actor must still exist when it runs.
    CActor* target = &actor;
    AppendLater(
        commands, [change, target, count] { change(*target, count); }, delay);
}

// The level the player's side ends at, as an experience change one point below that level's end.
std::int64_t ChangeToLevel(const CActor& actor, int level) {
    // From level 10 with a loss of 2 the level passed is 8, and the change aims just below level
    // 9. A level of 0 or less is lifted to 1 and aims just below level 2.
    return ExperienceChangeBelow(actor, std::max(level, 1) + 1);
}

// Under Silence, or with the boss race, these two types count as ordinary actors: the remedy cures
// them instead of destroying them.
bool IsSterilisable(const CActor& actor) {
    const int type = actor.GetStatus().type;
    return (type == eActorType::Pollika || type == eActorType::Lothra) && !IsBossRace(actor) &&
           !actor.HasCondition(C::Silence);
}

bool HasAilment(const CActor& actor) {
    for (const auto& condition : actor.GetConditions().GetLive()) {
        if (condition != nullptr && IsAilment(condition->GetType())) {
            return true;
        }
    }
    return false;
}

bool NeedsCure(const CActor& actor) {
    return actor.GetStatus().power < actor.GetStatus().maxPower || HasAilment(actor);
}

// The cleansing effect on the actor's cell from the delay, with its sound; nothing unseen.
void PushCleansing(CCommandController& commands, CActor& actor, float delay, bool held) {
    // An unseen actor gets neither effect nor sound; for a seen one the sound plays even if no
    // effect could be created.
    if (!IsSeen(actor)) {
        return;
    }
    if (IGameObj* effect = CreateEffectOn(actor, eEffectType::Gedoku, 2, 50, 25)) {
        // A held effect gets an end time as well, about 0.91 seconds after the delay; the one-shot
        // form is given a start alone.
        if (held) {
            commands.Append(new CCmdPlayEffect(effect, nullptr, false, delay, delay + kCureEffectSeconds));
        } else {
            commands.Append(new CCmdPlayOneShotEffect(effect, delay));
        }
    }
    commands.Append(new CCmdPlaySE(kCureSound, delay));
}

}  // namespace

// Goes by the race flag, not the category, so an actor of category Enemy can pass too. The Magical
// tag relies on this to spare such enemies from its warp and water outcomes.
bool IsBossRace(const CActor& actor) {
    return actor.GetStatus().HasRace(kBossRaceBit);
}

bool CLevelUpTag::Activate(CCommandController& commands, CActor*, IGameObj* stepper, float delay) {
    CActor* actor = AsActor(stepper);
    // The comparison depends on the order of eActorCategory: categories placed before Enemy refuse
    // the sheet.
    if (actor == nullptr || CategoryOf(*actor) < eActorCategory::Enemy) {
        return false;
    }
    if (CategoryOf(*actor) == eActorCategory::Boss || actor->GetStatus().level >= kMaxLevel) {
        PushTargetEffect(commands, actor, delay, false);
        return true;
    }
    // At level 0 with ranks left the gain is one rank. Otherwise it is 15, and for an actor at its
    // last rank RaiseLevel spends the first of them on reaching level 1.
    const int count = actor->GetStatus().level != 0 || AtLastRank(*actor) ? 15 : 1;
    PushLevelCall(commands, &CLevelUpTag::RaiseLevel, *actor, count, delay);
    return true;
}

bool CLevelUpTag::TagEffect(CCommandController& commands, CActor*, CActor& target, int count, float delay) {
    if (CategoryOf(target) != eActorCategory::Enemy || target.GetStatus().level >= kMaxLevel) {
        PushTargetEffect(commands, &target, delay, false);
        return true;
    }
    // Three sheets give 3 ranks while the target is still counted in ranks, else 15 levels.
    const bool ranked = target.GetStatus().level == 0 && !AtLastRank(target);
    PushLevelCall(commands, &CLevelUpTag::RaiseLevel, target, ranked ? count : 5 * count, delay);
    return true;
}

void CLevelUpTag::RaiseLevel(CActor& actor, int count) {
    if (actor.GetStatus().level != 0 || !AtLastRank(actor)) {
        PushLevelChange(actor, count);
    } else {
        // The step from level 0 to 1 is made by hand and uses up one of the count: 15 sets level 1
        // and pushes the other 14.
        actor.GetStatus().level = 1;
        PushLevelChange(actor, count - 1);
    }
    actor.SetActionPoints(0);
}

bool CLevelDownTag::Activate(CCommandController& commands, CActor*, IGameObj* stepper, float delay) {
    CActor* actor = AsActor(stepper);
    if (actor == nullptr || CategoryOf(*actor) == eActorCategory::NonPlayer) {
        return false;
    }
    // These actors still set the sheet off, but lose nothing. The seal and the bottom are tested
    // here, before queueing; LowerLevel does not test them again.
    if (CategoryOf(*actor) == eActorCategory::Boss || GuardsLevel(*actor) || AtBottom(*actor)) {
        PushTargetEffect(commands, actor, delay, false);
        return true;
    }
    // Others lose 15 levels, or one rank at level 0; the player's side replaces that with 2
    // levels.
    int count = actor->GetStatus().level != 0 ? 15 : 1;
    if (OnPlayerSide(*actor)) {
        PushTargetEffect(commands, actor, delay, false);
        count = 2;
    }
    PushLevelCall(commands, &CLevelDownTag::LowerLevel, *actor, count, delay);
    return true;
}

bool CLevelDownTag::TagEffect(CCommandController& commands, CActor*, CActor& target, int count, float delay) {
    if (CategoryOf(target) == eActorCategory::NonPlayer || CategoryOf(target) == eActorCategory::Boss ||
        GuardsLevel(target) || AtBottom(target)) {
        PushTargetEffect(commands, &target, delay, false);
        return true;
    }
    // The count stands as it is for the player's side and for ranks. Two sheets cost an enemy at
    // level 30 ten levels, but a player two.
    int levels = count;
    if (OnPlayerSide(target)) {
        PushTargetEffect(commands, &target, delay, false);
    } else if (target.GetStatus().level != 0) {
        levels = 5 * count;
    }
    PushLevelCall(commands, &CLevelDownTag::LowerLevel, target, levels, delay);
    return true;
}

void CLevelDownTag::LowerLevel(CActor& actor, int count) {
    if (OnPlayerSide(actor)) {
        PushLevelChange(actor, ChangeToLevel(actor, actor.GetStatus().level - count));
    } else {
        PushLevelChange(actor, -count);
    }
    actor.SetActionPoints(0);
}

// The target effect shows even when nothing else happens. Bosses and enemies on guard duty keep
// their form, other targets outside category Enemy get Mochel for 15 per sheet, and an enemy
// changes form once whatever the count.
bool CMetamorphoseTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int count,
                                 float delay) {
    PushTargetEffect(commands, &target, delay, false);
    const IConsumableWorld& world = GetConsumableWorld();
    if (CategoryOf(target) == eActorCategory::Boss ||
        (CategoryOf(target) == eActorCategory::Enemy && world.IsOnGuardDuty(target))) {
        return true;
    }
    if (CategoryOf(target) != eActorCategory::Enemy) {
        ApplyDamageWithCommands(commands, user, &target, kHitKind, AttackId(), C::Mochel, 15 * count, delay,
                                false, false);
        return true;
    }
    const std::vector<FloorEnemyRow> rows = world.FloorEnemies();
    const int barred = world.BarredEnemyType();
    // The barred type and negative weights count as 0 both here and in the draw below. The two
    // must agree, or the roll could run past the last row.
    std::uint64_t total = 0;
    for (const FloorEnemyRow& row : rows) {
        total += row.type == barred ? 0 : static_cast<std::uint64_t>(std::max(row.weight, 0));
    }
    // Without this return the modulo below would divide by zero.
    if (total == 0) {
        return true;
    }
    std::uint64_t roll = GetActorWorld().GetRandom().Next() % total;
    for (const FloorEnemyRow& row : rows) {
        const std::uint64_t weight =
            row.type == barred ? 0 : static_cast<std::uint64_t>(std::max(row.weight, 0));
        // With weights 3, 0, 5 (total 8) a roll of 4 passes the first row and becomes 1, passes
        // the second because no roll is below 0, and stops at the third since 1 < 5.
        if (roll >= weight) {
            roll -= weight;
            continue;
        }
        // The lambda copies the row, since the rows vector is gone by the time it runs.
        CActor* changed = &target;
        AppendLater(
            commands, [changed, row] { changed->Metamorphose(row.rank, row.level, row.type); }, delay);
        commands.Append(new CCmdLogMessage(Format("%sは変異した！", NameOf(target)), delay, false));
        break;
    }
    return true;
}

bool CUniversalRemedyTag::Activate(CCommandController& commands, CActor* user, IGameObj* stepper,
                                   float delay) {
    CActor* actor = AsActor(stepper);
    if (actor == nullptr) {
        return false;
    }
    // A poison creature that can still fall is weakened; one at the bottom goes on to TagEffect,
    // which destroys it. Others need lost power or an ailment, or the sheet refuses them.
    if (IsSterilisable(*actor) && !AtBottom(*actor)) {
        PushCleansing(commands, *actor, delay, false);
        CActor* target = actor;
        AppendLater(
            commands, [target] { LowerLevel(*target); }, delay);
        return true;
    }
    if (IsSterilisable(*actor) || NeedsCure(*actor)) {
        return TagEffect(commands, user, *actor, 1, delay);
    }
    return false;
}

bool CUniversalRemedyTag::TagEffect(CCommandController& commands, CActor* user, CActor& target, int,
                                    float delay) {
    const bool seen = IsSeen(target);
    // Tested before the cure, so a poison creature is destroyed even when it has ailments. The
    // sheet count plays no part in either outcome.
    if (IsSterilisable(target)) {
        PushCleansing(commands, target, delay, true);
        commands.Append(new CCmdDamageAnim(&target, false, delay));
        CActor* victim = &target;
        AppendLater(
            commands, [victim] { victim->SetHitpoint(0); }, delay);
        RecordDeath(commands, target, user, delay, seen);
        commands.Append(new CCmdLogMessage(Format("%sを殺菌処理した！", NameOf(target)), delay, false));
        return true;
    }
    if (!NeedsCure(target)) {
        PushTargetEffect(commands, &target, delay, false);
        return true;
    }
    // Both flags are read before the queued cure runs, because the messages tell what was wrong
    // with the target.
    const bool weak = target.GetStatus().power < target.GetStatus().maxPower;
    const bool ailing = HasAilment(target);
    PushCleansing(commands, target, delay, true);
    CActor* cured = &target;
    AppendLater(
        commands,
        [cured] {
            cured->GetConditions().CureAilments();
            cured->SetPower(cured->GetStatus().baseMaxPower);
            cured->RecalcPower();
        },
        delay);
    commands.Append(new CCmdDamageAnim(&target, false, delay));
    commands.Append(new CCmdIdleAnim(&target, delay, true));
    if (weak) {
        commands.Append(new CCmdLogMessage(Format("%sはちからが回復した！", NameOf(target)), delay, false));
    }
    if (ailing) {
        commands.Append(new CCmdLogMessage(Format("%sは状態異常が回復した！", NameOf(target)), delay, false));
    }
    return true;
}

void CUniversalRemedyTag::LowerLevel(CActor& actor) {
    if (OnPlayerSide(actor)) {
        // Level 20 aims at 18 here; the other branch takes 15 levels, or one rank at level 0.
        PushLevelChange(actor, ChangeToLevel(actor, actor.GetStatus().level - 2));
    } else {
        PushLevelChange(actor, actor.GetStatus().level != 0 ? -15 : -1);
    }
    actor.SetActionPoints(0);
}

/*
 * Carries a drug from its use or its hit to the effect of its kind, and supplies the steps the
 * kinds build that effect from. Use and OnThrownHit both end up in DrinkEffect, with a null source
 * for a drunk drug and the thrower for a thrown one. The helpers then decide by IsShown whether a
 * result is presented through commands or applied without them. Free functions at the end answer
 * who is open to poison and power loss, for the drug classes to ask before they act.
 */
#include "rules/items/drug/DrugImpl.h"

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/ClipCommands.h"
#include "command/CommandController.h"
#include "command/SoundCommands.h"
#include "item/model/DungeonItemManager.h"
#include "item/model/ItemCatalogue.h"
#include "item/model/ItemManagers.h"
#include "item/model/ItemUse.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/items/drug/LevelChange.h"
#include "rules/items/effects/ConsumableEffects.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/EffectType.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "world/TurnOrder.h"

namespace {

constexpr const char* kUnknownReading = "【？？？】";
constexpr const char* kUnknownDescription = "鑑定されていないので\nなんだかよくわからない。";
constexpr int kSplashSound = 43;
constexpr int kShareSound = 36;
constexpr int kHurtVoice = 1;
constexpr int kSealBreakPercent = 5;
// The floor flag of clear sight: stealthy actors count as seen and every trap shows.
constexpr int kClearSight = 0x08;

// TrapSearch counts only in the amulet's own seal list, not among its built-in seals.
bool AmuletOwnSeal(const CActor& actor, int seal) {
    // Suppressed seals, a missing orb table or no amulet each give false; the null test has to
    // come before HasSeal.
    const IItemImpl* amulet = actor.Amulet();
    return !actor.SealsSuppressed() && HasItemDescTable(eItemCategory::Orb) && amulet != nullptr &&
           amulet->HasSeal(seal);
}

}  // namespace

std::string CDrugImpl::GetReading() const {
    // Any one of the three states hides the reading: unidentified, unappraised, or a kind that
    // still goes by a hidden name.
    const bool hidden = HasFlag(ItemFlag::Unidentified) || HasFlag(ItemFlag::Unappraised) ||
                        HiddenKindName(Category(), Kind()) != nullptr;
    return hidden ? kUnknownReading : KindReading(Category(), Kind());
}

std::string CDrugImpl::GetDescription() const {
    // The same test as in GetReading, so reading and description are hidden and revealed together.
    const bool hidden = HasFlag(ItemFlag::Unidentified) || HasFlag(ItemFlag::Unappraised) ||
                        HiddenKindName(Category(), Kind()) != nullptr;
    return hidden ? kUnknownDescription : KindDescription(Category(), Kind());
}

int CDrugImpl::AttackIdOfKind(int kind) {
    // Kind 0 gives 209. The second range adds 208, one less, which closes the gap in the ids if
    // one kind number is left out between the ranges. Kinds between or beyond the ranges get −1.
    if (kind >= 0 && kind <= eDrugType::DetonatingPowder) {
        return 209 + kind;
    }
    if (kind >= eDrugType::Sake && kind <= eDrugType::DangerousDrug) {
        return 208 + kind;
    }
    return -1;
}

void CDrugImpl::Use(ItemCommandList& commands, IItemOwner* user, IItemImpl*, float delay) {
    // An owner that is no actor gives null here, and the drug then does nothing; the same holds
    // without a presentation.
    CActor* drinker = dynamic_cast<CActor*>(user);
    CCommandController* presentation = commands.Presentation();
    if (drinker == nullptr || presentation == nullptr) {
        return;
    }
    DrinkEffect(*presentation, nullptr, *drinker, delay);
    // Comes after the drug's own effect and only for the player; a thrown drug does not reach this
    // step.
    if (drinker->GetStatus().category == eActorCategory::Player &&
        AmuletOwnSeal(*drinker, eOrbType::TrapSearch)) {
        ApplyWhenShown(*presentation, IsSeen(*drinker),
                       RunnableFunctoin<CActor*>::Create(
                           +[](CActor* actor) { RevealTraps(*actor); }, drinker),
                       delay);
    }
}

void CDrugImpl::OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) {
    CActor* target = AsActor(hit);
    CCommandController* presentation = commands.Presentation();
    if (target == nullptr || presentation == nullptr) {
        return;
    }
    CActor* source = dynamic_cast<CActor*>(thrower);
    // The powder makes no splash. For other drugs a seen target gets sprite and sound, while a
    // target out of sight with a seen thrower gets the sound alone.
    if (Kind() != eDrugType::DetonatingPowder) {
        if (IsSeen(*target)) {
            PushEffectOn(*presentation, *target, eEffectType::hit_mizu, -10, delay);
            presentation->Append(new CCmdPlaySE(kSplashSound, delay));
        } else if (source != nullptr && IsSeen(*source)) {
            presentation->Append(new CCmdPlaySE(kSplashSound, delay));
        }
    }
    // Outside the test for sight, because the effect applies to unseen targets too.
    DrinkEffect(*presentation, source, *target, delay);
}

void CDrugImpl::RevealTraps(CActor& actor) {
    IActorWorld& world = GetActorWorld();
    // Must be read before the flag is raised, or the floor would always count as already clear.
    const bool wasClear = (world.GetFloorFlags() & kClearSight) != 0;
    world.RaiseFloorFlags(kClearSight);
    // The random number comes last, so it is drawn only when the seal could really break.
    // Remainders 0 to 4 of 100 break it, 5 and above leave it whole.
    if (wasClear || actor.GetStatus().category != eActorCategory::Player ||
        !AmuletOwnSeal(actor, eOrbType::TrapSearch) || world.GetRandom().Next() % 100 >= kSealBreakPercent) {
        return;
    }
    PostMessage(SealBrokeLine(KindName(eItemCategory::Orb, eOrbType::TrapSearch)), false);
    // The amulet cannot be null here, as AmuletOwnSeal has just found the seal on it.
    actor.Amulet()->RemoveSeal(eOrbType::TrapSearch);
}

void CDrugImpl::ConditionHit(CCommandController& commands, CActor* source, CActor& target, int condition,
                             float delay) {
    // Only the shown branch uses the delay; the other one applies the hit during this call, ahead
    // of commands that are still waiting.
    if (IsShown(source, target)) {
        ApplyDamageWithCommands(commands, source, &target, eItemCategory::Drug, AttackId(), condition, -1,
                                delay, false, false);
    } else {
        ApplyDamageAndLog(source, &target, eItemCategory::Drug, AttackId(), condition, -1, false);
    }
}

void CDrugImpl::StrikeHit(CCommandController& commands, CActor* source, CActor& target, int power,
                          float delay) {
    // Splits the same way as ConditionHit, with a strike power in place of a condition.
    if (IsShown(source, target)) {
        ApplyStrikeDamageWithCommands(commands, source, &target, eItemCategory::Drug, AttackId(), power,
                                      delay);
    } else {
        ApplyStrikeDamageAndLog(source, &target, eItemCategory::Drug, AttackId(), power);
    }
}

bool CDrugImpl::IsShown(const CActor* source, const CActor& target) {
    return IsSeen(target) || (source != nullptr && IsSeen(*source));
}

void CDrugImpl::PushFullnessGain(CCommandController& commands, const CActor& target, float delay) {
    const ActorStatus& status = target.GetStatus();
    // Equal to the maximum still passes; only a player above it gains nothing.
    if (status.category != eActorCategory::Player || status.fullness > status.maxFullness) {
        return;
    }
    // The new value is worked out now and set at the delay: fullness 40 becomes 45, or 55 with
    // Edacity.
    const int gain = CarriesSeal(target, eOrbType::Edacity) ? 15 : 5;
    commands.Append(
        new CCmdCallFunction(RunnableMethod<CActor, int>::Create(
                                 const_cast<CActor*>(&target), &CActor::SetFullness, status.fullness + gain),
                             delay));
}

void CDrugImpl::ShareWithWideRange(CCommandController& commands, CActor& user, int amount, float delay) {
    if (user.GetStatus().category != eActorCategory::Player) {
        return;
    }
    // The number of seals is also handed to WideRangeReach, which picks the partners from it.
    const int seals = CountCarriedSeal(user, eOrbType::WideRange);
    if (seals < 1) {
        return;
    }
    ReportWhenShown(commands, true, "広域印の効果が発動した！", delay);
    for (CActor* partner : WideRangeReach(user, seals)) {
        if (amount > 0) {
            PushEffectOn(commands, *partner, eEffectType::ryoyaku_ryokucha_on_the_rock, -10, delay);
            commands.Append(new CCmdPlaySE(kShareSound, delay));
            ApplyFixedHealWithCommands(partner, commands, &user, eItemCategory::Drug, AttackId(), amount,
                                       delay, false);
        }
        // Outside the test on the amount, so a drug that heals nothing can still pass on its
        // second effect.
        SecondEffect(commands, user, *partner, delay);
    }
}

void CDrugImpl::Destroy(CCommandController& commands, CActor* source, CActor& target, const char* format,
                        float delay) {
    // The death is handed to the turn order as a record at the delay; the target's hit points are
    // not touched here.
    DeadInfo death;
    death.victim = &target;
    death.killer = source;
    death.time = delay;
    // Looks at the target alone, whereas the animation and the line below also count a seen
    // thrower.
    death.visible = IsSeen(target) ? 1 : 0;
    death.attackKind = eItemCategory::Drug;
    death.attackId = static_cast<std::int16_t>(AttackId());
    death.flags = 1;
    commands.Append(new CCmdCallFunction(
        RunnableMethod<ITurnOrder, DeadInfo>::Create(CurrentTurnOrder(), &ITurnOrder::AddDeadInfo, death),
        delay));
    const bool shown = IsShown(source, target);
    if (shown) {
        commands.Append(new CCmdDamageAnim(&target, false, delay));
    }
    ReportWhenShown(commands, shown, Format(format, NameOf(target)), delay);
}

void CDrugImpl::Weaken(CCommandController& commands, CActor* source, CActor& target, const char* format,
                       float delay) {
    const bool shown = IsShown(source, target);
    // The level falls whether or not anyone sees it; the flag passed along only tells how to apply
    // it.
    ApplyWhenShown(commands, shown,
                   RunnableFunctoin<CActor*>::Create(
                       +[](CActor* a) { LowerLevel(*a); }, &target),
                   delay);
    if (shown) {
        commands.Append(new CCmdDamageAnim(&target, false, delay));
        commands.Append(new CCmdSystemVoice(&target, kHurtVoice, delay, false, false));
        // The idle animation waits 0.2 so the damage animation can be seen first.
        commands.Append(new CCmdIdleAnim(&target, delay + 0.2f, true));
    }
    ReportWhenShown(commands, shown, Format(format, NameOf(target)), delay);
}

bool IsPoisonCreature(const CActor& target) {
    const int type = target.GetStatus().type;
    return type == eActorType::Pollika || type == eActorType::Lothra;
}

bool CanLosePower(const CActor& target) {
    // Strictly above 1, so that taking one point leaves at least 1.
    return target.GetStatus().basePower > 1 && !CarriesSeal(target, eOrbType::Antibody) &&
           !CarriesSeal(target, eOrbType::Healthy);
}

// Checks no lower limit itself, so callers ask CanLosePower first. A base power of 8 becomes 7,
// and RecalcPower then brings the power derived from it up to date.
void LosePower(CActor* actor) {
    actor->SetPower(actor->GetStatus().basePower - 1);
    actor->RecalcPower();
}

bool IsSusceptiblePoisonCreature(const CActor& target) {
    return IsPoisonCreature(target) && target.GetStatus().category != eActorCategory::Boss &&
           !target.HasCondition(eConditionType::Silence);
}

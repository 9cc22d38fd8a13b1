/*
 * Builds the condition object for a type and runs the course that the kinds share. CreateCondition
 * picks the class, and the constructor binds the type's row of the rule table. OnApply drives out
 * rival kinds, starts or refreshes the slot, calls the OnTakeHold hook and has the actor recompute
 * the number the row names; OnRemove takes the state flag back and recomputes again. The turn
 * count and its flags are kept in the ConditionSlot handed in at creation, while the bit that
 * stops an actor from acting sits in the controller's turnFlags, where the derived kinds set and
 * clear it.
 */
#include "actor/Actor.h"
#include "actor/ActorSides.h"
#include "actor/ActorWorld.h"
#include "actor/condition/ConditionController.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "script/enums/ActorEnums.h"

namespace {

using C = eConditionType;
using A = ApplyRule;
using R = Recompute;

constexpr std::array<std::int8_t, 2> kNone{-1, -1};
// With one argument the second entry becomes −1, which OnApply skips.
constexpr std::array<std::int8_t, 2> Out(int a, int b = -1) {
    return {static_cast<std::int8_t>(a), static_cast<std::int8_t>(b)};
}

// Indexed by eConditionType.
const std::array<ConditionRule, C::MaxCondition> kRules{{
    {A::Plain, 10, 20, kNone, 0, R::None},                           // Confusion
    {A::Refresh, 20, 0, kNone, 0, R::None},                          // Drunk
    {A::Refresh, 10, 0, Out(C::Slow), 0, R::Speed},                  // Quick
    {A::Refresh, 10, 0, Out(C::Slow), 0, R::Speed},                  // Quick2
    {A::Refresh, 10, 0, Out(C::Quick, C::Quick2), 0, R::Speed},      // Slow
    {A::Refresh, 15, 15, kNone, 0, R::None},                         // Blind
    {A::Refresh, 20, 20, kNone, 0, R::None},                         // Trip
    {A::Plain, 5, 5, kNone, 0, R::None},                             // Sleep
    {A::Refresh, 30, 30, kNone, 0, R::None},                         // Freeze
    {A::Plain, 10, 10, kNone, 0, R::Power},                          // Flaccid
    {A::Plain, 20, 20, kNone, 0, R::None},                           // Debility
    {A::Keep, 15, 0, kNone, ActorMochelForm, R::None},               // Mochel
    {A::Keep, 20, 0, kNone, 0, R::None},                             // Strong
    {A::Refresh, 15, 15, kNone, 0, R::None},                         // Invincible
    {A::Plain, 15, 15, Out(C::Sheltered), ActorDisguised, R::None},  // Scapegoat
    {A::Keep, 20, 0, kNone, 0, R::None},                             // Berserk
    {A::Refresh, 30, 30, kNone, 0, R::None},                         // Good
    {A::Refresh, 30, 30, Out(C::Good), 0, R::None},                  // Bad
    {A::Keep, 0, 0, kNone, 0, R::None},                              // Armor
    {A::Refresh, 20, 20, Out(C::Weaken), 0, R::None},                // Stealth
    {A::Plain, 20, 50, Out(C::Scapegoat), ActorSheltered, R::None},  // Sheltered
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Dozing
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Slumber
    {A::Plain, 5, 0, kNone, 0, R::None},                             // Hibernation
    {A::Keep, 0, 0, kNone, 0, R::None},                              // Unhinged
    {A::Plain, 5, 5, kNone, 0, R::None},                             // Melancholic
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // StealthEx
    {A::Plain, 30, 30, kNone, 0, R::MaxHitpoint},                    // Neurotoxin
    {A::Plain, 10, 10, kNone, 0, R::None},                           // Bind
    {A::Indefinite, 0, 0, kNone, 0, R::Speed},                       // Silence
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // CounterGrudge
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // CounterCurse
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // MightyGuard
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // StandLongUse
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Speedrun
    {A::Plain, 20, 20, kNone, 0, R::None},                           // Strengthening
    {A::Keep, 20, 20, Out(C::Soften), 0, R::None},                   // Hardening
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Amnesia
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Float
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Revival
    {A::Indefinite, 0, 0, kNone, 0, R::None},                        // Caution
    {A::Plain, 3, 3, kNone, 0, R::None},                             // Curse
    {A::Keep, 5, 5, Out(C::Hardening), 0, R::None},                  // Soften
    {A::Keep, 5, 5, Out(C::Strengthening), 0, R::None},              // Weaken
}};

// One template serves the whole switch below because the derived kinds inherit PatternCondition's
// four-argument constructor through their using declarations.
template <typename Kind>
std::unique_ptr<Condition> Make(int type, CActor& owner, ConditionController& controller,
                                ConditionSlot& slot) {
    return std::make_unique<Kind>(type, owner, controller, slot);
}

}  // namespace

// The index is not checked, so the type must already be in range. The returned reference points
// into the constant table, which lets a condition keep it as rule_.
const ConditionRule& GetConditionRule(int type) {
    return kRules[static_cast<std::size_t>(type)];
}

PatternCondition::PatternCondition(int type, CActor& owner, ConditionController& controller,
                                   ConditionSlot& slot)
    : Condition(type, owner, controller, slot), rule_(GetConditionRule(type)) {}

bool PatternCondition::IsPlayerSide() const {
    return owner_.IsPlayerSide();
}

// A result of 0 makes OnApply start the condition as indefinite. QuickCondition overrides this to
// shorten its turns on boss floors.
int PatternCondition::DefaultTurns() const {
    return IsPlayerSide() ? rule_.playerTurns : rule_.otherTurns;
}

bool PatternCondition::OnApply(int parameter) {
    for (int kind : rule_.drivesOut) {
        // Rivals go before the slot is started; the comparison with the own type keeps a row from
        // ending the condition being applied.
        if (kind >= 0 && kind != GetType()) {
            controller_.RemoveCondition(kind);
        }
    }
    // Read before the Active bit is set below, since the hook needs to know the earlier state.
    const bool fresh = (slot_.flags & ConditionSlot::Active) == 0;
    if (fresh) {
        // A new start keeps only the permanent mark of an earlier holder of the slot.
        slot_.flags =
            static_cast<std::uint16_t>((slot_.flags & ConditionSlot::Permanent) | ConditionSlot::Active);
        ActorSides::NoteConditionChanged(GetType());
        slot_.elapsed = 0;
        // A parameter of 0 or more beats the default, and a result of 0 means indefinite.
        // Confusion with parameter 7 lasts 7 turns; with −1 it lasts 10 on the player side and 20
        // on others. Drunk with −1 on an enemy has default 0, so it becomes indefinite with
        // duration 1. Under the Indefinite rule a parameter of 4 is still stored as the duration,
        // but the indefinite bit is set.
        const int turns =
            rule_.apply == ApplyRule::Indefinite ? 0 : (parameter >= 0 ? parameter : DefaultTurns());
        if (turns > 0) {
            slot_.duration = static_cast<std::uint16_t>(turns);
        } else {
            slot_.flags |= ConditionSlot::Indefinite;
            slot_.duration = static_cast<std::uint16_t>(parameter > 0 ? parameter : 1);
        }
        owner_.GetStatus().stateFlags |= rule_.stateFlag;
    } else if (rule_.apply == ApplyRule::Refresh) {
        // Only the elapsed turns restart; the new parameter is ignored. Blind at 12 of 15 turns,
        // applied again with 30, goes back to 0 of 15.
        slot_.elapsed = 0;
    }
    // The hook runs on renewals too, hence its argument. It comes after the slot is filled and
    // before the recomputation, so it can still adjust the slot or the action points.
    OnTakeHold(fresh);
    Recalculate();
    return true;
}

void PatternCondition::OnTakeHold(bool) {}

// The overrides in the derived kinds call this first and then restore what they changed
// themselves, such as motion or action points.
void PatternCondition::OnRemove() {
    Condition::OnRemove();
    owner_.GetStatus().stateFlags &= static_cast<std::uint16_t>(~rule_.stateFlag);
    Recalculate();
}

void PatternCondition::Recalculate() const {
    switch (rule_.recompute) {
        case Recompute::Speed:
            owner_.RecalcSpeed();
            break;
        case Recompute::Power:
            owner_.RecalcPower();
            break;
        case Recompute::MaxHitpoint:
            owner_.RecalcMaxHitpoint();
            break;
        case Recompute::None:
            break;
    }
}

// Sets the flag and also empties the action points, so a condition that ends early and lets the
// actor act this round must give points back.
void PatternCondition::SkipRound() {
    controller_.turnFlags |= ConditionController::CannotAct;
    owner_.SetActionPoints(0);
}

// Lifts only the CannotAct bit, leaving others such as RevivedNow, and returns no action points.
void PatternCondition::ClearSkip() {
    controller_.turnFlags &= ~static_cast<std::uint32_t>(ConditionController::CannotAct);
}

// The facing value doubles as a motion number, so this also replaces a special clip such as the
// sleeping one.
void PatternCondition::TurnToFacing() {
    owner_.ChangeMotion(owner_.GetStatus().facing);
}

std::unique_ptr<Condition> CreateCondition(int type, CActor& owner, ConditionController& controller,
                                           ConditionSlot& slot) {
    switch (type) {
        case C::Quick:
            return Make<QuickCondition>(type, owner, controller, slot);
        case C::Quick2:
            return Make<Quick2Condition>(type, owner, controller, slot);
        case C::Silence:
            return Make<SilenceCondition>(type, owner, controller, slot);
        case C::Sleep:
            return Make<SleepCondition>(type, owner, controller, slot);
        case C::Freeze:
            return Make<FreezeCondition>(type, owner, controller, slot);
        case C::Dozing:
            return Make<DozingCondition>(type, owner, controller, slot);
        case C::Slumber:
            return Make<SlumberCondition>(type, owner, controller, slot);
        case C::Hibernation:
            return Make<HibernationCondition>(type, owner, controller, slot);
        case C::Sheltered:
            return Make<ShelteredCondition>(type, owner, controller, slot);
        case C::Invincible:
            return Make<InvincibleCondition>(type, owner, controller, slot);
        case C::Armor:
            return Make<ArmorCondition>(type, owner, controller, slot);
        case C::Revival:
            return Make<RevivalCondition>(type, owner, controller, slot);
        case C::Trip:
            return Make<TripCondition>(type, owner, controller, slot);
        case C::Berserk:
            return Make<BerserkCondition>(type, owner, controller, slot);
        case C::Float:
            return Make<FloatCondition>(type, owner, controller, slot);
        // Both counter kinds share one class, which tells them apart by its type.
        case C::CounterGrudge:
        case C::CounterCurse:
            return Make<CounterHolderCondition>(type, owner, controller, slot);
        case C::Debility:
            return Make<DebilityCondition>(type, owner, controller, slot);
        case C::Melancholic:
            return Make<MelancholicCondition>(type, owner, controller, slot);
        default:
            // The table has no row for such a type, so this test must come before construction,
            // where the rule is looked up. Callers have to expect null.
            if (type < 0 || type >= C::MaxCondition) {
                return nullptr;
            }
            return Make<PatternCondition>(type, owner, controller, slot);
    }
}

#pragma once
// The condition kinds. Most follow one rule of taking hold (a row of the rule table: how a repeated
// application counts, the default turns by side, the kinds it drives out, the state flag it shows
// and the number it makes the actor recompute); the kinds with hooks of their own derive from
// PatternCondition and add them.

#include <array>
#include <cstdint>

#include "actor/condition/Condition.h"

// How an application starts or renews the condition.
enum class ApplyRule : std::uint8_t {
    Plain,       // while active nothing changes; else duration = parameter or the default
    Refresh,     // while active the elapsed turns start again; else as Plain
    Keep,        // as Plain, and never renewed while active
    Indefinite,  // never ticks away: indefinite bit, duration = parameter or 1
};

// The number an application or a removal makes the actor recompute.
enum class Recompute : std::uint8_t { None, Speed, Power, MaxHitpoint };

struct ConditionRule {
    ApplyRule apply = ApplyRule::Plain;
    // The default turns of the player side and of the others; 0 makes the default indefinite.
    std::int16_t playerTurns = 0;
    std::int16_t otherTurns = 0;
    // The kinds an application ends first, −1 for none.
    std::array<std::int8_t, 2> drivesOut{-1, -1};
    // The actor state flag shown while active.
    std::uint16_t stateFlag = 0;
    Recompute recompute = Recompute::None;
};

// The rule of a type in 0..43.
const ConditionRule& GetConditionRule(int type);

class PatternCondition : public Condition {
public:
    PatternCondition(int type, CActor& owner, ConditionController& controller, ConditionSlot& slot);

    bool OnApply(int parameter) override;
    void OnRemove() override;

protected:
    // After the rule took hold: `fresh` when the condition was not active before. The default does
    // nothing.
    virtual void OnTakeHold(bool fresh);
    // The default turns of the owner's side; 0 for indefinite.
    virtual int DefaultTurns() const;
    bool IsPlayerSide() const;
    // The actor cannot act this round: the turn flag and no action points left.
    void SkipRound();
    void ClearSkip();
    void TurnToFacing();
    void Recalculate() const;

    const ConditionRule& rule_;
};

// Speed.
class QuickCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;

protected:
    int DefaultTurns() const override;
    void OnTakeHold(bool fresh) override;
};

class Quick2Condition : public QuickCondition {
public:
    using QuickCondition::QuickCondition;

protected:
    void OnTakeHold(bool fresh) override;
};

class SilenceCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    void OnRemove() override;

protected:
    void OnTakeHold(bool fresh) override;
};

// Sleep and its kin.
class SleepCondition : public PatternCondition {
public:
    static constexpr int kSleepingClip = 24;
    using PatternCondition::PatternCondition;
    bool OnRoundStart() override;
    void OnRemove() override;

protected:
    void OnTakeHold(bool fresh) override;
    void FallAsleep();
};

class FreezeCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnRoundStart() override;
    bool OnDamaged(const DamageResult& result, AttackInfo& attack) override;
    void OnRemove() override;

protected:
    void OnTakeHold(bool fresh) override;
};

// Dozing: any attack wakes it, and each round end rolls whether it wakes.
class DozingCondition : public SleepCondition {
public:
    using SleepCondition::SleepCondition;
    bool TickDuration() override;
    bool OnDamaged(const DamageResult& result, AttackInfo& attack) override;

protected:
    // Whether the actor wakes at this round end.
    virtual bool Wakes() const;
};

// Whether a live party member other than the actor stands next to it or in its room.
bool IsPartyNear(const CActor& actor);

// Slumber: wakes only when a party member comes near or into its room.
class SlumberCondition : public DozingCondition {
public:
    using DozingCondition::DozingCondition;

protected:
    bool Wakes() const override;
};

class HibernationCondition : public SleepCondition {
public:
    using SleepCondition::SleepCondition;
    bool OnApply(int parameter) override;
    bool OnRoundStart() override;

private:
    void Heal();
};

class ShelteredCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool TickDuration() override { return false; }
    bool OnRoundStart() override;
    bool OnDamaged(const DamageResult& result, AttackInfo& attack) override;
    void OnRemove() override;

protected:
    void OnTakeHold(bool fresh) override;
};

// Guards.
class InvincibleCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnDamaged(const DamageResult& result, AttackInfo& attack) override;
};

// Takes whole hits until its guard value is spent.
class ArmorCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnDamaged(const DamageResult& result, AttackInfo& attack) override;

protected:
    void OnTakeHold(bool fresh) override;
};

class RevivalCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnDeath(const DeadInfo& death) override;
};

// Forms and marks.
class TripCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    void OnRemove() override;

protected:
    void OnTakeHold(bool fresh) override;
};

class BerserkCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnApply(int parameter) override;
};

class FloatCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnApply(int parameter) override;
    void UpdateIcon(float dt) override;
    void OnRemove() override;
    // How high the actor floats now (pixels, 9..31).
    float GetLift() const;

private:
    void SetWaterMovement(std::uint32_t value);
    float phase_ = 0;
};

// The one holder of a floor's CounterCurse or CounterGrudge.
class CounterHolderCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    ~CounterHolderCondition() override;
    void OnLoaded() override;
    void OnRemove() override;

protected:
    void OnTakeHold(bool fresh) override;

private:
    CActor* Holder() const;
    void SetHolder(CActor* actor) const;
    void Release() const;
};

// Wears the actor down at each of its turn ends.
class DebilityCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnActorTurnEnd() override;
};

// Now and then keeps the actor from acting and spreads to its neighbours.
class MelancholicCondition : public PatternCondition {
public:
    using PatternCondition::PatternCondition;
    bool OnRoundStart() override;

private:
    void Spread();
};

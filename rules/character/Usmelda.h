#pragma once
// The archer: her basic attack is an arrow (a piercing one from Rank04), and her skills are arrows
// carrying a drug: poison slows the victim and saps its power, the sleeping drug puts it to sleep,
// the explosive sets off a blast where the arrow strikes. Which she has follows her side and rank.
// At Rank05 blasts do her no harm.

#include <optional>

#include "rules/attacks/ArrowAttack.h"
#include "rules/behavior/ActorImpl.h"

// A drug arrow: a single shot whose hit inflicts the drug instead of the arrow's damage.
class DrinkArrow : public ArrowAttack {
public:
    DrinkArrow(int userRank, int useRate);

protected:
    // The drug's condition hit on the target, resolved; its target may be the user when cursed back.
    DamageResult ResolveDrug(CActor& target, int condition, bool landed, float at);
    // The curse-reflection, applied-condition and damage lines of the resolved hit.
    void PushConditionLines(const DamageResult& result, bool volley, float at);
    void LogConditionLines(const DamageResult& result, bool volley);
    // The hurt pose, voice and sound, and the drug's effect on the struck cell.
    void PushStruck(const DamageResult& result, int effect, float at);
    void PushHitPointEffect(const DamageResult& result, float at);
};

class PoisonDrinkArrow final : public DrinkArrow {
public:
    static constexpr int kKind = 22;
    static constexpr int kUseRate = 10;

    explicit PoisonDrinkArrow(int userRank) : DrinkArrow(userRank, kUseRate) {}
    int GetKind() const override { return kKind; }
    int HitShown(CActor* target, float at, bool volley) override;
    int HitHidden(CActor* target, bool volley) override;

    // A newly slowed actor keeps one slowed round of action points.
    static void ResetActionPoints(CActor* actor);

private:
    // The resolved poison hit; none for an ExtraBoss or a poison creature it strengthens.
    std::optional<DamageResult> Poison(CActor& target, float at);
    // A Lothra or Pollika the roll hits grows a level instead and loses its action points.
    bool Strengthens(CActor& target, bool rolled) const;
    // The result's target, unless its amulet or gear guards it, loses a point of power.
    bool LosesPower(const DamageResult& result) const;
};

class SleepDrinkArrow final : public DrinkArrow {
public:
    static constexpr int kKind = 23;
    static constexpr int kUseRate = 15;

    explicit SleepDrinkArrow(int userRank) : DrinkArrow(userRank, kUseRate) {}
    int GetKind() const override { return kKind; }
    int HitShown(CActor* target, float at, bool volley) override;
    int HitHidden(CActor* target, bool volley) override;
};

class DetonatingDrinkArrow final : public DrinkArrow {
public:
    static constexpr int kKind = 24;
    static constexpr int kUseRate = 10;

    explicit DetonatingDrinkArrow(int userRank) : DrinkArrow(userRank, kUseRate) {}
    int GetKind() const override { return kKind; }
    // The blast goes off on the struck actor's cell, whatever is seen; no hit roll.
    int HitShown(CActor* target, float /*at*/, bool volley) override { return HitHidden(target, volley); }
    int HitHidden(CActor* target, bool volley) override;
};

class Usmelda final : public IActorImpl {
public:
    using IActorImpl::IActorImpl;
    void SetupAttackMethods() override;
    // At Rank05 a blast takes no hit points and leaves her a Skimmer.
    void OnAttacked(const AttackInfo& info, DamageResult& result) override;
};

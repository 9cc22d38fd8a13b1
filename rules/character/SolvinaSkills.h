#pragma once
// The strongwoman's kick and two of her aura skills: the boost that calls up an aura, and the red
// aura's smash, a combo of blows that goes on until one misses (YellowAuraTeleport.h has the third).

#include "rules/attacks/SkillAttack.h"
#include "rules/attacks/StrikeAttack.h"

// The basic strike, with no rush toward the target.
class InvisibleKick final : public CStrikeAttack {
public:
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
};

// Never chosen by a decision: the strongwoman casts it at her upkeep. Shown, the aura appears when
// her pose has played; hidden, the two lines go straight into the log.
class SuperSolvina final : public CSkillAttack {
public:
    static constexpr int kKind = 9;

    SuperSolvina();
    int GetKind() const override { return kKind; }
    void Execute() override;

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    // The chosen aura shows, with its line.
    void Activate();
};

class RedAuraSmash final : public CStrikeAttack {
public:
    static constexpr int kKind = 10;
    // The first blow's hit chance, the step it falls by each blow, and the lowest it falls to.
    static constexpr int kFirstChance = 90;
    static constexpr int kChanceStep = 10;
    static constexpr int kLowestChance = 30;

    int GetKind() const override { return kKind; }
    // False unless usable. The combo's length is rolled first, then every blow laid out: all land
    // but the last, which misses.
    bool Prepare() override;
    void ExecuteShown() override;

private:
    struct Combo {
        int blows = 1;
        bool lastLands = false;
    };
    // The blows against the first target: one landed blow against a parrying target or an object
    // that is no actor, else blows until a roll misses, the missed one the last.
    Combo RollCombo() const;
    DamageResult BlowOn(IGameObj* target, bool lands, float time);
};

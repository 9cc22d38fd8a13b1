#pragma once
// The weapon strike: the basic attack of the player, the partners and most monsters, and the base
// of the characters' own strikes. One use performs `hits` hits; each hit swings `strikes` times at
// every target in front of the user, rolling hit and damage per target. Prepare decides the whole
// outcome and lays it out on a timeline; Execute builds the presentation with every result applied
// by a deferred call at its time (shown), or applies everything at once with log lines (hidden). The
// player's weapon seals add reach, fan width, extra strikes, healing, wall breaking and
// after-effects.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "actor/battle/AttackMethod.h"
#include "talos/Primitive/Point.h"

// The impact shown on a landed hit.
struct StrikeEffect {
    int effect = 0;  // eEffectType
    int sound = 0;
    std::array<std::uint8_t, 3> flags{0xff, 0xff, 0xff};
    float offsetX = 50;
    float offsetY = 15;
    float scale = 1;
};

// One collected target and what the strike did to it.
struct StrikeTarget {
    IGameObj* target = nullptr;
    float firstLanded = -1;
    int damage = 0;
    int landedHits = 0;
    bool visible = false;
    std::vector<DamageResult> results;  // one per hit × strike, in order
};

// One hit of the timeline.
struct StrikeHit {
    bool anyLanded = false;
    float start = 0;
    float end = 0;
};

class CStrikeAttack : public CAttackMethod {
public:
    // The defaults every Setup returns to.
    static constexpr int kSwingClip = 8;
    static constexpr int kSwingSound = 8;
    static const StrikeEffect kNormalImpact;
    static const StrikeEffect kCriticalImpact;
    // The swing before the first contact, and the gap between two landed strikes.
    static constexpr float kSwingLead = 0.25f;
    static constexpr float kStrikeGap = 0.08f;

    int GetKind() const override { return 0; }
    // Stores the three, returns the swing and impacts to their defaults and applies the user's
    // weapon look and strike-count seals.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    // Collects the targets and rolls every hit; always true.
    bool Prepare() override;
    void Execute() override;

    virtual void ExecuteShown();
    virtual void ExecuteHidden();
    // Fills the affected list with the objects in front of the user; answers their number.
    virtual int CollectTargets(CActor* user, IGameObj* target);
    virtual void LogHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly);
    // The user's own effects of a landed hit (the player's weapon healing).
    virtual void OnHit(IGameObj* target, const DamageResult& result);
    virtual void PushImpactEffect(IGameObj* target, bool critical, float at, int mode);
    virtual void PushHitMessage(CActor* user, IGameObj* target, const DamageResult& result, bool backlogOnly,
                                float at);
    virtual void PushAftermathCall(float at);
    virtual void PushFacedCellCall(float at);
    // The deferred application of one result on an actor target, at the time its hit is shown.
    virtual void PushResultCall(IGameObj* target, const DamageResult& result, float at);

    // One empty record per collected object.
    void ResetHits(int count);
    // Landed hits over every target.
    int SumHits() const;
    // The player's weapon on the cell it faces: walls broken, items and features destroyed, hidden traps
    // found.
    void ApplyToFacedCell();
    // Deaths, fatal blows, seal after-effects, drops and knock-back once the strike is over.
    void ApplyAftermath();
    // The deferred application of one result.
    void ApplyHit(IGameObj* target, DamageResult result);
    void ApplyWeaponHealing(const DamageResult& result);

    const std::vector<StrikeTarget>& GetTargets() const { return targets_; }
    const std::vector<StrikeHit>& GetTimeline() const { return timeline_; }
    int GetTotalDamage() const { return totalDamage_; }
    int GetAverageDamage() const { return averageDamage_; }

    int hits = 1;
    int strikes = 1;
    int swingClip = kSwingClip;
    int swingSound = kSwingSound;
    bool noRush = false;
    StrikeEffect normalImpact = kNormalImpact;
    StrikeEffect criticalImpact = kCriticalImpact;

protected:
    // The records a subclass's own Prepare fills, and the totals it sets from them.
    std::vector<StrikeTarget>& MutableTargets() { return targets_; }
    std::vector<StrikeHit>& MutableTimeline() { return timeline_; }
    void SetTotals(int targetCount, int totalDamage);
    // The play length of the normal or the critical impact's effect.
    float ImpactDuration(bool critical) const;
    // One roll on an actor target; `hitFirst` rolls the hit before the damage, which only a landed
    // hit then computes.
    DamageResult RollOnActor(CActor& target, bool finalStrike, float time, bool hitFirst);
    // One target's presentation, every time `delay` later; a target missed every time turns to the
    // user when `faceWhenMissed`.
    void PresentTarget(const StrikeTarget& record, bool multi, float delay, bool faceWhenMissed);
    // Whether the hit lines go to the backlog only: several targets, hits or landed strikes.
    virtual bool IsMulti() const;
    void PushTotalMessages(float at);
    void PushAverageMessage(float at);
    // The hidden execution after the faced cell: every result applied and logged, the aftermath.
    void ApplyAllAtOnce();

private:
    void ApplyWeaponLook(const CActor& player);
    int StrikesThisUse() const;
    DamageResult RollOn(StrikeTarget& record, bool finalStrike, float time);
    DamageResult RollOnFeature(IGameObj& feature, float time);
    // The total-damage lines (several hits on one actor) and the average line (several targets).
    std::vector<std::string> TotalLines() const;
    std::string AverageLine() const;
    void LogTotalMessages();
    void LogAverageMessage();
    void AfterStrike(CActor& target, const StrikeTarget& record, bool knockBack, int dropChance,
                     std::vector<CActor*>& knocked);
    void ApplyWeakening(CActor& target);
    void ApplySealCondition(CActor& target, int condition, int seal);
    bool DigFacedCell(TaPoint cell, bool destruction);
    // The player's TakeInFire seal swallows the fire around it (and a fire eater's power); the count.
    int TakeInFire(CActor* struck);

    int targetCount_ = 0;
    int totalDamage_ = 0;
    int averageDamage_ = 0;
    std::vector<StrikeTarget> targets_;
    std::vector<StrikeHit> timeline_;
};

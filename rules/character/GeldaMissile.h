#pragma once
// Gelda's missiles: one launched upward falls onto the target along her line, or (the diamond)
// one rising missile falls on everyone within three steps of her.

#include "rules/attacks/SkillAttack.h"

class GeldaMissile : public CSkillAttack {
public:
    static constexpr int kKind = 79;
    static constexpr int kVoiceLine = 2886;

    // Reach max(rank index, 1); rated by the rank index (0, 50, 30, 15 for Rank01 … Rank04).
    explicit GeldaMissile(int rankIndex);
    int GetKind() const override { return kKind; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }

protected:
    GeldaMissile();
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    // The missile rising from the user's cell, seen only there.
    void PushLaunch(float start);
    // The missile falling on the target and its blast; the time the hit lands.
    float PushImpact(IGameObj& target, float start);
    void PushHit(IGameObj& target, float at, bool several, long long& total, int& hurt);
};

class GeldaMissileDiamond final : public GeldaMissile {
public:
    static constexpr int kReach = 3;

    GeldaMissileDiamond();
    // Every other living actor within the diamond that the user's side strikes.
    bool Prepare() override;
    // The user or a collected target is seen.
    bool IsShown() const override { return IsAreaShown(); }
};

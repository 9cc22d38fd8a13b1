#pragma once
// Pimmet's call: one to three more Pimmets come onto the floor where the player cannot see them
// arrive; on a floor already at its number of enemies nobody answers.

#include "rules/attacks/SkillAttack.h"

class Increase final : public CSkillAttack {
public:
    static constexpr int kKind = 129;
    static constexpr int kCallingClip = 25;
    static constexpr int kHoldingClip = 26;

    Increase();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    // True when the player sees the user's cell.
    bool IsShown() const override { return IsUserVisible(); }

    // Calls one to three Pimmets of the user's rank and level at free places of the floor; those that
    // would appear on screen are taken away at once. True when any stayed.
    bool CallAllies();

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override { CallAllies(); }

private:
    // Whether the floor already holds its number of enemies.
    bool IsFloorFull() const;
};

#pragma once
// The spirit's possession: the user vanishes into an adjacent actor of its own side. An enemy taken
// gains twenty levels; the player or a partner is healed in full, takes Quick, Strong, Strengthening
// and Invincible, and regains its full power. The user leaves the map without dying.

#include "rules/attacks/SkillAttack.h"

class Possession final : public CSkillAttack {
public:
    static constexpr int kKind = 30;
    static constexpr int kPossessionClip = 25;
    static constexpr int kLevelGain = 20;
    static constexpr int kTopLevel = 99;

    Possession();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    void Execute() override;
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    bool AcceptsCandidate(const TargetCandidate&) const override { return true; }

    // The strengthening of the possessed: levels for an enemy, power for the player's side.
    static void ApplyPossession(CActor* target);
    // Takes the actor off the map (and first off the floor's party list): it is gone, not dead.
    static void LeaveMap(CActor* actor);

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
};

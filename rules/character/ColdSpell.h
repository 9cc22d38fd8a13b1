#pragma once
// The cold wave: every eligible actor in the user's sight becomes Slow (a strong partner's wave
// freezes them too), fires in reach go out when the party's side calls it, and puddles nobody stands
// on turn into icicles.

#include "rules/attacks/SkillAttack.h"

class ColdSpell final : public CSkillAttack {
public:
    static constexpr int kKind = 52;
    static constexpr int kHostileRate = 10;
    static constexpr int kPartyRate = 5;
    static constexpr int kCastingClip = 25;
    static constexpr int kPartySlowParameter = 4;
    static constexpr int kFreezeParameter = 2;

    // The use rate follows the user's category.
    explicit ColdSpell(int category);

    int GetKind() const override { return kKind; }
    bool Prepare() override;
    bool IsShown() const override;

    // Whether the wave of this user reaches the actor (range aside).
    static bool IsAffected(const CActor& user, const CActor& actor);
    // Puts out fires (for the party's side) and turns unoccupied puddles into icicles within reach.
    void ChillTerrain();

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    bool PartySideUser() const;
    bool Freezes() const;
    int SlowParameter() const;
    void PushStorm(float at);
};

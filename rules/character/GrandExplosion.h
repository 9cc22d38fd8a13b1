#pragma once
// The great explosion at the end of the chant: every actor in a wide diamond round the magician is
// struck by a share of its maximum hit points and more, and the floor around her catches fire. A
// higher fusion level widens the diamond, strengthens the blow and spreads the fires.

#include <cstdint>

#include "rules/attacks/SkillAttack.h"

class GrandExplosion final : public CSkillAttack {
public:
    static constexpr int kKind = 94;
    static constexpr int kMaxPercent = 60;

    GrandExplosion();

    int GetKind() const override { return kKind; }
    // The affected actors; false unless the user is an Ismorra.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;
    // Only the chant sets it off.
    bool CanUse(CActor*) const override { return false; }

    // The numbers at the rank index and fusion level (a level of 1 or 0 keeps the table's).
    static int Range(int rankIndex, int fusionLevel);
    static int DamagePercent(int rankIndex, int fusionLevel);
    static int DamageAddend(int rankIndex, int fusionLevel);
    static std::int64_t FireChance(int rankIndex, int fusionLevel);
    static std::int64_t FireDuration(int rankIndex, int fusionLevel);

    // Breaks the walls within range and sets the floor on fire by chance; a fire already there
    // burns longer.
    void SetFires();

private:
    // Overloads of the base's forms, which stay in view beside them.
    using CSkillAttack::ExecuteHidden;
    using CSkillAttack::ExecuteShown;
    void ExecuteShown(CActor& user);
    void ExecuteHidden(CActor& user);
    void ClearFusionOrReportDeath(CActor& user, bool shown);
    int StrikePower(const CActor& target) const;
    bool FireCell(CActor& user, TaPoint at, int duration, std::int64_t chance);

    int range_ = 0;
    int fusionLevel_ = 0;
    int rankIndex_ = 0;
};

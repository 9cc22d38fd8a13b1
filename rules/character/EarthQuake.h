#pragma once
// Odalys's earthquake: she drives her sword into the ground and every actor in reach (her own side too,
// but a partner's quake spares the player's side; floating actors never) is shaken. The reach and the
// power follow her category and rank; a non-player's quake loses power with the distance.

#include "rules/attacks/SkillAttack.h"

class EarthQuake final : public CSkillAttack {
public:
    static constexpr int kKind = 116;

    // The row of the user's category and rank: use rate, reach, damage kind and power.
    explicit EarthQuake(const CActor& user);

    int GetKind() const override { return kKind; }
    // The player's reach grows with the level-3 barrage stock and the CannonShot seals; then every
    // actor in reach is collected. Always true.
    bool Prepare() override;
    // The user's cell or a collected actor's cell is seen.
    bool IsShown() const override { return IsAreaShown(); }
    // The strike power a non-player's quake has at the target's distance.
    void SetPowerByDistance(const IGameObj& target);

private:
    void ExecuteShown() override;
    void ExecuteHidden() override;
    void WidenPlayerReach(const CActor& user);
    // The opening up to the quake itself; the time it strikes.
    float PushOpening(CActor& user);
    void PushTargetShown(CActor& user, IGameObj& target, float at, int loss);
};

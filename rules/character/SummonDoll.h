#pragma once
// The puppeteer's skill: a new doll of the user's side on a free cell beside the user, with the
// doll limit of the player's side and of bosses (max(1, rank) dolls of the user's category).

#include "rules/attacks/SkillAttack.h"
#include "talos/Primitive/Point.h"

class SummonDoll final : public CSkillAttack {
public:
    static constexpr int kKind = 6;
    // The neighbour cells the doll may appear on, in the order they are offered.
    static constexpr TaPoint kNeighbours[8] = {{0, -1}, {0, 1},  {-1, 0}, {1, 0},
                                               {1, -1}, {-1, 1}, {1, 1},  {-1, -1}};

    int GetKind() const override { return kKind; }
    // Nothing to roll: the doll's cell is chosen when the skill runs.
    bool Prepare() override { return true; }
    void Execute() override;
    // The user's cell or one of its neighbours is in the player's sight.
    bool IsShown() const override;
    // Within the doll limit, with a free floor cell beside the user.
    bool CanUse(CActor* user) const override;

private:
    bool WithinDollLimit(const CActor& user) const;
    bool HasFreeNeighbour(const CActor& user) const;
    // The doll made on the first free cell of the shuffled neighbours; null when none takes it.
    CActor* CreateDoll(CActor& user) const;
};

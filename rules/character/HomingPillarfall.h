#pragma once
// Pillars dropped from above onto the user's opponents in sight: a non-player drops rank + 1, the
// player 3 to 7 from its third barrage stock plus one per CannonShot seal. Each pass over the
// opponents drops one on each in a new random order until the pillars run out; a lone opponent takes
// them all and hears its total rather than an average.

#include <vector>

#include "rules/character/PillarLines.h"

class HomingPillarfall final : public CPillarLine {
public:
    static constexpr int kKind = 159;

    explicit HomingPillarfall(CActor* user);
    // The number of pillars the user drops.
    int PillarCount() const;

    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    // The actor each pillar falls on, in order.
    const std::vector<CActor*>& GetPillars() const { return pillars_; }

private:
    std::vector<CActor*> Candidates() const;
    // When the pillars begin to fall: after the cast and the launch.
    float FallStart() const;
    void PushLaunch();
    void PushFall(const CActor& target, float at);
    void PushSummary(long long damage, float at);

    std::vector<CActor*> pillars_;
    bool lone_ = false;
};

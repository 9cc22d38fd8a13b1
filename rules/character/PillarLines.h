#pragma once
// The pillars fired along lines. They trace, reach and roll as the player's straight barrage does
// (ten cells, walls stopping them; the CannonShot seals lengthen the line to 11 + their count and let
// it pass walls) and show a pillar flying down the seen stretch of each line. The great pillar fires
// one line, the spread three (its first use reaches only 5 cells, as its range is only lengthened
// when it fires), the penetrating pillar one line to the map's edge through walls and every actor.

#include <array>
#include <cstddef>

#include "rules/attacks/barrage/BarrageAttack.h"

// A barrage of pillars: rated 10 for every user, its lines drawn as flying pillars.
class CPillarLine : public CBarrageAttack {
public:
    static constexpr int kFireSound = 8;
    static constexpr int kPillarEffect = 209;
    static constexpr int kShockwaveEffect = 386;

    CPillarLine(CActor* user, int kind, int baseRange, float basePower);

protected:
    // The fired line and pose, a pillar flying down each seen line, then the hits and the average.
    void FireLines(const std::array<const CCell*, 3>& ends, const std::array<int, 3>& directions,
                   std::size_t count);
    // Whether the player sees the user or an actor the pillars strike.
    bool UserOrAffectedSeen() const;
    // A pillar (and, when asked, its shockwave) flying down the seen stretch of the line.
    void PushPillar(const CCell* end, int direction, float scale, bool shockwave);
};

class GreatPillar final : public CPillarLine {
public:
    static constexpr int kKind = 157;

    explicit GreatPillar(CActor* user);
    void Execute() override;
};

class SpreadPillarfall final : public CPillarLine {
public:
    static constexpr int kKind = 158;
    static constexpr int kFirstRange = 5;

    explicit SpreadPillarfall(CActor* user);
    // Facing − 1, facing, facing + 1.
    static std::array<int, 3> Directions(int facing);

    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

private:
    std::array<const CCell*, 3> ends_{};
};

class PenetratePillarfall final : public CPillarLine {
public:
    static constexpr int kKind = 160;
    static constexpr int kRange = 127;

    explicit PenetratePillarfall(CActor* user);
    // The hits each struck actor takes in the player's finishing mode, from its fourth barrage stock.
    static int FinishingHits(int stock);

    // Every living actor on the line to the map's edge, nearest first, allies too. In finishing mode
    // (the player on the route's last floor, a fixed map) every hit is critical and the player's
    // stock multiplies the hits.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    bool IsFinishing() const { return finishing_; }

private:
    bool InFinishingMode() const;
    void PushTotals(float at);

    bool finishing_ = false;
    int hitsEach_ = 1;
};

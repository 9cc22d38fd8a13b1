#pragma once
// The piercing arrow: it passes through walls, terrain and actors to the edge of the map and hits
// every living actor on its line, of any side, with one average line for several.

#include <vector>

#include "rules/attacks/ArrowAttack.h"

class PenetrationArrow final : public ArrowAttack {
public:
    static constexpr int kRange = 127;
    static constexpr int kReach = 10;

    explicit PenetrationArrow(int userRank);

    void Execute() override;
    // Some cell of the line toward the target, from the user's own to the edge, is seen.
    bool IsShown() const override;

    // The living actors on the line in the facing, nearest first, and the seen stretch of it.
    struct Line {
        std::vector<CActor*> actors;
        Flight flight;
    };
    Line TraceLine(int facing) const;
};

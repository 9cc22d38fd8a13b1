#pragma once
// Drayce's dive: she bursts into a streak of heat and flies down a line, through every actor on it,
// to the line's far end (or, when that cell is taken, the free cell nearest it, by a warp).

#include <optional>
#include <vector>

#include "actor/battle/AttackMethod.h"

class CoreDive final : public CAttackMethod {
public:
    static constexpr int kKind = 127;
    static constexpr int kDiveClip = 25;
    static constexpr int kStreakClip = 26;
    // The flight never takes longer than this.
    static constexpr float kLongestFlight = 0.7f;

    // Where the dive ends: the end cell, or the free cell she warps to when the end cell is taken.
    struct Landing {
        TaPoint end{0, 0};
        std::optional<TaPoint> substitute;
    };

    CoreDive();

    int GetKind() const override { return kKind; }
    // Walks the line toward the target; false when its first cell cannot be entered or no place to
    // land is found.
    bool Prepare() override;
    void Execute() override;
    // True when the player sees the user's cell or any cell of the line.
    bool IsShown() const override;

    // The actors on the line, in the order the dive meets them.
    const std::vector<CActor*>& GetLine() const { return struck_; }
    const Landing& GetLanding() const { return landing_; }
    // Seconds of flight per drawn unit for the distance (1/3000, slower never than the longest flight).
    static float FlightRate(float distance);

    // Puts the user on the end cell, or warps her to the substitute.
    void Land(Landing landing);

private:
    void ExecuteShown(CActor& user);
    float PresentStreak(CActor& user, float rate);

    int direction_ = 0;
    std::vector<TaPoint> cells_;
    std::vector<CActor*> struck_;
    Landing landing_;
};

#pragma once
// Gelda's water guns: water shot along her line (ten cells), or along all eight lines (two cells),
// leaving a puddle on every cell the water passes. The leader's CannonShot seals lengthen the
// lines (11 + n, 3 + n) and let the water pass walls. Water-dwellers and the fire maiden take half
// the power; the water silences the one of type 43, hit or not.

#include <vector>

#include "talos/Primitive/Point.h"

#include "rules/attacks/barrage/BarrageAttack.h"

class CCell;

class WaterGun : public CBarrageAttack {
public:
    static constexpr int kKind = 75;

    explicit WaterGun(CActor* user) : WaterGun(user, kKind, 10, 0.75f, 10) {}
    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override;

    // One line of water: its direction, the last cell reached, the first actor met.
    struct Line {
        int direction = 0;
        const CCell* end = nullptr;
        CActor* target = nullptr;
    };
    const std::vector<Line>& GetLines() const { return lines_; }
    // Whether the leader's CannonShot seals let the water pass walls.
    bool PassesWalls() const { return passesWalls_; }

protected:
    WaterGun(CActor* user, int kind, int baseRange, float basePower, int rate);
    // The facing toward the target, the reach and the lines in the directions.
    void Aim(const std::vector<int>& directions);
    // The fired line and pose (when the user is seen); the time the water leaves.
    float PushFiring(const char* line);
    // The cells after the user's up to the line's end.
    std::vector<TaPoint> CellsOf(const Line& line) const;
    // Hidden: a puddle on every cell of the line at once.
    void LayWaterAtOnce(const Line& line) const;
    // The water walking down the line from the time: puddles and splashes; the last cell's time.
    float PushWater(const Line& line, float start);
    // The power against the target: halved against water-dwellers and the fire maiden.
    void SetPowerFor(const CActor& target);
    // The hit and its picture; the hit points lost, or −1 for a miss.
    int PushHit(CActor& target, float at, float turnAt, bool several);
    int ApplyHidden(CActor& target, bool several);

    std::vector<Line> lines_;
    float basePower_;
    bool passesWalls_ = false;

private:
    int baseReach_;
};

class SpreadWaterGun final : public WaterGun {
public:
    static constexpr int kKind = 76;

    explicit SpreadWaterGun(CActor* user) : WaterGun(user, kKind, 2, 1.0f, 5) {}
    bool Prepare() override;
    void Execute() override;
};

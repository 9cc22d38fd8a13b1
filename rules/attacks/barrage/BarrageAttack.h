#pragma once
// The bullet curtains: the player's barrage button (one method per barrage level) and one
// character's skill. Every hit is decided in Prepare by shot traces and the skill formula; Execute
// shows the shots as bullet sprites whose flight grows with the distance on screen, and applies the
// hits when the picture reaches them. The straight shot (kind 1) is the base of the others: the
// spread (2) fires five lines, the burst (3) bursts onto the neighbours of each struck actor, the
// transmit (4) hops from actor to actor.

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "actor/battle/AttackMethod.h"

class CCell;

class CBarrageAttack : public CAttackMethod {
public:
    // Seconds of flight per pixel, and the moment the bullets leave.
    static constexpr float kFlightPerPixel = 0.000625f;
    static constexpr float kLaunchTime = 0.26f;

    explicit CBarrageAttack(CActor* user) : CBarrageAttack(user, 1, 10, 0.75f) {}

    int GetKind() const override { return kind_; }
    bool Prepare() override;
    void Execute() override;
    // Whether a cell of the main line, from the user to its end, is seen.
    bool IsShown() const override;
    // A partner does not shoot when the first actor on the line is not an enemy.
    bool CanTarget(CActor* user, IGameObj* target) const override;

    // One shot along the direction; the actor it strikes is hit at its flight time. The end cell.
    const CCell* TraceShot(int direction);
    // One shot hit at the time; a forced one always lands.
    void ApplyShotHit(CActor* target, float time, bool forceHit);

    const std::vector<DamageResult>& GetResults() const { return results_; }
    int GetLandedCount() const { return landed_; }

protected:
    CBarrageAttack(CActor* user, int kind, int baseRange, float basePower);

    // The range again with the CannonShot seals' bonus (which also lets the shot pass walls); the
    // results are cleared.
    void ResetShot();
    // The fired line, the pose and voice, and the sound at the launch; a voice line id of the bank
    // (0 or more) is said instead of the system voice.
    void PushShotPose(int sound, int voiceLine = -1);
    void PushShotEffects(const CCell* end, int effect, int direction);
    // The drawn stretch of a line in the direction up to its end cell: from half a cell past the first
    // seen cell to the last seen one (short of the end cell's middle); none when no cell is seen.
    struct Flight {
        std::array<float, 2> from;
        std::array<float, 2> to;
    };
    std::optional<Flight> VisibleFlight(const CCell* end, int direction) const;
    void PushShotSprite(const std::array<float, 2>& from, const std::array<float, 2>& to, float start,
                        float end, float angle, int alpha, int effect);
    // A result's picture, or its application at once when hidden; whether an impact was shown.
    bool PresentShotResult(const DamageResult& result, bool multi, float scale);
    // Presents the results; the latest shown impact (at least the launch) and the damage summed.
    void PresentResults(const std::vector<DamageResult>& results, bool multi, float scale, float& latest,
                        long long& damage);
    // The average line when more than one hit landed.
    void PushAverage(long long damage, int hits, float at);
    // Whether the other actor stands against the user for a burst or a hop.
    bool Opposes(const CActor& other) const;
    // The hit points the results of this use already take from the target.
    int LostSoFar(const CActor& target) const;
    // Whether the line from the user in the direction up to the end cell has a seen cell.
    bool LineSeen(int direction, const CCell* end) const;
    // A shot along each direction in order; their end cells.
    template <std::size_t N>
    std::array<const CCell*, N> TraceShots(const std::array<int, N>& directions) {
        std::array<const CCell*, N> ends{};
        for (std::size_t n = 0; n < N; ++n) {
            ends[n] = TraceShot(directions[n]);
        }
        return ends;
    }
    // Whether any of the lines has a seen cell.
    template <std::size_t N>
    bool AnyLineSeen(const std::array<int, N>& directions, const std::array<const CCell*, N>& ends) const {
        for (std::size_t n = 0; n < N; ++n) {
            if (LineSeen(directions[n], ends[n])) {
                return true;
            }
        }
        return false;
    }

    std::vector<DamageResult> results_;
    int landed_ = 0;
    const CCell* end_ = nullptr;

private:
    int kind_;
    int baseRange_;
};

// Five shots at once: ahead, both sides and both back diagonals.
class CSpreadBarrageAttack final : public CBarrageAttack {
public:
    explicit CSpreadBarrageAttack(CActor* user) : CBarrageAttack(user, 2, 5, 1.0f) {}
    // The directions of the five shots for a facing.
    static std::array<int, 5> Directions(int facing);

    bool Prepare() override;
    void Execute() override;
    bool IsShown() const override;

private:
    std::array<const CCell*, 5> ends_{};
};

// A shot whose landed hits burst onto the opposing actors around each struck one.
class CBurstBarrageAttack final : public CBarrageAttack {
public:
    explicit CBurstBarrageAttack(CActor* user) : CBarrageAttack(user, 3, 10, 0.6f) {}

    bool Prepare() override;
    void Execute() override;

    const std::vector<DamageResult>& GetBursts() const { return bursts_; }

private:
    void Burst(CActor& victim, float time);

    std::vector<DamageResult> bursts_;
};

// A short shot whose hits hop on to the opposing actors next to each struck one, weaker each hop.
class CTransmitBarrageAttack final : public CBarrageAttack {
public:
    explicit CTransmitBarrageAttack(CActor* user) : CBarrageAttack(user, 4, 2, 0.75f) {}
    // The power of a hop of the generation (1 the first).
    static float HopPower(int generation);

    bool Prepare() override;
    void Execute() override;
};

#pragma once
// The rain storm: of the 24 cells one to three steps around the user, 20 chosen at random are
// rained on, and every actor of the other side standing on one takes the skill damage + 10..20 as a
// fixed hit; the actors on the other four cells are spared.

#include <array>

#include "actor/battle/AttackMethod.h"
#include "talos/Primitive/Point.h"

class StormUnbowed final : public CAttackMethod {
public:
    static constexpr int kKind = 113;
    static constexpr int kCastingClip = 25;
    static constexpr int kPlayerCastingClip = 45;
    static constexpr std::size_t kAreaCells = 24;
    static constexpr std::size_t kRainedCells = 20;

    // The area's offsets from the user, row by row from the north.
    static const std::array<TaPoint, kAreaCells>& AreaOffsets();

    StormUnbowed();

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    // The user's cell is seen, or an area cell is.
    bool IsShown() const override;
    void Execute() override;

    // The strike power of the rain on one target: its skill damage + 10..20.
    int RainPower(IGameObj* target) const;

private:
    struct RainCell {
        TaPoint cell;
        CActor* actor = nullptr;
    };
    // The area's cells shuffled, each with the actor of the other side standing there.
    std::array<RainCell, kAreaCells> ShuffledArea() const;
    // At least two of the rained cells hold an actor.
    static bool HitsSeveral(const std::array<RainCell, kAreaCells>& area);
    void AppendPresentation(CActor& user, const std::array<RainCell, kAreaCells>& area);
};

#pragma once
// The yellow aura's skill: the strongwoman vanishes, appears beside a foe in sight, strikes it and,
// when she set out from a room, vanishes again to a free cell of that room.

#include <optional>

#include "rules/attacks/SkillAttack.h"
#include "talos/Primitive/Point.h"

class YellowAuraTeleport final : public CSkillAttack {
public:
    static constexpr int kKind = 11;

    YellowAuraTeleport();
    int GetKind() const override { return kKind; }
    // Only in the yellow aura and from a room cell.
    bool CanUse(CActor* user) const override { return AcceptsUser(user); }
    bool AcceptsUser(const CActor* user) const;
    // The destination beside the target, the strike rolled and, when it landed from a room, the
    // cell to come back to. False without a target, an accepted user or a free cell beside the target.
    bool Prepare() override;

    TaPoint GetDestination() const { return destination_; }
    // None when the strike missed or she did not set out from a room: she then stays beside the target.
    std::optional<TaPoint> GetReturnCell() const { return returnCell_; }

protected:
    void ExecuteShown() override;
    void ExecuteHidden() override;

private:
    bool StrikesFromDestination() const;
    // The vanishing flash on the cell; the time it takes.
    float PushWarpFlash(TaPoint cell, float at);
    void MoveUserTo(TaPoint cell);
    // The flashes at both ends when seen, then the move, from `at` on; the time after them.
    float PushWarp(TaPoint from, TaPoint to, float at);
    std::string DamageLine() const;
    bool IsLethal() const;

    TaPoint destination_{0, 0};
    std::optional<TaPoint> returnCell_;
    DamageResult hit_;
};

#pragma once
// Thorvild's hand and her jump: the detached hand strikes an actor a few cells away, or grabs a
// distant one and pulls it to a free cell near her; the jump lands her on the free cell nearest her
// target.

#include <optional>

#include "actor/battle/AttackMethod.h"

class HandRelease final : public CAttackMethod {
public:
    static constexpr int kKind = 153;

    // Its reach by the user's rank index: max(2 r, 1) cells in every direction.
    explicit HandRelease(int rank);

    int GetKind() const override { return kKind; }
    bool Prepare() override { return true; }
    bool IsShown() const override { return IsUserOrTargetVisible(); }
    void Execute() override;
};

class HandGravitate final : public CAttackMethod {
public:
    static constexpr int kKind = 154;
    static constexpr int kPoseClip = 25;

    // Its reach by the user's rank index: max(2 r, 2) cells in every direction.
    explicit HandGravitate(int rank);

    int GetKind() const override { return kKind; }
    // Only a target farther than r cells, unless the user is of Rank06.
    bool CanTarget(CActor* user, IGameObj* target) const override;
    // The destination: a free cell of the outermost ring around the user (r cells at most) that
    // holds one; none when the pull is resisted (Heavy or WeightUp up to Rank04) or no cell is free.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    // The pulled actor put on the cell, as a teleport does.
    void MoveTarget(CActor* actor, TaPoint cell) { TeleportActor(actor, cell); }
    std::optional<TaPoint> GetDestination() const { return destination_; }

private:
    bool ResistsPull(const CActor& target) const;
    int UserRank() const;

    std::optional<TaPoint> destination_;
};

class Teleport final : public CAttackMethod {
public:
    static constexpr int kKind = 155;

    // Its reach by the user's rank index: 2, 2, 3, 4, 5, 5 cells.
    explicit Teleport(int rank);

    int GetKind() const override { return kKind; }
    // The destination: a free cell within reach as near the target as the reach allows.
    bool Prepare() override;
    bool IsShown() const override;
    void Execute() override;

    std::optional<TaPoint> GetDestination() const { return destination_; }

private:
    std::optional<TaPoint> destination_;
};

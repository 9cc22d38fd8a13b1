#pragma once
// Odalys's sword rush: she dashes down a line to the first actor on it and cuts it. The player's rush
// searches ten cells (more with CannonShot seals) and, with nobody found, still runs a few cells.

#include "actor/battle/AttackMethod.h"
#include "map/DirectionType.h"
#include "talos/Primitive/Point.h"

class CCell;

class SwordRush final : public CAttackMethod {
public:
    static constexpr int kKind = 118;

    // The player's rush reaches 10 cells at power 1.25, anyone else's 5 at 1.5.
    explicit SwordRush(bool player);

    int GetKind() const override { return kKind; }
    // The first actor down the line becomes the target and the cell before it the destination; false
    // without a cell of the user's or, for a non-player, when the line leaves the map first.
    bool Prepare() override;
    // The user's cell or a cell of the line up to the first actor is seen.
    bool IsShown() const override;
    void Execute() override;
    // For anyone but the player, an open line to a living actor (for a partner, a hostile one).
    bool CanTarget(CActor* user, IGameObj* target) const override;
    // The deferred arrival on the cell, as a teleport places an actor.
    void MoveUser(CActor* user, TaPoint cell);

    TaPoint GetDestination() const { return destination_; }
    IGameObj* GetRushed() const { return rushed_; }

private:
    eDirectionType::Value Heading() const;
    bool PrepareLine(const CCell& start);
    bool PreparePlayerRush(const CCell& start);
    void ExecuteShown(CActor& user);
    void ExecuteHidden(CActor& user);

    TaPoint destination_{};
    IGameObj* rushed_ = nullptr;
};

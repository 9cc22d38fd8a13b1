#pragma once
// The two shots a leading Odalys fires: the keystone, thrown down her facing to the first actor (ten
// cells, walls stopping it; CannonShot seals lengthen it and let it through walls), and the sky beam,
// which strikes every living actor on her facing to the map's edge, behind walls too.

#include <vector>

#include "actor/battle/AttackMethod.h"
#include "talos/Primitive/Point.h"

class KeyStone final : public CAttackMethod {
public:
    static constexpr int kKind = 119;

    KeyStone();
    int GetKind() const override { return kKind; }
    // The user turns to a chosen target; the stone's line is traced. Always true.
    bool Prepare() override;
    // The user's cell or a cell of the stone's line is seen.
    bool IsShown() const override;
    void Execute() override;

    TaPoint GetEndCell() const { return end_; }
    IGameObj* GetStruck() const { return struck_; }

private:
    void ExecuteShown(CActor& user);
    // The stone flying down the seen stretch of its line; the time it arrives.
    float PushFlight(CActor& user, float at);
    std::vector<TaPoint> LineCells() const;

    TaPoint end_{};
    IGameObj* struck_ = nullptr;
};

class HeavenlyBeam final : public CAttackMethod {
public:
    static constexpr int kKind = 120;

    HeavenlyBeam();
    int GetKind() const override { return kKind; }
    // The user turns to a chosen target. Always true.
    bool Prepare() override;
    // A cell from the user's own along the facing to the map's edge is seen.
    bool IsShown() const override;
    void Execute() override;

private:
    void ExecuteShown(CActor& user, bool several);
    void ExecuteHidden(CActor& user, bool several);
};

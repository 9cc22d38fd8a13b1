#pragma once
// The ice boss's thrown block of ice: one target within a diamond of five cells is struck, slowed and,
// when it is the player, loses up to two carried items to the frost. Floating targets take double
// damage and fall out of the air when they survive.

#include <cstdint>

#include "actor/battle/AttackMethod.h"

class IceMass final : public CAttackMethod {
public:
    static constexpr int kKind = 16;
    static constexpr int kFrozenItems = 2;

    IceMass();
    int GetKind() const override { return kKind; }
    // The base's storage, and the hit record emptied.
    void Setup(CActor* user, IGameObj* target, CCommandController* commands) override;
    bool Prepare() override;
    void Execute() override;

    // The damage line, the frozen items, the fall from the air or the death; then the user stands.
    void ReportHit(IGameObj* target);
    // Up to two items the player carries, chosen at random, are frozen.
    void FreezeCarriedItems(IGameObj* target);

    const DamageResult& GetResult() const { return result_; }

private:
    void ExecuteShown();

    DamageResult result_;
};

// The ice boss's hit of the damage kind on the target, resolved by it: damage doubled against a floating
// actor, the attack id and the landed flag set by the caller.
AttackInfo IceHit(const CAttackMethod& method, CActor* user, IGameObj* target, int damageKind);
// Files the death of a victim of the ice boss's skill (hit kind 4) with the turn order.
void FileIceDeath(IGameObj* victim, CActor* killer, std::uint8_t visible, int attackId);

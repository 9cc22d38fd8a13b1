#pragma once
// The gap containers that act on their user or around them: Healing restores its user with every
// item put in and puts it to sleep once full, Shelter hides whoever enters it, and Explosion blows up
// where it breaks, the wider the more it holds.

#include "rules/items/sukima/SukimaImpl.h"

class HealingSukima final : public CSukimaImpl {
public:
    void OnItemInserted(ItemCommandList& commands, IItemOwner* user, IItemImpl& item, float delay) override;
};

class ShelterSukima final : public CSukimaImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    bool ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const override;
    void OnThrownHit(ItemCommandList& commands, IItemOwner* thrower, IGameObj* hit, float delay) override;
};

class ExplosionSukima final : public CSukimaImpl {
public:
    static constexpr int kAttackId = 311;

    bool ResolveThrowHit(ThrownHit& hit, IThrowFormulas& formulas) const override;
    void OnBreak(ItemCommandList& commands, IItemOwner* user, TaPoint cell, float delay) override;
    // 1, and 3 for each detonating powder inside and 1 for every other content.
    int BlastRadius() const;
};

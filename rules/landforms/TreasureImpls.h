#pragma once
// Features that keep an item: a basket opens when struck and drops it; buried treasure is dug up
// with an Uncovering seal, or rots away after 200 rounds.

#include <cstdint>

#include "landform/LandformImpl.h"
#include "rules/landforms/HeldItem.h"

class CBasketImpl final : public ILandformImpl {
public:
    explicit CBasketImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    // Picks the item from the kind's table for the floor (none when no row holds the floor).
    void Populate() override;
    void Serialize(Serializer& out) const override { held_.Serialize(out); }
    bool Deserialize(Deserializer& in) override { return held_.Deserialize(in); }
    bool OnAttacked(CCommandController& commands, IGameObj* who) override;
    bool AcceptsItems() const override { return opened_; }
    bool IsPlayerAttackTarget() const override { return true; }
    bool LetsLinesPass() const override { return false; }

    IItemImpl* GetItem() const { return held_.Get(); }

private:
    LandformHeldItem held_;
    bool opened_ = false;
};

class CDepositImpl final : public ILandformImpl {
public:
    static constexpr int kLifetime = 200;

    explicit CDepositImpl(CLandform& owner) : ILandformImpl(owner) {}

    void SetupAppearance() override;
    void Populate() override;
    void Serialize(Serializer& out) const override;
    bool Deserialize(Deserializer& in) override;
    bool OnTurnPassed(CCommandController& commands, IGameObj* self) override;
    bool OnSearched(CCommandController& commands, IGameObj* who) override;
    bool AcceptsItems() const override { return dug_; }
    bool CanBeSearched() const override { return !dug_; }

    IItemImpl* GetItem() const { return held_.Get(); }
    int GetAge() const { return age_; }

private:
    LandformHeldItem held_;
    std::int16_t age_ = 0;
    bool dug_ = false;
};

#pragma once
// Amulets, the third piece of equipment. Their seal capacity, prices and built-in abilities come
// straight from the kind's catalogue row. Charms (kinds 0..37) take the ordinary seals that carry
// the AMULET orb flag; accessories (kinds 38 on) take only abilities (seals 189 on); the two
// groups never combine.

#include "item/model/ItemImpl.h"

struct AmuletDesc;

class CAmuletImpl : public IItemImpl {
public:
    static constexpr int kFirstAccessoryKind = 38;
    static constexpr int kFirstAbility = 189;

    bool CopyFrom(const IItemImpl& other) override;
    bool CombineWith(IItemImpl& other) override;
    bool CanCombine(const IItemImpl& other) const override;
    bool CanAddSeal(int seal) const override;
    void RefreshSealCapacity() override;
    int CountEffectiveSeal(int seal) const override;
    int GetInnateSealCount() const override;
    int GetInnateSealAt(int index) const override;
    bool HasEffectiveSeal(int seal) const override { return CountEffectiveSeal(seal) > 0; }
    std::string GetDisplayName() const override;
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    bool InitFromCatalogue() override;

    bool IsCharm() const { return Kind() < kFirstAccessoryKind; }

private:
    // The kind's row, read each time rather than kept, so that no reference outlives a catalogue
    // that is read again.
    const AmuletDesc* Desc() const;
    int Price(bool buy) const;
};

// The talisman that wards off curses: it never becomes cursed by a curse roll or effect.
class ApotropaicTalisman : public CAmuletImpl {
public:
    bool CanBeCursed() const override { return false; }
};

#pragma once
// Weapons and shields: equipment that grows. Each passes through the rank stages of its kind,
// gains levels up to 100, carries a correction (+N) and derives its base attack or defence, seal
// capacity and level seals from stage and level. The two are twins: a shield does what a weapon
// does with the shield catalogue, the SHIELD seal flag and the defence boosters.

#include "item/model/ItemCatalogue.h"
#include "item/model/ItemImpl.h"

class IItemOwner;

class CEquipmentImpl : public IItemImpl {
public:
    static constexpr int kMaxLevel = 100;

    void WriteExtra(std::span<std::uint8_t> destination) const override;
    bool ReadExtra(std::span<const std::uint8_t> source) override;
    std::size_t GetExtraSize() const override { return 8 + 2 * extraInnateSeals_.size(); }
    bool Validate() override;
    bool CopyFrom(const IItemImpl& other) override;
    bool Equals(const IItemImpl& other) const override;
    bool CombineWith(IItemImpl& other) override;
    bool CanCombine(const IItemImpl& other) const override;
    bool CanAddSeal(int seal) const override;
    void RefreshSealCapacity() override;
    int CountEffectiveSeal(int seal) const override;
    int GetInnateSealCount() const override { return static_cast<int>(levelSeals_.size()); }
    int GetInnateSealAt(int index) const override;
    bool HasEffectiveSeal(int seal) const override { return CountEffectiveSeal(seal) > 0; }
    void RefreshDisplayName() override;
    std::string GetDisplayName() const override { return cachedName_; }
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    void MarkUnidentified() override;
    void MarkUnappraised() override;
    void ClearUnappraised() override;
    bool InitFromCatalogue() override;

    void RankUp();
    void AddLevel(int levels);
    bool IsAtLastRank() const;
    int GetMaxCorrection() const;
    int GetMinCorrection() const { return -GetMaxCorrection(); }
    // Clamps the value to the limits; false when that leaves the correction as it was.
    bool SetCorrection(int value);
    // The base attack (or defence) from stage and level.
    void RefreshBase();
    void RefreshLevelSeals();
    // Records the rank and level in the progress record's table of the kind.
    void RecordInLevelTable() const;

    int Rank() const { return rank_; }
    int Level() const { return level_; }
    int Correction() const { return correction_; }
    int Base() const { return static_cast<std::int8_t>(base_); }
    const std::vector<std::int16_t>& LevelSeals() const { return levelSeals_; }

protected:
    const WeaponDesc* Desc() const;
    const WeaponRankDesc* Stage() const;
    // The orb flag the category's seals need (WEAPON or SHIELD).
    std::uint32_t SealFlag() const;

private:
    int Price(bool buy) const;

    std::uint8_t rank_ = 0;
    std::uint8_t level_ = 0;
    std::int8_t correction_ = 0;
    std::uint8_t base_ = 0;
    std::string cachedName_;
    std::vector<std::int16_t> levelSeals_;
    std::vector<std::int16_t> extraInnateSeals_;
};

class CWeaponImpl : public CEquipmentImpl {
public:
    void RefreshAttack() { RefreshBase(); }
};

class CShieldImpl : public CEquipmentImpl {
public:
    void RefreshDefense() { RefreshBase(); }
};

// The attack of the actor's equipped weapon (the defence of its shield) with the boosters its
// equipment carries; 0 while its seals are suppressed.
float CalcWeaponAttack(const IItemOwner& actor, const CEquipmentImpl& weapon);
float CalcShieldDefense(const IItemOwner& actor, const CEquipmentImpl& shield);

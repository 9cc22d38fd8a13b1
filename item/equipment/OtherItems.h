#pragma once
// The small kinds of the category Other: junk and the bamboo shoots, money, the money a character
// gives, the surprise ball and the item a disguised enemy hides in.

#include "item/model/ItemImpl.h"

// Junk and ChildOfBambooShoot; the base of the other kinds of the category, with their texts and
// prices.
class COtherImpl : public IItemImpl {
public:
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
};

class BambooShoot : public COtherImpl {
public:
    bool CanBake() const override { return true; }
};

class Money : public COtherImpl {
public:
    static constexpr std::int64_t kMaxAmount = 999999999;

    void WriteExtra(std::span<std::uint8_t> destination) const override;
    bool ReadExtra(std::span<const std::uint8_t> source) override;
    std::size_t GetExtraSize() const override { return 4; }
    bool Validate() override;
    bool CopyFrom(const IItemImpl& other) override;
    bool Equals(const IItemImpl& other) const override;
    bool CombineWith(IItemImpl& other) override;
    bool CanCombine(const IItemImpl& other) const override;
    void RefreshDisplayName() override;
    std::string GetDisplayName() const override { return cachedName_; }
    bool InitFromCatalogue() override;

    std::int32_t Amount() const { return amount_; }
    // Held within 0 .. 999,999,999.
    void SetAmount(std::int64_t amount);

protected:
    std::string cachedName_;

private:
    std::int32_t amount_ = 0;
};

class EndowedMoney : public Money {
public:
    bool CombineWith(IItemImpl&) override { return false; }
    bool CanCombine(const IItemImpl&) const override { return false; }
    void RefreshDisplayName() override {}
    std::string GetDisplayName() const override { return GetName(); }
    bool InitFromCatalogue() override;
};

class SurpriseBall : public COtherImpl {
public:
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;
    // Raises the weapon's or shield's level by one.
    static void RaiseLevel(IItemImpl& target);
};

class MimicItem : public COtherImpl {
public:
    MimicItem();
    bool CopyFrom(const IItemImpl& other) override;
    void RefreshDisplayName() override;
    std::string GetDisplayName() const override { return cachedName_; }
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    void SetHiddenEnemy(int type, int level) override;
    // The disguised enemy survives a change of kind.
    void ResetExtra() override {}

    // The item in the place of a disguise that hides an enemy, the disguise removed; the item
    // itself when it is a mimic already or hides no enemy, or when no mimic can be made.
    static IItemImpl* Wrap(IItemImpl* item);

private:
    // The price before the flags: the enemy's worth, or the catalogue row's.
    int Worth(bool buy) const;

    std::string cachedName_;
};

#pragma once
// Power items, which fill the barrage stocks of the actor that collects them, and stairs.

#include "item/model/ItemImpl.h"

class CPowerImpl : public IItemImpl {
public:
    void WriteExtra(std::span<std::uint8_t> destination) const override;
    bool ReadExtra(std::span<const std::uint8_t> source) override;
    std::size_t GetExtraSize() const override { return 4; }
    bool CopyFrom(const IItemImpl& other) override;
    bool Equals(const IItemImpl& other) const override;
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    void Use(ItemCommandList& commands, IItemOwner* user, IItemImpl* target, float delay) override;

    // Adds the amount to each of the actor's four barrage stocks, held within 0 and 5, 15, 25, 50.
    void ApplyTo(IItemOwner& actor) const;
    std::int32_t Amount() const { return amount_; }
    void SetAmount(std::int32_t amount) { amount_ = amount; }

private:
    std::int32_t amount_ = 0;
};

class CStairImpl : public IItemImpl {
public:
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
};

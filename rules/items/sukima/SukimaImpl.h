#pragma once
// A gap container: an item that holds up to ten other items. It keeps its contents in insertion
// order, a capacity (also the uses left for the kinds that spend a slot per use), a name the
// player may give it, and a shown name with its free slots. The kinds that react to being used,
// filled or broken derive from it and override the two hooks.

#include <cstdint>
#include <string>
#include <vector>

#include "item/model/ItemContents.h"
#include "item/model/ItemImpl.h"
#include "talos/Primitive/Point.h"

class CSukimaImpl : public IItemImpl {
public:
    static constexpr int kMaxCapacity = 10;
    // The longest player name the save record can hold.
    static constexpr std::size_t kMaxNameBytes = 255;

    // The contents belong to the item manager, which deletes them before the container (and
    // all of its items at once when it is cleared), so the destructor leaves them alone.

    void Relink(bool fromStorage) override;
    void WriteExtra(std::span<std::uint8_t> destination) const override;
    bool ReadExtra(std::span<const std::uint8_t> source) override;
    std::size_t GetExtraSize() const override;
    bool Validate() override;
    bool CopyFrom(const IItemImpl& other) override;
    bool Equals(const IItemImpl& other) const override;
    void RefreshSealCapacity() override;
    void RefreshDisplayName() override;
    void SetPlayerName(const char* text) override;
    const char* GetPlayerName() const override;
    std::string GetDisplayName() const override { return cachedName_; }
    std::string GetName() const override;
    std::string GetReading() const override;
    std::string GetDescription() const override;
    bool IsForSale() const override;
    bool CanSell() const override;
    void SetForSale() override;
    void ClearForSale() override;
    int GetBuyPrice() const override;
    int GetSellPrice() const override;
    bool InitFromCatalogue() override;
    ItemContents* Contents() override { return &contents_; }

    // Called by the insert action right after it scheduled the insertion of the item.
    virtual void OnItemInserted(ItemCommandList& /*commands*/, IItemOwner* /*user*/, IItemImpl& /*item*/,
                                float /*delay*/) {}
    // Called when the container breaks at the cell (thrown and shattered, a trap, a skill).
    virtual void OnBreak(ItemCommandList& /*commands*/, IItemOwner* /*user*/, TaPoint /*cell*/,
                         float /*delay*/) {}

    // Takes the item out of its place and puts it inside; null (nothing moves) for a null item,
    // a full container, or an item that is the container or holds it.
    IItemImpl* InsertItem(IItemImpl* item);
    bool TryInsert(IItemImpl* item) { return InsertItem(item) != nullptr; }
    // A new item of the kind made by the dungeon item manager and put inside; null (and the item
    // deleted again) when it does not fit.
    IItemImpl* AddNewItem(int category, int kind);
    IItemImpl* GetItemAt(int position) const;
    // Takes the item at the position out (no place, no owner); null outside the contents.
    IItemImpl* TakeItemAt(int position);
    // Takes the item out when it is inside; null (nothing changes) when it is not.
    IItemImpl* TakeItem(const IItemImpl* item) { return TakeItemAt(IndexOf(item)); }
    int IndexOf(const IItemImpl* item) const;
    // Puts the item at the position and returns what stood there; null, and nothing changes, for
    // a null item or a position outside the contents.
    IItemImpl* ReplaceAt(IItemImpl* item, int position);

    int Capacity() const { return contents_.Capacity(); }
    int Count() const { return static_cast<int>(contents_.Items().size()); }
    // Capacity held to 0..10 and never below the count.
    void SetCapacity(int capacity);
    bool GrowCapacity();
    // Spends one slot; false when the container is full.
    bool ShrinkCapacity();
    bool AllowsRetrieve() const;
    // What one use of an unpaid container costs.
    int GetUseFee() const;

    // With a negative category the number of contents; else those of the category and kind (any
    // kind when negative). Nested containers are not searched.
    int CountItems(int kind, int category) const;
    bool ContainsItem(int category, int kind, bool searchNested) const;
    // Appends every content of the category and kind, nested contents after their container.
    void CollectItemsOfKind(std::vector<IItemImpl*>& list, int category, int kind) const;
    bool ContainsSeal(int seal) const;
    // Deletes every content through the manager that owns the container.
    void DisposeContents();
    // The container's own buy value and the buy price of everything inside, paid or not.
    int GetTotalBuyValue() const;

private:
    bool IsStored() const;
    // The value of the container alone: capacity times the per-slot price plus the base price.
    int OwnValue(bool buy) const;

    ItemContents contents_{*this};
    std::string playerName_;
    std::string cachedName_;
    // The serial numbers read from a save, turned into items by Relink.
    std::vector<std::int32_t> savedSerials_;
};

#pragma once
// A character's page at the base, opened from the party organisation on the character under its
// cursor: the portrait, name, own tactic and abilities at level 1, and the accessory the warehouse
// keeps for the character with the skills attached to it. Deciding on the accessory or the skills
// opens the equipment list over the player's bag, where button 7 turns to the warehouse; buttons 8
// and 10 turn to the previous or next character met, button 11 shows the effective seals, cancel
// goes back to the organisation with its cursor on the character last shown.

#include <cstdint>

#include "ui/party/PartnerPageMenu.h"

class LibraryList;
class StorageItemManager;

class CStrongholdPartnerMenu final : public PartnerPageMenu {
public:
    static constexpr int kType = 22;

    CStrongholdPartnerMenu(IMenuScreen& screen, IPartyRun& party, IInventoryWorld& world, LibraryList& list,
                           StorageItemManager* storage)
        : PartnerPageMenu(screen, party, world), library_(list), storage_(storage) {}

    // The player, whose bag the gear may come from.
    void Bind(CActor* player) override { player_ = player; }
    int GetType() const override { return kType; }
    int GetNextArgument() const override { return row_; }

    int GetRow() const { return row_; }
    // The accessory the warehouse keeps for the row's character; null when none.
    IItemImpl* Kept() const;

private:
    // The row's character, or -1 without a row.
    int ShownType() const override;
    IItemImpl* Gear() const override { return Kept(); }
    // Opens on the library row.
    void ShowFirst(int argument) override { ShowRow(argument); }
    void Turn(int step) override;
    void ShowRow(int row);
    void OpenList(int mode) override;
    void ApplyListChoice(IItemImpl& chosen, PartnerEquipList::Result result) override;
    void DrawStatus(const ItemEntryCanvas& canvas) const override;
    int CancelResult() const override { return MenuResult::kBack; }
    int StatusDecideResult() const override { return MenuResult::kBack; }

    LibraryList& library_;
    StorageItemManager* storage_;
    CActor* player_ = nullptr;
    std::int16_t row_ = -1;
};

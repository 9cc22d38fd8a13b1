#pragma once
// A character's page at the base, opened from the party organisation on the character under its
// cursor: the portrait, name, own tactic and abilities at level 1, and the accessory the warehouse
// keeps for the character with the skills attached to it. Deciding on the accessory or the skills
// opens the equipment list over the player's bag, where button 7 turns to the warehouse; buttons 8
// and 10 turn to the previous or next character met, button 11 shows the effective seals, cancel
// goes back to the organisation with its cursor on the character last shown.

#include <cstdint>
#include <string>

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartnerEquipList.h"
#include "ui/party/PartyRun.h"

class LibraryList;
class StorageItemManager;

class CStrongholdPartnerMenu final : public Menu {
public:
    static constexpr int kType = 22;
    enum Window : std::uint8_t { kStatusWindow = 0, kAccessoryWindow = 1, kSkillWindow = 2 };

    CStrongholdPartnerMenu(IMenuScreen& screen, IPartyRun& party, IInventoryWorld& world, LibraryList& list,
                           StorageItemManager* storage)
        : screen_(screen), party_(party), world_(world), library_(list), storage_(storage) {}

    // The player, whose bag the gear may come from.
    void Bind(CActor* player) override { player_ = player; }
    int GetType() const override { return kType; }
    int GetNextArgument() const override { return row_; }
    void Draw() override;
    // Opens on the library row.
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetRow() const { return row_; }
    Window GetWindow() const { return window_; }
    int GetNextSealSlot() const { return nextSealSlot_; }
    const PartnerEquipList& GetEquipList() const { return list_; }
    // The accessory the warehouse keeps for the row's character; null when none.
    IItemImpl* Kept() const;

private:
    // The row's character, or -1 without a row.
    int Type() const;
    void ShowRow(int row);
    void RefreshSealSlot();
    void OpenList(int mode);
    void TakeListResult();
    void Decide();
    void MoveWindow();
    void DrawStatus(const ItemEntryCanvas& canvas) const;

    IMenuScreen& screen_;
    IPartyRun& party_;
    IInventoryWorld& world_;
    LibraryList& library_;
    StorageItemManager* storage_;
    CActor* player_ = nullptr;
    std::int16_t row_ = -1;
    Window window_ = kAccessoryWindow;
    int nextSealSlot_ = 255;
    bool effectiveView_ = false;
    bool showSeals_ = false;
    int tactic_ = -1;
    std::string name_;
    PartnerEquipList list_;
    ItemEntryTexts texts_;
};

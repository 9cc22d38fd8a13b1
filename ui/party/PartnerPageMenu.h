#pragma once
// The workings a partner's page shares wherever it opens: three windows take the cursor (status,
// accessory, skills); deciding on the accessory or the skills opens the equipment list, buttons 8
// and 10 turn to the previous or next character, button 11 shows the accessory's effective seals
// instead of its attached ones. What the page shows and where its gear comes from is the
// subclass's.

#include <cstdint>
#include <string>

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartnerEquipList.h"
#include "ui/party/PartyRun.h"

class PartnerPageMenu : public Menu {
public:
    enum Window : std::uint8_t { kStatusWindow = 0, kAccessoryWindow = 1, kSkillWindow = 2 };

    PartnerPageMenu(IMenuScreen& screen, IPartyRun& party, IInventoryWorld& world)
        : screen_(screen), party_(party), world_(world) {}

    void Draw() override;
    void Open(int argument) final;
    void Close() override;
    int Update(float dt) override;

    Window GetWindow() const { return window_; }
    int GetNextSealSlot() const { return nextSealSlot_; }
    const PartnerEquipList& GetEquipList() const { return list_; }

protected:
    // The character the page shows, or -1 without one.
    virtual int ShownType() const = 0;
    // The accessory the shown character wears or keeps; null when none.
    virtual IItemImpl* Gear() const = 0;
    // Shows the character the menu opens on.
    virtual void ShowFirst(int argument) = 0;
    // Shows the previous (-1) or next (+1) character.
    virtual void Turn(int step) = 0;
    virtual void OpenList(int mode) = 0;
    // Puts on or takes off what the equipment list chose.
    virtual void ApplyListChoice(IItemImpl& chosen, PartnerEquipList::Result result) = 0;
    virtual void DrawStatus(const ItemEntryCanvas& canvas) const = 0;
    // Drawn over the page and the list (nothing by default).
    virtual void DrawOverPage() const {}
    virtual int CancelResult() const = 0;
    // The result of deciding on the status window.
    virtual int StatusDecideResult() const = 0;

    // Forgets the drawn texts and, with a character shown, takes its window, seals, name and tactic.
    void ShowCharacter();
    void RefreshSealSlot();

    IMenuScreen& screen_;
    IPartyRun& party_;
    IInventoryWorld& world_;
    Window window_ = kAccessoryWindow;
    int nextSealSlot_ = 255;
    bool effectiveView_ = false;
    // The equipment list's seal grid shown (the ShowOrbDesc setting, written back at closing).
    bool showSeals_ = false;
    int tactic_ = -1;
    std::string name_;
    PartnerEquipList list_;
    ItemEntryTexts texts_;

private:
    void TakeListResult();
    void Decide();
    void MoveWindow();
};

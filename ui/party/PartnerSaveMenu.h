#pragma once
// The preset slots of the base's party menus: the organisation saves its party (members in order and
// the leader) into one of 44 named slots or loads one back, the placement one of 11 placements.
// Decide saves or loads the slot under the cursor (asking first over a filled slot, refusing an empty
// one), 7 clears it, 13 renames it in the name entry, cancel goes back. A load changes the calling
// menu's rows only, which take effect when the player finishes there.
//
// Opened with the mode: 0 save a party, 1 load a party, 2 save a placement, 3 load a placement.

#include <string>
#include <vector>

#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartyRun.h"
#include "ui/party/SlotNameInput.h"

class LibraryList;

class CPartnerSaveMenu final : public Menu {
public:
    static constexpr int kType = 14;
    static constexpr int kSlotsPerPage = 11;
    static constexpr int kPreviewColumns = 6;
    static constexpr int kPreviewLines = 4;
    static constexpr int kPreviewPerPage = kPreviewColumns * kPreviewLines;

    CPartnerSaveMenu(IMenuScreen& screen, IPartyRun& party, MenuManager& manager, LibraryList& list)
        : screen_(screen), party_(party), manager_(manager), list_(list), nameInput_(screen) {}

    int GetType() const override { return kType; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }
    int GetPreviewPage() const { return previewPage_; }
    bool IsNaming() const { return naming_; }

private:
    enum class Pending { Save, Load, Delete, Nothing };

    void Select();
    int HandleButtons();
    void Decide();
    void AskToLoadParty();
    void MoveCursor();
    void PagePreview();
    void Run(Pending action);
    void SaveSlot();
    void LoadSlot();
    // The preset's leader when loading it may hand the lead over, else the present leader.
    int LeaderToLoad() const;
    int PresentLeader() const;
    void DrawSlots(float alpha) const;
    void DrawPreview(float alpha) const;
    void DrawHints(float alpha) const;

    IMenuScreen& screen_;
    IPartyRun& party_;
    MenuManager& manager_;
    LibraryList& list_;
    CSlotNameInput nameInput_;
    bool naming_ = false;
    int mode_ = 0;
    int cursor_ = 0;
    int slotCount_ = 0;
    int previewPage_ = 0;
    int previewPages_ = 1;
    int leaderPosition_ = -1;
    Pending pending_ = Pending::Nothing;
    bool loaded_ = false;
    std::vector<int> preview_;
    std::string name_;
};

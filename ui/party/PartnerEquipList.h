#pragma once
// The list window in which a partner's accessory or skill is chosen from the owner's things: eight
// rows at a time, the cursor wrapping up and down and paging left and right, a decision asked again
// before it counts, the worn accessory chosen to take it off. Button 9 held moves the seal grid,
// button 11 shows or hides it, button 12 tidies the owner's bag. The owner reads the result once the
// list has closed.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/ItemInfoPanel.h"
#include "ui/inventory/SealListPanel.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartnerEquipCandidates.h"

class CActor;

class PartnerEquipList {
public:
    static constexpr int kVisibleRows = 8;
    enum Result : std::uint8_t { kNone = 0, kEquip = 1, kTakeOff = 2, kCancelled = 3 };

    // Opens on the candidates of the mode (partner_equip::Mode); the cursor stays where it was when
    // the mode is the same. `showSeals` is the ShowOrbDesc setting.
    void Open(int mode, const partner_equip::Sources& sources, std::string partnerName, bool showSeals);
    // Ends the list: its closing transition begins when it was open.
    void Close();
    // Everything forgotten: no owner, no candidates, no result.
    void Reset();
    // One frame of input and transitions while the list is active.
    void Update(IMenuScreen& screen, float dt);
    void Draw(IMenuScreen& screen, ItemEntryTexts& texts) const;

    bool IsActive() const { return active_; }
    bool IsConfirming() const { return confirming_; }
    bool ShowsSeals() const { return showSeals_; }
    Result GetResult() const { return result_; }
    int GetMode() const { return mode_; }
    int GetCursor() const { return cursor_; }
    int GetTopRow() const { return top_; }
    const std::vector<IItemImpl*>& GetCandidates() const { return candidates_; }
    // The candidate under the cursor; null for an empty list.
    IItemImpl* GetCurrent() const;

private:
    void Rebuild();
    void MoveCursor(int cursor);
    void UpdateChoosing(IMenuScreen& screen);
    void UpdateConfirming(IMenuScreen& screen);
    void DrawRows(const ItemEntryCanvas& canvas) const;

    int mode_ = -1;
    partner_equip::Sources sources_;
    std::string partnerName_;
    std::vector<IItemImpl*> candidates_;
    int cursor_ = 0;
    int top_ = 0;
    Result result_ = kNone;
    bool takeOff_ = false;
    bool active_ = false;
    bool confirming_ = false;
    bool showSeals_ = false;
    bool sealCursorHeld_ = false;
    float transition_ = 0;
    float blink_ = 0;
    SealListPanel seals_;
    ItemInfoPanel info_;
};

#pragma once
// A partner's page during a run: its portrait, name, level, hit points, power, own tactic and
// character abilities, its accessory and the skills attached to it. Three windows take the cursor
// (status, accessory, skills); deciding on the accessory or the skills opens the equipment list,
// buttons 8 and 10 turn to the previous or next standing partner, button 11 shows the accessory's
// effective seals instead of its attached ones, cancel goes back to the partner selection.

#include <cstdint>
#include <string>
#include <vector>

#include "ui/draw/ItemEntry.h"
#include "ui/inventory/InventoryWorld.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartnerEquipList.h"
#include "ui/party/PartyRun.h"

class CPartnerMenu final : public Menu {
public:
    static constexpr int kType = 10;
    static constexpr int kPartnerSelect = 11;
    enum Window : std::uint8_t { kStatusWindow = 0, kAccessoryWindow = 1, kSkillWindow = 2 };

    // The manager shows the full-bag message; the world gives the item underfoot and the settings.
    CPartnerMenu(IMenuScreen& screen, IPartyRun& tactics, IInventoryWorld& world, MenuManager& manager)
        : screen_(screen), tactics_(tactics), world_(world), manager_(manager) {}

    // The player, whose bag the gear comes from.
    void Bind(CActor* player) override { player_ = player; }
    int GetType() const override { return kType; }
    int GetNextArgument() const override { return partner_; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    // Opens on the first standing partner from the index on (an index outside the party: from the
    // first).
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetPartner() const { return partner_; }
    Window GetWindow() const { return window_; }
    int GetNextSealSlot() const { return nextSealSlot_; }
    const PartnerEquipList& GetEquipList() const { return list_; }

private:
    CActor* Partner() const;
    IItemImpl* Accessory() const;
    // The page shows the partner now under the index.
    void ShowPartner(int index);
    void RefreshSealSlot();
    void OpenList(int mode);
    void TakeListResult();
    void Decide();
    void DrawStatus(const ItemEntryCanvas& canvas) const;

    IMenuScreen& screen_;
    IPartyRun& tactics_;
    IInventoryWorld& world_;
    MenuManager& manager_;
    CActor* player_ = nullptr;
    std::int16_t partner_ = -1;
    Window window_ = kAccessoryWindow;
    int nextSealSlot_ = 255;
    bool effectiveView_ = false;
    // The equipment list's seal grid shown (the ShowOrbDesc setting, written back at closing).
    bool showSeals_ = false;
    int tactic_ = -1;
    std::string name_;
    std::vector<CActor*> others_;
    PartnerEquipList list_;
    ItemEntryTexts texts_;
};

#pragma once
// A partner's page during a run: its portrait, name, level, hit points, power, own tactic and
// character abilities, its accessory and the skills attached to it. Three windows take the cursor
// (status, accessory, skills); deciding on the accessory or the skills opens the equipment list,
// buttons 8 and 10 turn to the previous or next standing partner, button 11 shows the accessory's
// effective seals instead of its attached ones, cancel goes back to the partner selection.

#include <cstdint>
#include <vector>

#include "ui/menu/MenuManager.h"
#include "ui/party/PartnerPageMenu.h"

class CPartnerMenu final : public PartnerPageMenu {
public:
    static constexpr int kType = 10;
    static constexpr int kPartnerSelect = 11;

    // The manager shows the full-bag message; the world gives the item underfoot and the settings.
    CPartnerMenu(IMenuScreen& screen, IPartyRun& tactics, IInventoryWorld& world, MenuManager& manager)
        : PartnerPageMenu(screen, tactics, world), manager_(manager) {}

    // The player, whose bag the gear comes from.
    void Bind(CActor* player) override { player_ = player; }
    int GetType() const override { return kType; }
    int GetNextArgument() const override { return partner_; }
    bool UpdateTransition(float dt) override;

    int GetPartner() const { return partner_; }

private:
    CActor* Partner() const;
    int ShownType() const override;
    IItemImpl* Gear() const override;
    // Opens on the first standing partner from the index on (an index outside the party: from the
    // first).
    void ShowFirst(int argument) override;
    void Turn(int step) override;
    // The page shows the partner now under the index.
    void ShowPartner(int index);
    void OpenList(int mode) override;
    void ApplyListChoice(IItemImpl& chosen, PartnerEquipList::Result result) override;
    void DrawStatus(const ItemEntryCanvas& canvas) const override;
    // Dims the page under the message window.
    void DrawOverPage() const override;
    int CancelResult() const override { return kPartnerSelect; }
    int StatusDecideResult() const override { return MenuResult::kCloseAll; }

    MenuManager& manager_;
    CActor* player_ = nullptr;
    std::int16_t partner_ = -1;
    std::vector<CActor*> others_;
};

#pragma once
// The partner cross menu, held open with the menu button after talking to the base's partner board:
// right opens the partner selection, left closes; letting go of the menu button cancels. With no
// partner standing the icons are grey and the directions do nothing.

#include <cstdint>

#include "ui/flow/HoldMenuPop.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuRun.h"
#include "ui/menu/MenuScreen.h"

class CPartnerCrossMenu final : public Menu {
public:
    static constexpr int kType = 9;
    static constexpr int kPartnerSelect = 11;
    enum Choice : std::int8_t { kNone = -1, kPartners = 0, kBack = 1 };

    CPartnerCrossMenu(IMenuScreen& screen, IMenuRun& run) : screen_(screen), run_(run) {}

    int GetType() const override { return kType; }
    // The partner selection opens on the first standing partner.
    int GetNextArgument() const override { return -1; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    Choice GetChoice() const { return choice_; }
    bool IsPartyAble() const { return partyAble_; }

private:
    int Choose(Choice choice, int result);

    IMenuScreen& screen_;
    IMenuRun& run_;
    Choice choice_ = kNone;
    bool partyAble_ = false;
    hold_menu_pop::Clock pop_;
};

#pragma once
// Who stands at the base, chosen on the character library's grid (every character but the four that
// stand there regardless): decide places a character or takes it away (never the player's own), 12
// places everyone or no one, 13 finishes and writes the placement list, standing the newly placed
// characters on the base and taking the others off it; cancel asks before leaving without changes.
// Buttons 8 and 10 save and load placement presets.

#include <array>
#include <cstdint>
#include <span>

#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuScreen.h"
#include "ui/party/PartyRun.h"

class LibraryList;
struct LibraryRow;

class CPartnerPlacementMenu final : public Menu {
public:
    static constexpr int kType = 13;
    static constexpr int kPresetMenu = 14;
    static constexpr int kLimit = 42;
    // The characters standing at the base whatever the placement.
    static constexpr std::array<int, 4> kAlwaysAtBase = {51, 60, 40, 18};

    CPartnerPlacementMenu(IMenuScreen& screen, IPartyRun& party, MenuManager& manager, LibraryList& list)
        : screen_(screen), party_(party), manager_(manager), list_(list) {}

    int GetType() const override { return kType; }
    int GetNextArgument() const override { return presetMode_; }
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;

    int GetCursor() const { return cursor_; }
    int GetPlacedCount() const { return placed_; }

private:
    std::span<LibraryRow> Rows();
    int HandleButtons();
    void WritePlacement();

    IMenuScreen& screen_;
    IPartyRun& party_;
    MenuManager& manager_;
    LibraryList& list_;
    int cursor_ = 0;
    int placed_ = 0;
    int presetMode_ = 255;
    bool applyOnClose_ = false;
    bool closeRequested_ = false;
};

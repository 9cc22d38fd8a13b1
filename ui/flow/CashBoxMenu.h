#pragma once
// The offering box (menu 8): the player chooses to deposit money from the wallet into the box's
// balance or to withdraw it, then enters the amount in a nine-digit field that never exceeds what
// may be moved; each confirmed amount moves at once and the field starts again at 0. The wallet and
// the balance both stop at 999,999,999.

#include <cstdint>

#include "ui/flow/DigitEntry.h"
#include "ui/flow/TerminalRun.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class CashBoxMenu final : public Menu {
public:
    static constexpr int kType = 8;
    static constexpr std::uint32_t kLimit = 999'999'999;

    enum class Step : std::int32_t {
        kChooseAction = 0,
        kEnterDeposit = 1,
        kBoxFull = 2,
        kEnterWithdrawal = 3,
        kWalletFull = 4,
    };

    CashBoxMenu(IMenuScreen& screen, ITerminalRun& run);

    int GetType() const override { return kType; }
    int GetSelection() const override { return argument_; }
    bool UpdateTransition(float dt) override;
    void Open(int argument) override;
    void Close() override;
    // −1 stay, or 31 when the player leaves.
    int Update(float dt) override;
    void Draw() override;

    Step GetStep() const { return step_; }
    const DigitEntry& GetEntry() const { return entry_; }
    const ChoiceBox& GetChoices() const { return choices_; }

private:
    int UpdateChoice();
    int UpdateEntry();
    void UpdateRefusal(Step back);
    void EnterAmount(Step step);
    // Moves the entered amount to the receiving side, or shows the refusal when it is full.
    void Commit();
    // What may be moved now: the giving side, at most the room left on the receiving side.
    std::int32_t MovableAmount() const;
    bool IsDeposit() const { return step_ == Step::kEnterDeposit || step_ == Step::kBoxFull; }

    void DrawPanel(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                   const Talos::FontLib::CBmpFont& font) const;
    void DrawEntry(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                   const Talos::FontLib::CBmpFont& font) const;
    void DrawDigitCursor(Talos::Graphics::ISpriteSink& sink) const;
    void DrawRefusal(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                     const Talos::FontLib::CBmpFont& font) const;

    IMenuScreen& screen_;
    ITerminalRun& run_;
    DigitEntry entry_;
    int argument_ = 0;
    Step step_ = Step::kChooseAction;
    int cursor_ = 0;
    std::int32_t amount_ = 0;
    ChoiceBox choices_;
};

#pragma once
// The restore computer of the dungeons (menu 24): it opens the floor's shop, heals the whole party
// for a fee of 1000 + 100 for each standing partner + 500 for each fallen one, or sends the run home.

#include <cstdint>

#include "ui/flow/RestoreRun.h"
#include "ui/flow/ServiceTerminalMenu.h"

class CRestoreComputerMenu final : public ServiceTerminalMenu {
public:
    static constexpr int kType = 24;
    static constexpr int kShopMenu = 26;

    enum Choice : int { kShop = 0, kRecover = 1, kReturn = 2 };

    CRestoreComputerMenu(IMenuScreen& screen, ITerminalRun& run, IRestoreRun& restore);

    int GetType() const override { return kType; }
    void Open(int argument) override;

    std::uint32_t GetFee() const { return fee_; }

private:
    // Stay, the shop's menu, or CloseAll once an answer acted.
    int ActOnChoice() override;
    int Answered() override;

    IRestoreRun& restore_;
    std::uint32_t fee_ = 0;
};

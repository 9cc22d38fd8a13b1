#pragma once
// The base's warp service (menu 27): it sends the party back to the floor the last run returned
// home from, raising everyone to the level the player had there, or deletes that record.

#include "ui/flow/ServiceTerminalMenu.h"
#include "ui/flow/WarpRun.h"

class CWarpServiceMenu final : public ServiceTerminalMenu {
public:
    static constexpr int kType = 27;

    enum Choice : int { kWarp = 0, kDelete = 1 };

    CWarpServiceMenu(IMenuScreen& screen, ITerminalRun& run, IWarpRun& warp);

    int GetType() const override { return kType; }
    void Open(int argument) override;

private:
    int ActOnChoice() override;
    int Answered() override;

    IWarpRun& warp_;
};

#pragma once
// The warehouse's first question (menu 25): deposit, which opens the storage menu on the bag, withdraw,
// which opens it on the warehouse, or deposit everything carried after a confirmation. What the
// warehouse has no room for stays in the bag. The status panel stays in view.

#include "ui/flow/ServiceTerminalMenu.h"

class CStorageServiceMenu final : public ServiceTerminalMenu {
public:
    static constexpr int kType = 25;

    CStorageServiceMenu(IMenuScreen& screen, ITerminalRun& run);

    void Bind(CActor* owner) override { owner_ = owner; }
    int GetType() const override { return kType; }
    // The storage menu's page, once a choice opens it.
    int GetNextArgument() const override { return nextArgument_; }
    void Open(int argument) override;

private:
    // The storage menu's number, or Stay while asking to deposit everything.
    int ActOnChoice() override;
    int Answered() override;

    CActor* owner_ = nullptr;
    int nextArgument_ = 0;
};

#pragma once
// The warehouse's first question (menu 25): deposit, which opens the storage menu on the bag, withdraw,
// which opens it on the warehouse, or deposit everything carried after a confirmation. What the
// warehouse has no room for stays in the bag.

#include <cstdint>

#include "ui/flow/TerminalRun.h"
#include "ui/menu/ChoiceBox.h"
#include "ui/menu/DialogWindow.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuScreen.h"

class CStorageServiceMenu final : public Menu {
public:
    static constexpr int kType = 25;

    enum class Step : std::int32_t {
        kChoosing = 0,
        kAskDepositAll = 1,
        kDepositedAll = 2,
    };

    CStorageServiceMenu(IMenuScreen& screen, ITerminalRun& run);

    void Bind(CActor* owner) override { owner_ = owner; }
    int GetType() const override { return kType; }
    // The storage menu's page, once a choice opens it.
    int GetNextArgument() const override { return nextArgument_; }
    bool UpdateTransition(float dt) override;
    void Open(int argument) override;
    // Stay, the storage menu's number, or CloseAll once the player leaves.
    int Update(float dt) override;
    void Draw() override;

    Step GetStep() const { return step_; }
    const ChoiceBox& GetChoices() const { return choices_; }
    const DialogWindow& GetMessageWindow() const { return messageWindow_; }

private:
    int UpdateChoice();
    int UpdateQuestion(float dt);

    IMenuScreen& screen_;
    ITerminalRun& run_;
    CActor* owner_ = nullptr;
    ChoiceBox choices_;
    DialogWindow messageWindow_;
    Step step_ = Step::kChoosing;
    int nextArgument_ = 0;
};

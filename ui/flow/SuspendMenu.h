#pragma once
// Ends the play: suspend the run or give it up, each after a yes/no question. A confirmed choice
// raises the run's request and ends the turn.

#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuRun.h"

class SuspendMenu final : public Menu {
public:
    static constexpr int kType = 3;

    SuspendMenu(IMenuScreen& screen, IMenuRun& run, MenuManager& manager)
        : screen_(screen), run_(run), manager_(manager) {}

    int GetType() const override { return kType; }
    // While a question is shown it waits for the answer.
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int argument) override;
    void Close() override;
    int Update(float dt) override;
    void ClearDone() override { done_ = false; }
    bool IsDone() const override { return done_; }

private:
    enum Question { kNoQuestion = 0, kSuspending = 1, kGivingUp = 2, kDecided = 3 };

    void Ask(const char* question, Question state);

    IMenuScreen& screen_;
    IMenuRun& run_;
    MenuManager& manager_;
    Question question_ = kNoQuestion;
    bool done_ = false;
};

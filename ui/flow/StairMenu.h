#pragma once
// What to do on a staircase: the next floor, the previous floor, the return to the home base (after a
// question), or a one-use staircase. A decision raises the run's request, or asks the run for the
// one-use staircase's departure, and ends the turn.

#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuRun.h"

class StairMenu final : public Menu {
public:
    static constexpr int kType = 4;
    // Staircase kinds, the menu's argument.
    static constexpr int kDown = 0;
    static constexpr int kDownOrReturn = 1;
    static constexpr int kUp = 2;
    static constexpr int kOneUse = 3;

    StairMenu(IMenuScreen& screen, IMenuRun& run, MenuManager& manager)
        : screen_(screen), run_(run), manager_(manager) {}

    void Bind(CActor* player) override;
    int GetType() const override { return kType; }
    int GetSelection() const override { return kind_; }
    // While the return question is shown it waits for the answer.
    bool UpdateTransition(float dt) override;
    void Draw() override;
    void Open(int kind) override;
    void Close() override;
    int Update(float dt) override;
    void ClearDone() override { done_ = false; }
    bool IsDone() const override { return done_; }

private:
    enum Question { kNoQuestion = 0, kAsking = 1, kConfirmed = 2 };

    // The request of the decision, the turn ended, the decide sound.
    int Decide(std::uint32_t request);
    // The bound player's departure asked of the run, the turn ended, the decide sound.
    int Depart();

    IMenuScreen& screen_;
    IMenuRun& run_;
    MenuManager& manager_;
    CActor* player_ = nullptr;
    int kind_ = kDown;
    Question question_ = kNoQuestion;
    bool done_ = false;
};

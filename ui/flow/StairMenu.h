#pragma once
// What to do on a staircase: the next floor, the previous floor, the return to the home base (after a
// question), or a one-use staircase. A decision raises the run's request, or pushes the one-use
// staircase's departure onto the action queue, and ends the turn.

#include "ui/menu/Menu.h"
#include "ui/menu/MenuManager.h"
#include "ui/menu/MenuRun.h"

class CActionManager;
class CCommandController;
class IGameObj;

class StairMenu final : public Menu {
public:
    static constexpr int kType = 4;
    // Staircase kinds, the menu's argument.
    static constexpr int kDown = 0;
    static constexpr int kDownOrReturn = 1;
    static constexpr int kUp = 2;
    static constexpr int kOneUse = 3;

    // The departures go onto the action queue (null: none departs); it outlives the menu.
    StairMenu(IMenuScreen& screen, IMenuRun& run, MenuManager& manager, CActionManager* actions)
        : screen_(screen), run_(run), manager_(manager), actions_(actions) {}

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

    // The departure by a one-use staircase as `who` sees it: the smoke over its cell, its sound,
    // and once the smoke has played the one-use staircase under it taken off the map. False
    // without anyone.
    bool BuildStairCommands(CCommandController& commands, IGameObj* who);

private:
    enum Question { kNoQuestion = 0, kAsking = 1, kConfirmed = 2 };

    // The request of the decision, the turn ended, the decide sound.
    int Decide(std::uint32_t request);
    // The bound player's departure pushed, the turn ended, the decide sound.
    int Depart();

    IMenuScreen& screen_;
    IMenuRun& run_;
    MenuManager& manager_;
    CActionManager* actions_;
    CActor* player_ = nullptr;
    int kind_ = kDown;
    Question question_ = kNoQuestion;
    bool done_ = false;
};

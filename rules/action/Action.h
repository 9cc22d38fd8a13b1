#pragma once
// A game action: one thing that happens on a floor (a step, an attack, a death) with the presentation
// that shows it. The action queue runs its logic at once when it is pushed (Execute), so the game
// state changes immediately, and presents it over the following frames (Begin, Update until it
// answers true, Finish). The queue owns an action from its successful push until it deletes it.

#include <cstdint>
#include <vector>

#include "command/CommandController.h"
#include "map/GameObj.h"
#include "rules/action/ActionType.h"

class CCellPathAction;
class CDungeonMap;

class CAction {
public:
    // The acting object (may be null); its id is kept for the queue.
    explicit CAction(IGameObj* actor = nullptr);
    CAction(const CAction&) = delete;
    CAction& operator=(const CAction&) = delete;
    virtual ~CAction() = default;

    // The type id (eActionType); −1 in the base.
    virtual int GetType() const { return ActionNone; }
    // Runs the game logic and fills the presentation; true when something is to be presented.
    virtual bool Execute() = 0;
    // Once, when the action's batch begins (at once for a parallel action).
    virtual void Begin() { started_ = 1; }
    // Advances the presentation by dt seconds; true once it has finished.
    virtual bool Update(float dt) = 0;
    // Once, after Update answered true.
    virtual void Finish() { started_ = 0; }
    // While the dungeon draws: actions with pictures of their own push their draw callbacks here.
    virtual void SubmitDraw() {}
    // Asked of an action that follows a batch being formed: true lets it join that batch.
    virtual bool CanRunWithNext() const = 0;
    // The cell move this action is, for the queue to merge moves without a type cast; null for the
    // other actions.
    virtual CCellPathAction* AsCellPath() { return nullptr; }

    void SetMap(CDungeonMap* map) { map_ = map; }
    CDungeonMap* GetMap() const { return map_; }
    std::int32_t GetActorId() const { return actorId_; }
    IGameObj* GetActor() const { return actor_; }
    bool IsStarted() const { return started_ != 0; }
    bool IsVisible() const { return visible_ != 0; }

protected:
    void SetVisible(bool visible) { visible_ = visible ? 1 : 0; }

private:
    CDungeonMap* map_ = nullptr;
    std::int32_t actorId_ = -1;
    IGameObj* actor_;
    std::uint8_t started_ = 0;
    std::uint8_t visible_ = 1;
};

// The common pattern of the actions that present a command list: Execute starts from an empty list
// (ClearCommands) and appends; Begin arms the list unless it is already armed; Update plays it and
// answers true once it has been played to the end.
class CPresentedAction : public CAction {
public:
    using CAction::CAction;

    void Begin() override;
    bool Update(float dt) override;

protected:
    CCommandController& Commands() { return commands_; }
    void ClearCommands() { commands_.Clear(); }
    // Takes ownership of the command and appends it.
    void Append(ICommand* command) { commands_.Append(command); }

private:
    CCommandController commands_;
};

// The part of a cell move (type 0) that the queue reaches: the path of cells the actor walks. The
// queue merges a second move of the same actor into a waiting one by appending its destination and
// running Execute again. A move joins the batch that is being formed.
class CCellPathAction : public CAction {
public:
    using CAction::CAction;

    int GetType() const final { return ActionCellMove; }
    bool CanRunWithNext() const override { return true; }
    CCellPathAction* AsCellPath() final { return this; }

    std::vector<TaPoint>& GetPath() { return path_; }
    const std::vector<TaPoint>& GetPath() const { return path_; }

private:
    std::vector<TaPoint> path_;
};

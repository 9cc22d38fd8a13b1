#pragma once
// Plays one list of presentation commands. It starts the commands in list order in groups, each group
// ending with a blocking command (or at the end of the list), runs the commands of a group side by
// side, and starts the next group only when every command of the current one has finished. Commands
// appended while the list plays are started in a later group.

#include <cstddef>
#include <memory>
#include <vector>

#include "command/Command.h"

class CCommandController {
public:
    enum eState : int { Armed = 0, GroupDue = 1, Starting = 2, Running = 3, Finished = 255 };

    CCommandController() = default;
    CCommandController(const CCommandController&) = delete;
    CCommandController& operator=(const CCommandController&) = delete;
    // Deletes every command; commands still running are deleted without their Finish.
    virtual ~CCommandController() = default;

    // Takes ownership of the command and appends it at the end of the list.
    void Append(ICommand* command);
    // A finished (or new) controller is armed to play its list from the start; an armed or running
    // one is left alone.
    void Arm();
    // Advances the list by one frame of dt seconds.
    void Update(float dt);
    // Deletes every command and empties the list, for a fresh list; commands still running are
    // dropped with it (without their Finish). The state stays.
    void Clear();

    eState GetState() const { return state_; }
    bool IsFinished() const { return state_ == Finished; }
    std::size_t GetCount() const { return commands_.size(); }
    bool IsEmpty() const { return commands_.empty(); }

private:
    // Starts the commands from the next index up to and including the first blocking one.
    void StartGroup();
    // Updates the running commands in start order; those that finish get Finish and leave the set.
    void RunGroup(float dt);

    eState state_ = Finished;
    std::vector<std::unique_ptr<ICommand>> commands_;
    std::vector<ICommand*> running_;
    std::size_t next_ = 0;
};

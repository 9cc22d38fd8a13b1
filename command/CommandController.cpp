/*
 * Plays the command list as a state machine that Update steps through until a group is left
 * running or the list ends. commands_ owns the commands, running_ points at those of the current
 * group, and next_ is the first one not yet started.
 */
#include "command/CommandController.h"

#include <algorithm>

void CCommandController::Append(ICommand* command) {
    commands_.emplace_back(command);
}

// Played commands stay in the list, so arming again starts them over unless Clear came first.
void CCommandController::Arm() {
    if (state_ == Finished) {
        state_ = Armed;
        next_ = 0;
    }
}

void CCommandController::Update(float dt) {
    // Set once a group has been started after the running set emptied in this call: a chain of groups
    // that finish at once then advances by one group per call.
    bool startedAfterEmptying = false;
    for (;;) {
        switch (state_) {
            case Finished:
                return;
            case Armed:
                next_ = 0;
                state_ = Starting;
                break;
            case GroupDue:
                state_ = Starting;
                startedAfterEmptying = true;
                break;
            case Starting:
                StartGroup();
                state_ = Running;
                break;
            case Running:
                RunGroup(dt);
                if (!running_.empty()) {
                    return;
                }
                if (next_ >= commands_.size()) {
                    state_ = Finished;
                    return;
                }
                // Three groups that finish at once take two calls: the first plays groups one and
                // two, the second plays group three.
                if (startedAfterEmptying) {
                    return;
                }
                state_ = GroupDue;
                break;
        }
    }
}

void CCommandController::StartGroup() {
    // Counted before the loop, so a command appended from within Start waits for a later group.
    const std::size_t count = commands_.size();
    while (next_ < count) {
        ICommand* command = commands_[next_++].get();
        command->Start();
        running_.push_back(command);
        if (command->IsBlocking()) {
            break;
        }
    }
}

void CCommandController::RunGroup(float dt) {
    std::erase_if(running_, [dt](ICommand* command) {
        if (!command->Update(dt)) {
            return false;
        }
        command->Finish();
        return true;
    });
}

// Cleared while Running, the controller plays newly appended commands without another Arm; a
// Finished one needs it.
void CCommandController::Clear() {
    running_.clear();
    commands_.clear();
    next_ = 0;
}

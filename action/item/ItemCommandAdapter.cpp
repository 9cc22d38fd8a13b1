/*
 * Wraps an item effect's log line or call in a new command and appends it to the borrowed command
 * list, which must outlive the adapter.
 */
#include "action/item/ItemCommandAdapter.h"

#include <utility>

#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"

namespace {

class StoredCall final : public Delegator {
public:
    explicit StoredCall(std::function<void()> call) : call_(std::move(call)) {}
    void Run() override {
        // Calling an empty std::function would throw, so it is skipped.
        if (call_) {
            call_();
        }
    }

private:
    std::function<void()> call_;
};

}  // namespace

void ItemCommandAdapter::AddLog(const std::string& text, float time) {
    commands_.Append(new CCmdLogMessage(text, time, false));
}

void ItemCommandAdapter::AddCall(std::function<void()> call, float time) {
    commands_.Append(new CCmdCallFunction(new StoredCall(std::move(call)), time));
}

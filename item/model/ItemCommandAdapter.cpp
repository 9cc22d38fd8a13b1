/*
 * Appends log lines and stored functions to one command controller, in the order they are added.
 */
#include "item/model/ItemCommandAdapter.h"

#include <utility>

#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"

namespace {

// A deferred call of a stored function.
class FunctionCall final : public Delegator {
public:
    explicit FunctionCall(std::function<void()> call) : call_(std::move(call)) {}
    void Run() override {
        // Calling an empty std::function would throw.
        if (call_) {
            call_();
        }
    }

private:
    std::function<void()> call_;
};

}  // namespace

void ControllerItemCommands::AddLog(const std::string& text, float time) {
    commands_.Append(new CCmdLogMessage(text, time, false));
}

void ControllerItemCommands::AddCall(std::function<void()> call, float time) {
    // The function runs later, so whatever it captures by reference must live until then.
    commands_.Append(new CCmdCallFunction(new FunctionCall(std::move(call)), time));
}

#pragma once
// Blocking message boxes with the game's Shift-JIS texts. Where there is no display to show them
// on, and while a test answers them (ScriptedMessageBoxes), the caption and the text go to standard
// error and an answer is taken without asking.

#include <mutex>
#include <string>
#include <vector>

namespace platform {

class IWindow;

enum class MessageBoxButtons { Ok, YesNo };
enum class MessageBoxIcon { Information, Warning, Error };
enum class MessageBoxAnswer { Ok, Yes, No };

struct MessageBoxRequest {
    std::string caption;  // Shift-JIS
    std::string text;     // Shift-JIS
    MessageBoxButtons buttons = MessageBoxButtons::Ok;
    MessageBoxIcon icon = MessageBoxIcon::Information;
    MessageBoxAnswer defaultAnswer = MessageBoxAnswer::Ok;  // the answer of Enter, and with no display
    IWindow* owner = nullptr;  // shown over this window and raised to the front, or on its own
};

// Shows the box and waits for the user's answer. With no display, or when the window system
// cannot show the box, the texts go to standard error and the default answer is taken. Any thread.
MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request);

// While one exists, every message box of the process is answered by it: the texts go to standard
// error, the request is recorded and the next scripted answer is taken (the box's default once
// the script is used up). The one made last answers.
class ScriptedMessageBoxes {
public:
    explicit ScriptedMessageBoxes(std::vector<MessageBoxAnswer> answers = {});
    ScriptedMessageBoxes(const ScriptedMessageBoxes&) = delete;
    ScriptedMessageBoxes& operator=(const ScriptedMessageBoxes&) = delete;
    ~ScriptedMessageBoxes();

    // The boxes shown so far, in order.
    std::vector<MessageBoxRequest> Shown() const;
    // The boxes' texts shown so far, in order.
    std::vector<std::string> ShownTexts() const;

private:
    friend MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request);
    MessageBoxAnswer Answer(const MessageBoxRequest& request);

    mutable std::mutex mutex_;
    std::vector<MessageBoxAnswer> answers_;
    std::size_t next_ = 0;
    std::vector<MessageBoxRequest> shown_;
};

}  // namespace platform

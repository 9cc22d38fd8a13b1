/*
 * Answers each request by one of three routes, tried in order: the registered script, a real SDL
 * box, or the default answer with the texts on standard error. A failed SDL box falls through to
 * the last route, so the caller gets an answer in every case. ScriptedMessageBoxes registers
 * itself in the global pointer when made and withdraws when destroyed; its mutex guards the record
 * of requests and the position in the script.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/SdlWindow.h"
#include "platform/Text.h"

namespace platform {
namespace {

// The object that answers at present, not owned; null while no script is active.
std::atomic<ScriptedMessageBoxes*> script{nullptr};

// SDL's drivers that show nothing, or no display to show a box on at all.
bool HasNoDisplay() {
    // SDL can name its driver only once video is initialized; before that, the environment
    // variable tells which one is asked for.
    const char* driver =
        SDL_WasInit(SDL_INIT_VIDEO) != 0 ? SDL_GetCurrentVideoDriver() : std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        return true;
    }
    // One of the two variables is enough, and one that is set but empty still counts as a display.
    return std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr;
}

MessageBoxAnswer AnswerOnStandardError(const MessageBoxRequest& request, MessageBoxAnswer answer) {
    WriteErrorLine(request.caption + ": " + request.text);
    return answer;
}

Uint32 IconFlag(MessageBoxIcon icon) {
    switch (icon) {
        case MessageBoxIcon::Warning:
            return SDL_MESSAGEBOX_WARNING;
        case MessageBoxIcon::Error:
            return SDL_MESSAGEBOX_ERROR;
        default:
            return SDL_MESSAGEBOX_INFORMATION;
    }
}

SDL_MessageBoxButtonData Button(MessageBoxAnswer answer, const char* text, const MessageBoxRequest& request,
                                bool escapes) {
    // One button may carry both flags: with No as the default, Enter and Escape both give No; with
    // Yes as the default, Enter gives Yes and Escape still gives No.
    Uint32 flags = answer == request.defaultAnswer ? SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT : 0;
    flags |= escapes ? SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT : 0;
    return {flags, static_cast<int>(answer), text};
}

std::optional<MessageBoxAnswer> ShowOnDisplay(const MessageBoxRequest& request) {
    std::vector<SDL_MessageBoxButtonData> buttons;
    if (request.buttons == MessageBoxButtons::YesNo) {
        buttons.push_back(Button(MessageBoxAnswer::Yes, "Yes", request, false));
        // No has to stay last, because a box closed without a button takes the answer of the last
        // entry.
        buttons.push_back(Button(MessageBoxAnswer::No, "No", request, true));
    } else {
        buttons.push_back(Button(MessageBoxAnswer::Ok, "OK", request, true));
    }
    // Named locals, since the box data keeps bare pointers into both strings until
    // SDL_ShowMessageBox returns.
    const std::string caption = SjisToUtf8(request.caption);
    const std::string text = SjisToUtf8(request.text);
    SDL_Window* owner = NativeWindow(request.owner);
    if (owner != nullptr) {
        SDL_RaiseWindow(owner);
    }
    const SDL_MessageBoxData box{
        IconFlag(request.icon),           owner,          caption.c_str(), text.c_str(),
        static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        return std::nullopt;
    }
    // Closing the box without a button counts as its escape button.
    return pressed < 0 ? static_cast<MessageBoxAnswer>(buttons.back().buttonid)
                       : static_cast<MessageBoxAnswer>(pressed);
}

}  // namespace

MessageBoxAnswer ShowMessageBox(const MessageBoxRequest& request) {
    // Asked before the display check, so a scripted run opens no window even where a display
    // exists.
    if (ScriptedMessageBoxes* scripted = script.load()) {
        return scripted->Answer(request);
    }
    if (!HasNoDisplay()) {
        if (std::optional<MessageBoxAnswer> answer = ShowOnDisplay(request)) {
            return *answer;
        }
    }
    return AnswerOnStandardError(request, request.defaultAnswer);
}

ScriptedMessageBoxes::ScriptedMessageBoxes(std::vector<MessageBoxAnswer> answers)
    : answers_(std::move(answers)) {
    script.store(this);
}

ScriptedMessageBoxes::~ScriptedMessageBoxes() {
    ScriptedMessageBoxes* self = this;
    // Clears the pointer only if it still names this object. With A made before B, destroying A
    // leaves B answering; destroying B leaves none, as A is not put back.
    script.compare_exchange_strong(self, nullptr);
}

std::vector<MessageBoxRequest> ScriptedMessageBoxes::Shown() const {
    std::lock_guard lock(mutex_);
    return shown_;
}

std::vector<std::string> ScriptedMessageBoxes::ShownTexts() const {
    std::vector<std::string> texts;
    // Walks the copy returned by Shown, so the mutex is free again before the texts are gathered.
    for (const MessageBoxRequest& request : Shown()) {
        texts.push_back(request.text);
    }
    return texts;
}

MessageBoxAnswer ScriptedMessageBoxes::Answer(const MessageBoxRequest& request) {
    // Held through the output as well, so boxes from several threads are printed in the order they
    // are recorded.
    std::lock_guard lock(mutex_);
    shown_.push_back(request);
    // With the script {Yes}, the first box gets Yes and the second its own default; next_ then
    // stays at 1.
    const MessageBoxAnswer answer = next_ < answers_.size() ? answers_[next_++] : request.defaultAnswer;
    return AnswerOnStandardError(request, answer);
}

}  // namespace platform

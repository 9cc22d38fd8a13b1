#pragma once
// What the game manager needs of the application object that starts it: the settings, the window
// the graphics device draws into, the device-loss handshake and the way to end the program.

#include <string>

#include "persist/GameSetting.h"
#include "platform/Window.h"
#include "talos/Thread/Thread.h"

class IGameHost {
public:
    virtual ~IGameHost() = default;

    // The program's settings, alive as long as the host.
    virtual GameSetting& GetSettings() = 0;
    // Window thread: the program's window; null before it exists.
    virtual platform::IWindow* GetGameWindow() = 0;
    // Game thread: the renderer found the device lost and it can be reset; starts the restore
    // handshake unless one is under way.
    virtual void RequestDeviceRestore() = 0;
    // Game thread, after a drawn frame: on a restore request suspends the game thread (effective at
    // its next checkpoint) and asks the window thread to reset the device.
    virtual void CheckDeviceState(Talos::Thread::ITalosThread& gameThread) = 0;
    // Any thread: asks the program to close, as the user's close of the window does.
    virtual void RequestClose() = 0;
    // Game thread: the game thread ended on its own (a scene failed, such as one whose script
    // failed); the program shows the start-up failure box, tells why on standard error, closes
    // without a question and ends with a failed exit status.
    virtual void ReportGameStopped(const std::string& why) = 0;
};

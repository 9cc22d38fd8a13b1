#pragma once
// The application object: the program's only window, running on its own thread (the window
// thread). It owns the settings, lets only one instance run, starts the game manager once the
// window exists, asks before a close would lose an unsaved run, and resets the graphics device
// while the game thread waits after the device was lost in full-screen mode. Reached through
// singleton<CMainApp>.
//
// The device-loss handshake: re-activation in full-screen mode requests a restore; the game
// thread, after presenting a frame, suspends itself and posts the reset message; the window thread
// resets the device, up to 32 attempts 250 ms apart, and resumes the game thread. Both threads
// share the state and the retry count. The game thread also requests the restore itself when the
// renderer finds the device lost after a present (the window was resized, left or entered full
// screen, or came back from being minimised).

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameHost.h"
#include "app/MainAppServices.h"
#include "persist/GameSetting.h"
#include "platform/InstanceLock.h"
#include "talos/System/CpuClock.h"
#include "talos/Timer/SystemClock.h"
#include "talos/Window/WindowBase.h"

enum class DeviceState : std::int32_t {
    Normal = 0,            // nothing pending
    RestoreRequested = 1,  // the game thread is to suspend itself and ask for a reset
    ResetPending = 2,      // the reset message is posted; the game thread is suspended
};

class CMainApp : public Talos::Window::TaWindowBase, public IGameHost {
public:
    static constexpr int kResetRetries = 32;
    static constexpr std::uint32_t kResetPauseMs = 250;
    // Cooperative-level tests of one reset attempt that answer neither "lost" nor "can be reset".
    static constexpr int kCooperativeLevelTests = 16;
    // The code of the reset message (an application event).
    static constexpr int kResetDeviceMessage = 1;

    // Measures the processor clock; false when it cannot be measured.
    using ClockMeasurement = std::function<bool(Talos::System::CpuClockResult&)>;

    // The program's application object, over the game's services and the engine clock.
    CMainApp();
    // Over the given services, clock measurement and clock of the reset pauses (which outlives it).
    CMainApp(std::unique_ptr<IMainAppServices> services, ClockMeasurement measure,
             Talos::Timer::ITalosClock& clock);
    // Stops every engine thread but the caller's, then releases the instance lock. An engine
    // exception raised meanwhile ends the process.
    ~CMainApp() noexcept override;

    // The application's hook: activation, the reset message; Escape is not a close.
    int OnMessage(ITalosWindow& window, const platform::WindowEvent& event) override;
    // Takes the instance lock, loads (on the first run, creates) the settings and fills in the
    // window; false, after its message box, when another instance runs or the lock fails.
    bool PrepareWindow(Talos::Window::TaWindowSettings& settings) override;
    // Enters the window mode of the settings and starts the game manager; false, after the start-up
    // failure message, when the game manager fails.
    bool OnWindowCreated() override;
    // True at once outside a run; during a run, true when the user confirms (the suspend save is
    // deleted then).
    bool OnCloseRequest() override;
    // Ends the game manager, then writes the settings when they were loaded.
    void OnShutdown() override;

    // Loads the settings; on the first run (no settings file) chooses the frame skip by the
    // measured processor clock. The first run's file is written once the game's data is found, so
    // that a start in the wrong folder leaves nothing behind.
    void CreateDefaultConfig();
    // Window thread: covers the screen at width x height with the cursor kept inside the window.
    void EnterFullscreen(int width, int height);
    // Window thread: the window as it was created, the cursor free.
    void EnterWindowed();
    // Window thread: one reset attempt; a failure pauses and posts the reset message again.
    void ResetDevice();

    // Any thread: a restore request with a full set of retries, unless a restore is under way.
    void RequestDeviceRestore() override;
    // Game thread, after presenting a drawn frame: on a restore request suspends the game thread
    // (effective at its next checkpoint) and posts the reset message.
    void CheckDeviceState(Talos::Thread::ITalosThread& gameThread) override;
    // Any thread: posts a close request to the window.
    void RequestClose() override;
    // Game thread: the start-up failure box and the line on standard error, then a close that asks
    // nothing; the exit status becomes a failure.
    void ReportGameStopped(const std::string& why) override;

    GameSetting& GetSettings() override { return settings_; }
    platform::IWindow* GetGameWindow() override { return GetPlatformWindow(); }
    bool AreSettingsLoaded() const { return settingsLoaded_; }
    // The program's exit status: 0, or 1 once the start failed (another instance runs, the window
    // or a start-up step failed), the game stopped on its own or the settings could not be written.
    int GetExitCode() const { return exitCode_; }
    DeviceState GetDeviceState() const { return deviceState_; }
    int GetResetRetries() const { return resetRetries_; }

private:
    struct WindowPlacement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    bool TakeInstanceLock();
    std::int32_t MeasuredFrameSkip();
    // Runs the reset message: an attempt while retries are left, else the close request.
    void OnResetMessage();
    bool ResetGraphicsDevice();
    bool PassCooperativeLevelTest();
    // Ends the handshake: nothing pending, the game thread going on.
    void FinishDeviceReset();
    void PostResetMessage();
    // The start-up failure message, then the line that tells why on standard error; the exit
    // status becomes a failure.
    void ReportStartFailure(const std::string& why);
    // Writes the settings file; a failure is told on standard error and fails the exit status.
    void WriteSettings();
    // Applies the window mode of the settings with the cursor it goes with.
    void EnterSettingsWindowMode();

    GameSetting settings_;
    bool settingsLoaded_ = false;
    bool firstRun_ = false;  // no settings file was found at start
    bool windowCreated_ = false;
    bool dataFound_ = false;  // the game's data files opened; the settings may be written
    std::atomic<int> exitCode_ = 0;
    std::atomic<bool> gameStopped_ = false;  // the game thread ended on its own
    WindowPlacement savedPlacement_;
    bool applicationActive_ = true;
    std::atomic<DeviceState> deviceState_{DeviceState::Normal};
    std::atomic<int> resetRetries_{0};
    std::atomic<Talos::Thread::ITalosThread*> suspendedGameThread_{nullptr};
    std::unique_ptr<platform::InstanceLock> instanceLock_;
    std::unique_ptr<IMainAppServices> services_;
    ClockMeasurement measure_;
    Talos::Timer::ITalosClock& clock_;
};

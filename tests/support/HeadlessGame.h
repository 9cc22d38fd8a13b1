#pragma once
// A game manager driven by a test on its own thread: a host with an offscreen 1280 x 720 window
// and settings of its own, and a manager whose start-up and clean-up steps run for real unless the
// test leaves them out or makes one fail. Its game thread is not started: the test runs the frames.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/GameManager.h"
#include "support/TempDirectory.h"

class TestGameHost : public IGameHost {
public:
    // Opens the window (unless told not to); the settings live in the folder (which outlives the
    // host).
    explicit TestGameHost(const TempDirectory& folder, bool withWindow = true);

    GameSetting& GetSettings() override { return settings; }
    platform::IWindow* GetGameWindow() override { return window.get(); }
    void RequestDeviceRestore() override { ++restoreRequests; }
    void CheckDeviceState(Talos::Thread::ITalosThread&) override { ++deviceChecks; }
    void RequestClose() override { ++closeRequests; }
    void ReportGameStopped(const std::string& why) override { stops.push_back(why); }

    GameSetting settings;
    std::unique_ptr<platform::IWindow> window;
    int restoreRequests = 0;
    int deviceChecks = 0;
    int closeRequests = 0;
    std::vector<std::string> stops;
};

class HeadlessGame : public CGameManager {
public:
    explicit HeadlessGame(Talos::Timer::ITalosClock& clock) : CGameManager(clock) {}
    // Clean-up when the test did not.
    ~HeadlessGame() noexcept override;

    using CGameManager::CleanupSteps;
    using CGameManager::StartupSteps;

    // Steps that answer true without running (the game thread is never started).
    std::set<std::string> leftOut = {"StartGameThread"};
    // When set, every step answers true without running.
    bool runNothing = false;
    // The step that answers false.
    std::string failing;
    // The graphics root in place of the machine's.
    std::function<Talos::Graphics::ITalosGraphics*()> graphics;

    // The steps run so far, in order.
    std::vector<std::string> startup;
    std::vector<std::string> cleanup;

protected:
    bool RunStartupStep(const StartupStep& step) override;
    void RunCleanupStep(const CleanupStep& step) override;
    Talos::Graphics::ITalosGraphics* CreateGraphics() override;
};

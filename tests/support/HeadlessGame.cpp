/*
 * Wraps the manager's start-up and clean-up steps so that a test can record, skip or fail them.
 * Steps not intercepted go on to the base class.
 */
#include "support/HeadlessGame.h"

TestGameHost::TestGameHost(const TempDirectory& folder, bool withWindow)
    : settings((folder.Path() / "config.ini").string()) {
    if (!withWindow) {
        return;
    }
    platform::WindowOptions options;
    options.title = "headless game";
    options.clientWidth = settings.screenWidth;
    options.clientHeight = settings.screenHeight;
    window = platform::OpenWindow(options);
}

HeadlessGame::~HeadlessGame() noexcept {
    // Cleaning up here lets these overrides still take part, which a call from the base destructor
    // could not do. Any recorded clean-up step prevents a second round.
    if (cleanup.empty()) {
        Cleanup();
    }
}

bool HeadlessGame::RunStartupStep(const StartupStep& step) {
    startup.emplace_back(step.name);
    // Failure is checked first, so it wins over leftOut and runNothing.
    if (step.name == failing) {
        return false;
    }
    if (runNothing || leftOut.contains(step.name)) {
        return true;
    }
    return CGameManager::RunStartupStep(step);
}

void HeadlessGame::RunCleanupStep(const CleanupStep& step) {
    cleanup.emplace_back(step.name);
    if (!runNothing) {
        CGameManager::RunCleanupStep(step);
    }
}

Talos::Graphics::ITalosGraphics* HeadlessGame::CreateGraphics() {
    return graphics ? graphics() : CGameManager::CreateGraphics();
}

#pragma once
// The game-wide singleton, reached through singleton<CGameManager>: it owns the engine services the
// game uses. The application object starts it once its window exists, releases and re-creates its
// device resources around a graphics device reset, and cleans it up at shutdown.

class CGameManager {
public:
    CGameManager() = default;
    CGameManager(const CGameManager&) = delete;
    CGameManager& operator=(const CGameManager&) = delete;
    virtual ~CGameManager() = default;

    // Start-up on the window thread: opens the seven resource archives. False when a step fails
    // (what was opened stays open until Cleanup).
    bool Init();
    // Clean-up on the window thread at shutdown: closes the resource archives.
    void Cleanup();
    // Before a device reset: releases what the game keeps on the graphics device.
    void ReleaseDeviceResources();
    // After a device reset: re-creates what ReleaseDeviceResources released.
    void ReloadFonts();

    bool IsStarted() const { return started_; }

private:
    bool started_ = false;
};

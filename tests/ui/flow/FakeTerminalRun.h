/*
 * Gives service menus a visit made of plain fields: they edit progress in place, their requests
 * are recorded, and the test sets the fade and scene states they ask about.
 */
#pragma once
// A recording stand-in for the visit the base's service menus reach.

#include <string>
#include <vector>

#include "ui/flow/TerminalRun.h"

class FakeTerminalRun : public ITerminalRun {
public:
    GameData& GetProgress() override { return progress; }
    void SetStatusPanelHidden(bool hidden) override { panelHidden = hidden; }
    const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const override { return nullptr; }
    bool IsFadeMoving() const override { return fadeMoving; }
    void FadeOutMusic(float seconds) override { musicFades.push_back(seconds); }
    void RestartFloorMusic() override { ++musicRestarts; }
    // Starting always succeeds and the replay counts as held until ReleaseReplay, while the
    // function names stay in replays. It does not raise sceneRunning, which the test sets itself.
    bool StartReplay(const char* function) override {
        replays.emplace_back(function);
        replay = true;
        return true;
    }
    bool HasReplay() const override { return replay; }
    void ReleaseReplay() override { replay = false; }
    bool IsSceneRunning() const override { return sceneRunning; }

    GameData progress;
    bool panelHidden = false;
    bool fadeMoving = false;
    bool sceneRunning = false;
    bool replay = false;
    std::vector<float> musicFades;
    int musicRestarts = 0;
    std::vector<std::string> replays;
};

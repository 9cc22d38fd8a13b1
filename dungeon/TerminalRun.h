#pragma once
// What the base terminal's menus reach of a visit: the progress record, the status panel, the
// window skin, the game fade, the music, and replays of scenes on the visit's story player with a
// coroutine of the dungeon's script state (a visit without a story player refuses every scene).
//
// Game thread only.

#include "ui/flow/TerminalRun.h"

class CDungeon;
class HeadupDisplay;
class IGameServices;
struct LuaCoroutine;

class VisitTerminalRun final : public ITerminalRun {
public:
    // All three outlive this.
    VisitTerminalRun(IGameServices& game, CDungeon& dungeon, HeadupDisplay& statusPanel)
        : game_(game), dungeon_(dungeon), statusPanel_(statusPanel) {}
    VisitTerminalRun(const VisitTerminalRun&) = delete;
    VisitTerminalRun& operator=(const VisitTerminalRun&) = delete;
    ~VisitTerminalRun() override { ReleaseReplay(); }

    GameData& GetProgress() override;
    void SetStatusPanelHidden(bool hidden) override;
    const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const override;
    bool IsFadeMoving() const override;
    void FadeOutMusic(float seconds) override;
    void RestartFloorMusic() override;
    bool StartReplay(const char* function) override;
    bool HasReplay() const override { return replay_ != nullptr; }
    void ReleaseReplay() override;
    bool IsSceneRunning() const override;

private:
    IGameServices& game_;
    CDungeon& dungeon_;
    HeadupDisplay& statusPanel_;
    LuaCoroutine* replay_ = nullptr;
};

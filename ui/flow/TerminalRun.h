#pragma once
// What the base's service menus (the terminal's root menu, the scene recollection and the offering
// box) reach of the visit: the progress record, the status panel, the window skin, the screen fade,
// the music, and replays of story scenes on a coroutine of the dungeon's script state through the
// visit's story player.

#include "persist/GameData.h"
#include "talos/Graphics/TextureCache.h"

class ITerminalRun {
public:
    virtual ~ITerminalRun() = default;

    virtual GameData& GetProgress() = 0;
    virtual void SetStatusPanelHidden(bool hidden) = 0;
    // The window skin's image, for the choice box; null while there is none.
    virtual const Talos::Graphics::TextureCacheEntry* GetWindowSkinImage() const = 0;
    // The screen fade is moving (neither clear nor covered).
    virtual bool IsFadeMoving() const = 0;
    // The music faded out over the seconds.
    virtual void FadeOutMusic(float seconds) = 0;
    // The floor's own music started again.
    virtual void RestartFloorMusic() = 0;

    // Starts the global function as a story scene on a new coroutine, which is kept until
    // ReleaseReplay (even when the story player refuses the scene); false when no coroutine could
    // be made.
    virtual bool StartReplay(const char* function) = 0;
    virtual bool HasReplay() const = 0;
    virtual void ReleaseReplay() = 0;
    // A story scene runs in the story player.
    virtual bool IsSceneRunning() const = 0;
};

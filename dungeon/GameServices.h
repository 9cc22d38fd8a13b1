#pragma once
// What the run asks of the game around it: the engine services it draws, plays and rolls with, and
// the game-wide state it reads and changes (progress record, settings, message log, screen fade,
// route rankings). The shell's game manager implements it; the run holds no knowledge of the shell.
// Everything here is used on the game thread.

#include "dungeon/route/RouteRankings.h"
#include "media/ScreenFade.h"
#include "persist/GameData.h"
#include "persist/GameSetting.h"
#include "persist/Saves.h"
#include "text/LogWindow.h"

class AnimationSystem;
class AudioSystem;

namespace Talos::FontLib {
class CBmpFont;
}
namespace Talos::Graphics {
class ISpriteSink;
class ITalosRenderer;
class ITextureMaker;
class TaRenderQueue;
}  // namespace Talos::Graphics
namespace Talos::InputSystem {
class TaVirtualKey;
}
namespace Talos::Random {
class TaSFMTRandomGenerator;
}
namespace Talos::SceneController {
class TaSceneController;
}

class IGameServices {
public:
    virtual ~IGameServices() = default;

    // The program's settings, alive as long as the game.
    virtual GameSetting& GetSettings() const = 0;
    // Puts the settings into effect: 0 the fonts, 1 the volumes, 2 the key bindings, -1 all; false
    // when that fails or for another kind.
    virtual bool ApplySettings(int kind) = 0;
    // The progress record: the save's head, the players' records, the global flags.
    virtual GameData& GetProgress() = 0;
    // The best runs of every route, for this session only.
    virtual RouteRankings& GetRouteRankings() = 0;
    // What the saves work with: the progress record, the generator and the user's key store.
    virtual SaveContext GetSaveContext() = 0;
    // The game-wide message log.
    virtual LogWindow& GetMessageLog() = 0;
    // The screen fade drawn over every frame.
    virtual ScreenFade& GetFade() = 0;
    // The game-wide random generator.
    virtual Talos::Random::TaSFMTRandomGenerator& GetRandom() = 0;
    // The sound manager; null outside start-up and clean-up.
    virtual AudioSystem* GetAudio() const = 0;
    // The script-built animations; null outside start-up and clean-up.
    virtual AnimationSystem* GetAnimation() const = 0;
    // The three fonts of the renderer's font variant; null before they are loaded.
    virtual const Talos::FontLib::CBmpFont* GetFonts() const = 0;
    // The scene stack; null before it is made.
    virtual Talos::SceneController::TaSceneController* GetSceneController() const = 0;
    // The virtual buttons the player presses; null before the input is set up.
    virtual Talos::InputSystem::TaVirtualKey* GetVirtualKeys() const = 0;
    // The frame's queue of drawing by priority; null without graphics.
    virtual Talos::Graphics::TaRenderQueue* GetRenderQueue() const = 0;
    // The renderer; null without graphics.
    virtual Talos::Graphics::ITalosRenderer* GetRenderer() const = 0;
    // The renderer as the fonts and image catalogues use it; null without a renderer.
    virtual Talos::Graphics::ITextureMaker* GetTextureMaker() const = 0;
    // The renderer as the sprite drawing uses it; null without a renderer.
    virtual Talos::Graphics::ISpriteSink* GetSpriteSink() const = 0;

    // Starts the frame schedule afresh, so that the time spent since the last frame (loading a
    // floor) does not count as lateness.
    virtual void ResetFrameTimer() = 0;
    // Asks the program to close, as the user's close of the window does.
    virtual void RequestClose() = 0;
};

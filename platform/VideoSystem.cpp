#include "platform/VideoSystem.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/SdlSystems.h"

namespace platform {
namespace {

// Mesa's threaded dispatch runs the driver's own work on a thread of its own, off the thread that
// draws; asked for before the driver loads, and only where the user has not chosen. Mesa names
// every option it takes from the environment on stderr unless told to be silent, and the game's
// stderr holds the game's own messages: a user's own MESA_DEBUG holds too.
void AskForThreadedDispatch() {
    if (std::getenv("mesa_glthread") == nullptr) {
        setenv("mesa_glthread", "true", 0);
        setenv("MESA_DEBUG", "silent", 0);
    }
}

}  // namespace

bool KeepVideoSystem() {
    static const bool started = [] {
        AskForThreadedDispatch();
        if (!StartSdlSystems(SDL_INIT_VIDEO)) {
            return false;
        }
        SDL_GL_LoadLibrary(nullptr);  // a machine without OpenGL still has windows
        return true;
    }();
    return started;
}

}  // namespace platform

#include "platform/VideoSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <mutex>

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

std::mutex keptMutex;
bool kept = false;  // the video system and the OpenGL library are held for the process

}  // namespace

bool KeepVideoSystem() {
    const std::lock_guard lock(keptMutex);
    if (!kept) {
        AskForThreadedDispatch();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        SDL_GL_LoadLibrary(nullptr);  // a machine without OpenGL still has windows
        kept = true;
    }
    return true;
}

void ReleaseVideoSystem() {
    const std::lock_guard lock(keptMutex);
    if (kept) {
        SDL_GL_UnloadLibrary();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        kept = false;
    }
}

}  // namespace platform

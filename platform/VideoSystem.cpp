#include "platform/VideoSystem.h"

#include <SDL.h>

#include <cstdlib>

namespace platform {

bool KeepVideoSystem() {
    static const bool started = [] {
        // Mesa's threaded dispatch runs the driver's own work on a thread of its own, off the
        // thread that draws; set before the driver loads, and only where the user has not chosen.
        setenv("mesa_glthread", "true", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        SDL_GL_LoadLibrary(nullptr);  // a machine without OpenGL still has windows
        return true;
    }();
    return started;
}

}  // namespace platform

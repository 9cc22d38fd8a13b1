#include "platform/VideoSystem.h"

#include <SDL.h>

namespace platform {

bool KeepVideoSystem() {
    static const bool started = [] {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            return false;
        }
        SDL_GL_LoadLibrary(nullptr);  // a machine without OpenGL still has windows
        return true;
    }();
    return started;
}

}  // namespace platform

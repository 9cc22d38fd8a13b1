#include "platform/SdlSystems.h"

#include <SDL.h>

namespace platform {

bool StartSdlSystems(std::uint32_t flags) {
    // Read when the first subsystem that brings SDL's events starts (video, audio, joysticks).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return SDL_InitSubSystem(flags) == 0;
}

}  // namespace platform

#pragma once
// Starting SDL's subsystems. SDL never catches the interrupt and termination signals (SIGINT,
// SIGTERM): the game catches them itself (platform/EndSignals.h), and a program that does not, a
// test program, keeps their default action and ends at once, as a stopped program should.

#include <cstdint>

namespace platform {

// SDL_InitSubSystem for the flags, with SDL's own signal handlers turned off; true when they started.
bool StartSdlSystems(std::uint32_t flags);

}  // namespace platform

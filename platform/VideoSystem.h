#pragma once
// SDL's video system with its OpenGL library, started once and kept for the whole process.

namespace platform {

// Starts the video system on first use and keeps it and the system's OpenGL library loaded until
// the process ends, so that closing the last window does not unload the OpenGL driver (whose
// per-thread state would be lost and which the next window would load afresh). False when the
// video system cannot start.
bool KeepVideoSystem();

}  // namespace platform

#pragma once
// SDL's video system with its OpenGL library, started on first use and kept until the program
// releases it after its last window.

namespace platform {

// Starts the video system on first use (again after a release) and keeps it and the system's
// OpenGL library loaded until ReleaseVideoSystem, so that closing the last window does not unload
// the OpenGL driver (whose per-thread state would be lost and which the next window would load
// afresh). False when the video system cannot start.
bool KeepVideoSystem();

// Ends what KeepVideoSystem kept, on the main thread after the last window and drawing system
// are gone: the OpenGL library is unloaded and the video system ends with its driver's threads,
// before the process's exit handlers run. Nothing when nothing is kept.
void ReleaseVideoSystem();

}  // namespace platform

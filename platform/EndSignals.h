#pragma once
// The interrupt and termination signals (SIGINT, SIGTERM) as a request to end the program: caught
// from the program's first line, noted, and read by the window thread, which ends the program as an
// accepted close does. No question can be answered for a signal, so none is asked.

namespace platform {

// Installs the handlers. Called once, at the start of main. SDL installs none of its own, which would
// turn a signal into a close request (platform/SdlSystems.h).
void CatchEndSignals();

// True when an end signal came since the last TakeEndSignal, which clears it.
bool EndSignalPending();
bool TakeEndSignal();

}  // namespace platform

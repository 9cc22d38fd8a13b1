#pragma once
// The process-wide engine-running flag: true while the process manager exists. Singletons are
// created and destroyed under their lock only while it is set.

namespace Talos::System {

bool IsEngineRunning();
void SetEngineRunning(bool running);

}  // namespace Talos::System

/*
 * Keeps the flag in one atomic, so threads can read and set it without a lock.
 */
#include "talos/System/EngineState.h"

#include <atomic>

namespace Talos::System {
namespace {
std::atomic<bool> engineRunning{false};
}

bool IsEngineRunning() { return engineRunning; }

void SetEngineRunning(bool running) { engineRunning = running; }

}  // namespace Talos::System

#include "platform/EndSignals.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {

// Written by the handler, which may run on any thread: only a lock-free atomic is safe there.
std::atomic<bool> endSignalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void NoteEndSignal(int) {
    endSignalled.store(true);
}

}  // namespace

void CatchEndSignals() {
    struct sigaction action = {};
    action.sa_handler = NoteEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool EndSignalPending() {
    return endSignalled.load();
}

bool TakeEndSignal() {
    return endSignalled.exchange(false);
}

}  // namespace platform

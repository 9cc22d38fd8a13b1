/*
 * Numbers threads from 1 in the order they first ask.
 */
#include "talos/Thread/ThreadId.h"

#include <atomic>

namespace Talos::Thread {

int CurrentThreadId() {
    static std::atomic<int> lastId{0};
    thread_local const int id = ++lastId;
    return id;
}

}  // namespace Talos::Thread

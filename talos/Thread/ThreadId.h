#pragma once
// Process-unique numeric ids of threads, as the engine's locks and monitors record them.

namespace Talos::Thread {

// The calling thread's id: a positive number, unique among the threads of the process, stable for
// the thread's life. -1 is never an id (it marks "nobody").
int CurrentThreadId();

}  // namespace Talos::Thread

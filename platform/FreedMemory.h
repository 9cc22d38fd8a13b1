#pragma once
// The memory the allocator keeps after it was freed.

namespace platform {

// Gives the free memory the allocator holds back to the system where it can (glibc's malloc_trim),
// so that what loading pictures freed no longer counts in the process's resident size; nothing
// where the allocator cannot. Takes a moment: call it after a load, not every frame.
void ReturnFreedMemory();

}  // namespace platform

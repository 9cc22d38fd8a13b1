#pragma once
// The movie's decoded sound on its way to the voice: a ring of four buffers of 1024 16-bit values
// (interleaved channels), of which at most three hold sound at once. The audio decoder fills the
// buffers in order and the feeder empties them in the same order, each on its own thread.

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>

// A decoded sample as a 16-bit value: x 32767 truncated towards zero, held inside -32768 ... 32767
// (not a number gives -32768).
std::int16_t PcmSample(float sample);

class PcmRing {
public:
    static constexpr int kBuffers = 4;
    static constexpr std::uint32_t kValues = 1024;

    // The buffer to fill next, once the ring has room; null when the ring is stopped.
    std::int16_t* BeginWrite();
    // Hands the buffer over with `bytes` bytes of sound (at most kValues x 2).
    void EndWrite(std::uint32_t bytes);
    // Copies the oldest filled buffer into `out` (room for kValues values) and frees it, waiting
    // for one; false when the ring is stopped, or finished and empty.
    bool Read(std::uint8_t* out, std::uint32_t& bytes);
    // Wakes every waiter: from now on BeginWrite gives null and Read false.
    void Stop();
    // No buffer will follow: Read gives false once the ring is empty.
    void Finish();
    // Empty, neither stopped nor finished.
    void Reset();

private:
    bool IsFull() const { return (write_ + 1) % kBuffers == read_; }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<std::array<std::int16_t, kValues>, kBuffers> buffers_{};
    std::array<std::uint32_t, kBuffers> bytes_{};
    int write_ = 0;
    int read_ = 0;
    bool stopped_ = false;
    bool finished_ = false;
};

/*
 * Passes sound between one writing and one reading thread. The lock guards the indices and flags,
 * while the samples are written and copied outside it, since an index moves on only when its side
 * is done with the buffer.
 */
#include "media/movie/PcmRing.h"

#include <algorithm>
#include <cstring>

std::int16_t PcmSample(float sample) {
    const float scaled = sample * 32767.0f;
    // Written as a negation so that not a number, which fails every comparison, ends here and
    // never reaches the cast. For ordinary values, 0.5 gives 16383.
    if (!(scaled > -32768.0f)) {
        return -32768;
    }
    return scaled >= 32767.0f ? std::int16_t{32767} : static_cast<std::int16_t>(scaled);
}

std::int16_t* PcmRing::BeginWrite() {
    std::unique_lock lock(mutex_);
    // One buffer stays empty so that equal indices can only mean an empty ring: with read_ 0 and
    // write_ 3 it is full.
    changed_.wait(lock, [this] { return stopped_ || !IsFull(); });
    return stopped_ ? nullptr : buffers_[write_].data();
}

void PcmRing::EndWrite(std::uint32_t bytes) {
    {
        std::lock_guard lock(mutex_);
        bytes_[write_] = std::min<std::uint32_t>(bytes, kValues * 2);
        write_ = (write_ + 1) % kBuffers;
    }
    changed_.notify_all();
}

bool PcmRing::Read(std::uint8_t* out, std::uint32_t& bytes) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopped_ || finished_ || read_ != write_; });
    // Stop discards what is still filled; Finish lets the reader drain it first.
    if (stopped_ || read_ == write_) {
        bytes = 0;
        return false;
    }
    // The writer never touches a filled buffer, so the copy may run without the lock.
    const int index = read_;
    bytes = bytes_[index];
    lock.unlock();
    std::memcpy(out, buffers_[index].data(), bytes);
    lock.lock();
    // Moved only after the copy, as this is what gives the buffer back to the writer.
    read_ = (read_ + 1) % kBuffers;
    lock.unlock();
    changed_.notify_all();
    return true;
}

void PcmRing::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopped_ = true;
    }
    changed_.notify_all();
}

void PcmRing::Finish() {
    {
        std::lock_guard lock(mutex_);
        finished_ = true;
    }
    changed_.notify_all();
}

void PcmRing::Reset() {
    std::lock_guard lock(mutex_);
    write_ = read_ = 0;
    stopped_ = finished_ = false;
}

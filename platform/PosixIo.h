#pragma once
// System calls of the file code, retried when a signal interrupts them. Used inside platform/ only.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

namespace platform {

inline int OpenRetrying(const char* path, int flags, mode_t mode = 0) {
    int descriptor;
    do {
        descriptor = ::open(path, flags | O_CLOEXEC, mode);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// Writes all the bytes; `count` gets those written. False when the system takes fewer.
inline bool WriteAll(int descriptor, const void* buffer, std::size_t size, std::size_t& count) {
    const auto* bytes = static_cast<const std::uint8_t*>(buffer);
    count = 0;
    while (count < size) {
        const ssize_t written = ::write(descriptor, bytes + count, size - count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        count += static_cast<std::size_t>(written);
    }
    return true;
}

}  // namespace platform

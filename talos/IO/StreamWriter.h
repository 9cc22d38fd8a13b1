#pragma once
// The writing side of the engine's byte streams. Sizes and positions are unsigned 32-bit byte counts.

#include <cstdint>
#include <string>
#include <vector>

namespace Talos::IO {

class ITalosStreamWriter {
public:
    virtual ~ITalosStreamWriter() = default;

    // Opens an existing target; false when it cannot be opened.
    virtual bool Open(const std::string& path) = 0;
    // Releases the target; nothing when none is open.
    virtual void Close() = 0;
    // Whether a target is open.
    virtual bool IsOpen() const = 0;
    // Size of the target in bytes; 0 when closed.
    virtual std::uint32_t GetSize() const = 0;
    // Writes the first `count` bytes of the vector, or all of it when `count` is 0 or larger than
    // the vector; false when closed, the vector is empty or the write fails.
    virtual bool WriteVector(const std::vector<std::uint8_t>& bytes, std::uint32_t count,
                             std::uint32_t& written) = 0;
    // Same as WriteEx.
    virtual bool Write(const void* buffer, std::uint32_t size, std::uint32_t& written) {
        return WriteEx(buffer, size, written);
    }
    // Writes `size` bytes at the position and advances it; false when closed, size is 0 or the
    // write fails.
    virtual bool WriteEx(const void* buffer, std::uint32_t size, std::uint32_t& written) = 0;
    // Moves to a position from the start; false when closed or refused.
    virtual bool Seek(std::uint32_t position) = 0;
    // Gives the position; false when closed.
    virtual bool Tell(std::uint32_t& position) const = 0;
    // Moves by a signed distance; false when closed or refused.
    virtual bool Skip(std::int32_t distance) = 0;
    // Moves to the start; false when closed.
    virtual bool SeekToBegin() = 0;
    // Moves to the end; false when closed.
    virtual bool SeekToEnd() = 0;
};

}  // namespace Talos::IO

#pragma once
// The reading side of every byte source of the engine: files, memory buffers and archive entries.
// Sizes and positions are unsigned 32-bit byte counts.

#include <cstdint>
#include <string>
#include <vector>

namespace Talos::IO {

class ITalosStreamReader {
public:
    virtual ~ITalosStreamReader() = default;

    // Opens a named source; false when it cannot be opened (or the reader has no named sources).
    virtual bool Open(const std::string& path) = 0;
    // Releases the source; nothing when none is open.
    virtual void Close() = 0;
    // Whether a source is open.
    virtual bool IsOpen() const = 0;
    // The path given to Open; empty when closed or unnamed.
    virtual std::string GetPath() const = 0;
    // Total size of the source in bytes; 0 when closed.
    virtual std::uint32_t GetSize() const = 0;
    // Resizes the vector and reads `count` bytes into it (0 = the whole source, where the reader
    // allows it); false when nothing was read.
    virtual bool ReadToVector(std::vector<std::uint8_t>& bytes, std::uint32_t count, std::uint32_t& read) = 0;
    // Same as ReadEx.
    virtual bool Read(void* buffer, std::uint32_t size, std::uint32_t& read) {
        return ReadEx(buffer, size, read);
    }
    // Reads up to `size` bytes at the position and advances it; false when nothing can be read.
    virtual bool ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) = 0;
    // Moves to a position from the start; false when it lies outside the source.
    virtual bool Seek(std::uint32_t position) = 0;
    // Gives the position; false when closed.
    virtual bool Tell(std::uint32_t& position) const = 0;
    // Moves by a signed distance; false when the target lies outside the source.
    virtual bool Skip(std::int32_t distance) = 0;
    // Moves to the start; false when closed.
    virtual bool SeekToBegin() = 0;
    // Moves to the end; false when closed.
    virtual bool SeekToEnd() = 0;
    // Whether the position is at the end of the source.
    virtual bool IsEof() const = 0;
};

}  // namespace Talos::IO

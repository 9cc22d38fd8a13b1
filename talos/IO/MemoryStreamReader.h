#pragma once
// An engine stream that reads a caller's memory buffer, which it does not own or free. Reads are
// all or nothing.

#include "talos/IO/StreamReader.h"

namespace Talos::IO {

class TaMemoryStreamReader : public ITalosStreamReader {
public:
    TaMemoryStreamReader() = default;
    TaMemoryStreamReader(const void* buffer, std::uint32_t size) { SetBuffer(buffer, size); }

    // A memory reader has no named sources: always false.
    bool Open(const std::string& path) override;
    // Forgets the buffer, its size and the position.
    void Close() override;
    // Whether a buffer is set.
    bool IsOpen() const override;
    // Always empty.
    std::string GetPath() const override;
    std::uint32_t GetSize() const override;
    // False for a count of 0; otherwise as ReadEx into the resized vector.
    bool ReadToVector(std::vector<std::uint8_t>& bytes, std::uint32_t count, std::uint32_t& read) override;
    // Copies exactly `size` bytes; when fewer are left it reads nothing, keeps the position and
    // returns false.
    bool ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) override;
    // False beyond the size.
    bool Seek(std::uint32_t position) override;
    bool Tell(std::uint32_t& position) const override;
    // False when the target lies before the start or beyond the size.
    bool Skip(std::int32_t distance) override;
    // Always succeed.
    bool SeekToBegin() override;
    bool SeekToEnd() override;
    // Whether the position is at or past the size.
    bool IsEof() const override;

    // Reads the buffer from its start; always true.
    bool SetBuffer(const void* buffer, std::uint32_t size);
    const std::uint8_t* GetBuffer() const { return buffer_; }
    const std::uint8_t* GetCurrentPointer() const { return buffer_ + position_; }
    std::uint32_t GetPosition() const { return position_; }

private:
    const std::uint8_t* buffer_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t position_ = 0;
};

}  // namespace Talos::IO

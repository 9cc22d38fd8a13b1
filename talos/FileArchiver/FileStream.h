#pragma once
// The stream of one archive entry: a window of `length` bytes starting at `begin` in an underlying
// reader, descrambled on the way when the archive is scrambled. Positions count from the entry's
// start, and the end of the entry is the end of the stream.

#include <cstdint>
#include <memory>
#include <optional>

#include "talos/IO/StreamReader.h"

namespace Talos::FileArchiver {

class TaFileStream : public IO::ITalosStreamReader {
public:
    // The stream positioned at the entry's start; null when the underlying reader cannot move there.
    static std::unique_ptr<TaFileStream> Create(std::shared_ptr<IO::ITalosStreamReader> source,
                                                std::uint32_t begin, std::uint32_t length,
                                                std::optional<std::uint8_t> descrambleKey);

    // An entry stream has no named sources: always false.
    bool Open(const std::string& path) override;
    // Releases the underlying reader.
    void Close() override;
    bool IsOpen() const override;
    // Always empty.
    std::string GetPath() const override;
    // The entry's length; 0 when closed.
    std::uint32_t GetSize() const override;
    // Always false: entries are read with ReadEx or whole through their archive.
    bool ReadToVector(std::vector<std::uint8_t>& bytes, std::uint32_t count, std::uint32_t& read) override;
    // Reads up to `size` bytes, stopping at the end of the entry; false when closed, at the end, or
    // when the underlying read fails.
    bool ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) override;
    // False beyond the entry's length.
    bool Seek(std::uint32_t position) override;
    bool Tell(std::uint32_t& position) const override;
    bool Skip(std::int32_t distance) override;
    bool SeekToBegin() override;
    bool SeekToEnd() override;
    // Whether the position is at the end of the entry (false when closed).
    bool IsEof() const override;

private:
    TaFileStream(std::shared_ptr<IO::ITalosStreamReader> source, std::uint32_t begin, std::uint32_t length,
                 std::optional<std::uint8_t> descrambleKey);

    std::shared_ptr<IO::ITalosStreamReader> source_;
    std::uint32_t begin_;
    std::uint32_t length_;
    std::optional<std::uint8_t> descrambleKey_;
};

}  // namespace Talos::FileArchiver

#pragma once
// Reading entries the way the image and font loaders do: in place when the archive holds an
// entry in memory, else as a copy that lives as long as the reader; and archives held in memory,
// preloaded unless their entries are compressed one by one.

#include <cstdint>
#include <memory>

#include "talos/FileArchiver/ArchiveManager.h"

namespace Talos::FileArchiver {

// The bytes of one entry, valid while this object and the archive it came from live.
class TaEntryBytes {
public:
    TaEntryBytes() = default;
    // The entry's bytes; empty when the entry is missing, empty or cannot be read.
    TaEntryBytes(TaArchiveManager& archive, std::uint32_t index);

    const std::uint8_t* Data() const { return data_; }
    std::uint32_t Size() const { return size_; }
    bool Empty() const { return data_ == nullptr; }

private:
    const std::uint8_t* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::unique_ptr<std::uint8_t[]> copy_;
};

// Loads every entry into memory unless the entries are compressed one by one; false when a
// preload fails.
bool PreloadUnlessCompressed(TaArchiveManager& archive);

// Opens the bytes (which must outlive the archive) as an archive with the game's key and preloads
// it as above; false when either step fails.
bool OpenInMemory(TaArchiveManager& archive, const std::uint8_t* data, std::uint32_t size);

}  // namespace Talos::FileArchiver

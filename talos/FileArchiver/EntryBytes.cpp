/*
 * Gives access to an entry's bytes, copying them only when the archive does not hold them in
 * memory, and opens caller-owned buffers as archives.
 */
#include "talos/FileArchiver/EntryBytes.h"

#include "talos/FileArchiver/ArchiveFormat.h"

namespace Talos::FileArchiver {

TaEntryBytes::TaEntryBytes(TaArchiveManager& archive, std::uint32_t index) {
    data_ = archive.GetEntryData(index, size_);
    if (data_ == nullptr) {
        copy_ = archive.ReadEntry(index, size_);
        data_ = copy_.get();
    }
    if (data_ == nullptr) {
        size_ = 0;
    }
}

bool PreloadUnlessCompressed(TaArchiveManager& archive) {
    const std::uint32_t flags = archive.GetFlags();
    // Preload answers false for such archives, which callers would take for a failure; ReadEntry
    // inflates their entries on demand instead.
    const bool compressedOneByOne = (flags & kCompressed) != 0 && (flags & kSolid) == 0;
    return compressedOneByOne || archive.Preload();
}

bool OpenInMemory(TaArchiveManager& archive, const std::uint8_t* data, std::uint32_t size) {
    return data != nullptr && archive.OpenFromMemory(data, size, kGameArchiveKey) &&
           PreloadUnlessCompressed(archive);
}

}  // namespace Talos::FileArchiver

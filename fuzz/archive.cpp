// Arbitrary bytes as an in-memory archive, read the way the loaders read archives: every entry
// whole, as a stream and preloaded in place, entries opened as archives from memory (as the
// catalogues' grouped entries are) and the member "a" opened as a nested archive.
#include <cstddef>
#include <cstdint>

#include "talos/FileArchiver/ArchiveManager.h"

namespace {

using Talos::FileArchiver::kGameArchiveKey;
using Talos::FileArchiver::TaArchiveManager;

constexpr int kMaxDepth = 2;

void Exercise(TaArchiveManager& archive, int depth);

void ReadStream(TaArchiveManager& archive, std::uint32_t index) {
    auto stream = archive.OpenEntryStream(index);
    if (!stream) {
        return;
    }
    std::uint8_t buffer[512];
    std::uint32_t count = 0;
    while (stream->ReadEx(buffer, sizeof buffer, count)) {
    }
    stream->Seek(stream->GetSize());
    stream->Skip(-1);
}

void ReadEntries(TaArchiveManager& archive, int depth) {
    for (std::uint32_t i = 0; i < archive.GetEntryCount(); ++i) {
        std::uint32_t size = 0;
        const std::unique_ptr<std::uint8_t[]> bytes = archive.ReadEntry(i, size);
        ReadStream(archive, i);
        if (bytes && depth < kMaxDepth) {
            TaArchiveManager inner;
            if (inner.OpenFromMemory(bytes.get(), size, kGameArchiveKey)) {
                Exercise(inner, depth + 1);
            }
        }
    }
}

void Exercise(TaArchiveManager& archive, int depth) {
    ReadEntries(archive, depth);
    if (depth < kMaxDepth) {
        TaArchiveManager nested;
        if (nested.OpenNested(&archive, "a", kGameArchiveKey)) {
            Exercise(nested, depth + 1);
        }
    }
    if (archive.Preload()) {
        for (std::uint32_t i = 0; i <= archive.GetEntryCount(); ++i) {
            std::uint32_t size = 0;
            archive.GetEntryData(i, size);
            ReadStream(archive, i);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TaArchiveManager archive;
    if (size <= UINT32_MAX &&
        archive.OpenFromMemory(data, static_cast<std::uint32_t>(size), kGameArchiveKey)) {
        Exercise(archive, 0);
    }
    return 0;
}

#pragma once
// An opened "TFR0" archive (see ArchiveFormat.h): its table, the entries it holds in memory, and
// streams over single entries. An archive opens from a file, from a caller's memory buffer (which
// must outlive it) or from a named entry of a parent archive (which must stay open while this one
// reads). Every table record is checked against the size of the source before the archive counts
// as open. An archive has no lock: Preload, ReadEntry, GetEntryData and Close must not overlap on
// different threads, while streams of file archives each have their own file and may be read on
// any thread. Entry streams must not outlive their archive, nor a nested archive its parents.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "talos/FileArchiver/ArchiveFormat.h"
#include "talos/FileArchiver/FileStream.h"

namespace Talos::FileArchiver {

class TaArchiveManager {
public:
    TaArchiveManager() = default;
    TaArchiveManager(const TaArchiveManager&) = delete;
    TaArchiveManager& operator=(const TaArchiveManager&) = delete;
    virtual ~TaArchiveManager();

    // Opens the archive file at the path (made absolute against the base directory) with the key;
    // false when already open, when the file cannot be read or is no valid archive.
    bool Open(const std::string& path, std::uint8_t key);
    // Opens an archive held in the caller's buffer; false as for Open.
    bool OpenFromMemory(const void* buffer, std::uint32_t size, std::uint8_t key);
    // Opens the parent's entry of that name as an archive; false when already open, without a
    // parent, when the parent has no such entry or when the entry is no valid archive.
    bool OpenNested(TaArchiveManager* parent, const std::string& memberName, std::uint8_t key);

    // Loads every non-empty entry into memory; false when a read fails. Not for archives whose
    // entries are compressed one by one (false, nothing loaded).
    bool Preload();
    // The entry's bytes in memory (preloaded or solid), or null when they are not loaded, the entry
    // is empty or the index is out of range. `size` gets the entry's size (0 out of range).
    const std::uint8_t* GetEntryData(std::uint32_t index, std::uint32_t& size) const;
    // A copy of the entry's bytes, inflated when compressed; null when the entry is empty, the
    // index is out of range, or the bytes cannot be read or inflated. `size` gets the size read.
    std::unique_ptr<std::uint8_t[]> ReadEntry(std::uint32_t index, std::uint32_t& size);
    // A stream over the entry's bytes (for an entry compressed on its own, its stored zlib bytes);
    // null when the index is out of range or the source cannot be opened.
    std::unique_ptr<TaFileStream> OpenEntryStream(std::uint32_t index);
    // The stream of the first entry of that name (exact bytes); null in an unnamed archive or when
    // no entry matches.
    std::unique_ptr<TaFileStream> OpenEntryStreamByName(std::string_view name);
    // The index of the first entry of that name, or -1 (also in an unnamed archive and for "").
    int FindEntry(std::string_view name) const;

    // Releases the source, the table and every loaded entry.
    void Close();

    bool IsOpen() const { return open_; }
    // Why the last open failed, in words for the user ("missing", "cut short ...", "corrupt at entry
    // 3 ..."); empty after an open that succeeded and before any.
    const std::string& GetOpenError() const { return openError_; }
    // The file path or member name the archive was opened with (empty for memory).
    const std::string& GetName() const { return name_; }
    std::uint32_t GetEntryCount() const {
        return open_ ? static_cast<std::uint32_t>(entries_.size() - 1) : 0;
    }
    std::uint32_t GetFlags() const { return flags_; }

private:
    enum class SourceKind { File, Memory, Parent };
    struct Entry {
        std::uint32_t size = 0;
        std::uint32_t offset = 0;
        const std::uint8_t* data = nullptr;
    };

    bool Load(std::shared_ptr<IO::ITalosStreamReader> source, SourceKind kind, std::string name,
              std::uint8_t key);
    bool ReadHeaderAndTable();
    bool ReadTable(std::uint16_t count);
    bool TableFitsSource();
    bool InflateSolid();
    bool ReadStored(std::uint32_t offset, std::uint32_t length, std::uint8_t* out) const;
    std::shared_ptr<IO::ITalosStreamReader> OpenSourceAgain() const;
    std::uint32_t StoredLength(std::uint32_t index) const;
    // Records why the open fails; false.
    bool Fail(std::string reason);
    bool Has(std::uint32_t flag) const { return (flags_ & flag) != 0; }
    bool InRange(std::uint32_t index) const { return open_ && index < GetEntryCount(); }

    std::shared_ptr<IO::ITalosStreamReader> source_;
    SourceKind kind_ = SourceKind::File;
    TaArchiveManager* parent_ = nullptr;
    const void* memory_ = nullptr;
    bool open_ = false;
    std::string name_;
    std::string openError_;
    std::uint8_t key_ = 0;
    std::uint32_t flags_ = 0;
    std::uint32_t sourceSize_ = 0;
    std::uint64_t tableEnd_ = 0;
    std::vector<Entry> entries_;  // the table and its sentinel {0, source size}
    std::vector<std::array<char, kNameBlockSize>> names_;
    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;  // memory that loaded entries point into
};

}  // namespace Talos::FileArchiver

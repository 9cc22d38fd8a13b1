/*
 * Parses an archive's header and table, checks the records against the source's size, then hands
 * out entries as pointers, copies or streams. The ways to open each build a reader and meet in
 * Load, which fills the shared state and sets open_ last, or rolls back through Close. A solid
 * archive is inflated whole while opening; entries compressed one by one stay stored until
 * ReadEntry inflates them. ReadEntry and Preload share the position of source_, whereas an entry
 * stream gets a memory reader or a newly opened source.
 */
#include "talos/FileArchiver/ArchiveManager.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "talos/IO/FileStreamIO.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/MemoryStreamReader.h"

namespace Talos::FileArchiver {
namespace {

std::uint16_t LoadU16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Low byte first. Each byte is widened to 32 unsigned bits before its shift, because as a promoted
// int a top byte of 0x80 or more would reach the sign bit.
std::uint32_t LoadU32(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} | (std::uint32_t{bytes[1]} << 8) | (std::uint32_t{bytes[2]} << 16) |
           (std::uint32_t{bytes[3]} << 24);
}

// Reads exactly `length` bytes, across as many reads as the reader needs.
bool ReadExactly(IO::ITalosStreamReader& reader, std::uint8_t* out, std::uint64_t length) {
    while (length > 0) {
        std::uint32_t read = 0;
        const auto piece = static_cast<std::uint32_t>(std::min<std::uint64_t>(length, 1u << 30));
        // A successful read of zero bytes counts as a failure, since it would otherwise repeat
        // this loop forever.
        if (!reader.ReadEx(out, piece, read) || read == 0) {
            return false;
        }
        out += read;
        length -= read;
    }
    return true;
}

std::unique_ptr<std::uint8_t[]> Allocate(std::uint64_t size) {
    return std::unique_ptr<std::uint8_t[]>(new (std::nothrow) std::uint8_t[size]);
}

// zlib's one-shot inflation into exactly `size` bytes.
bool InflateExactly(const std::uint8_t* stored, std::uint64_t storedLength, std::uint8_t* out,
                    std::uint64_t size) {
    // Goes in as the room in the output and comes back as the bytes written. A stream that
    // inflates to less still returns Z_OK, so the count is compared too.
    uLongf produced = size;
    return uncompress(out, &produced, stored, storedLength) == Z_OK && produced == size;
}

}  // namespace

TaArchiveManager::~TaArchiveManager() {
    Close();
}

bool TaArchiveManager::Open(const std::string& path, std::uint8_t key) {
    if (open_) {
        return false;
    }
    auto file = std::make_shared<IO::TaFileStreamIO>();
    if (!file->Open(path)) {
        return Fail(IO::FileExists(path) ? "cannot be read" : "missing");
    }
    return Load(std::move(file), SourceKind::File, path, key);
}

bool TaArchiveManager::OpenFromMemory(const void* buffer, std::uint32_t size, std::uint8_t key) {
    if (open_ || buffer == nullptr) {
        return false;
    }
    memory_ = buffer;
    return Load(std::make_shared<IO::TaMemoryStreamReader>(buffer, size), SourceKind::Memory, {}, key);
}

bool TaArchiveManager::OpenNested(TaArchiveManager* parent, const std::string& memberName, std::uint8_t key) {
    if (open_ || parent == nullptr) {
        return false;
    }
    // A member compressed on its own arrives here as its zlib bytes and fails the header check;
    // members stored plain or held by a solid parent can be opened.
    std::shared_ptr<IO::ITalosStreamReader> member = parent->OpenEntryStreamByName(memberName);
    if (!member) {
        return Fail("no member of that name");
    }
    parent_ = parent;
    return Load(std::move(member), SourceKind::Parent, memberName, key);
}

bool TaArchiveManager::Load(std::shared_ptr<IO::ITalosStreamReader> source, SourceKind kind, std::string name,
                            std::uint8_t key) {
    source_ = std::move(source);
    kind_ = kind;
    name_ = std::move(name);
    key_ = key;
    sourceSize_ = source_->GetSize();
    openError_.clear();
    // The order matters: the fit check needs the table, and InflateSolid allocates by sizes that
    // the check has bounded. Until this assignment open_ is false, so InRange rejects every index.
    open_ = ReadHeaderAndTable() && TableFitsSource() && (!Has(kSolid) || InflateSolid());
    if (!open_) {
        // Close also clears openError_, so the reason is carried across it.
        std::string error = std::move(openError_);
        Close();
        openError_ = std::move(error);
    }
    return open_;
}

bool TaArchiveManager::Fail(std::string reason) {
    openError_ = std::move(reason);
    return false;
}

bool TaArchiveManager::ReadHeaderAndTable() {
    std::uint8_t header[kHeaderSize];
    if (!source_->SeekToBegin() || !ReadExactly(*source_, header, kHeaderSize)) {
        return Fail("cut short before the end of its header");
    }
    if (std::memcmp(header, kArchiveMagic, sizeof kArchiveMagic) != 0) {
        return Fail("not an archive (no TFR0 header)");
    }
    if (LoadU16(header + 4) != kArchiveVersion) {
        return Fail("corrupt: archive version " + std::to_string(LoadU16(header + 4)) + " instead of " +
                    std::to_string(kArchiveVersion));
    }
    flags_ = LoadU32(header + 8);
    return ReadTable(LoadU16(header + 6));
}

bool TaArchiveManager::ReadTable(std::uint16_t count) {
    const std::size_t stride = kRecordSize + (Has(kNamed) ? kNameBlockSize : 0);
    tableEnd_ = kHeaderSize + std::uint64_t{count} * stride;
    // A table that would run past the source gets no allocation, and the test below rejects it.
    // Later code relies on that test when it subtracts tableEnd_ from sourceSize_.
    std::vector<std::uint8_t> table(tableEnd_ > sourceSize_ ? 0 : tableEnd_ - kHeaderSize);
    if (tableEnd_ > sourceSize_ || !ReadExactly(*source_, table.data(), table.size())) {
        return Fail("cut short inside its table of " + std::to_string(count) + " entries");
    }
    // Sizes, offsets and names are scrambled together, so this must precede the decoding of
    // records.
    if (Has(kScrambled)) {
        DescrambleBytes(table.data(), table.size(), key_);
    }
    entries_.resize(std::size_t{count} + 1);
    names_.resize(Has(kNamed) ? count : 0);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* record = table.data() + i * stride;
        entries_[i].size = LoadU32(record);
        entries_[i].offset = LoadU32(record + 4);
        if (Has(kNamed)) {
            std::memcpy(names_[i].data(), record + kRecordSize, kNameBlockSize);
        }
    }
    // The sentinel's offset closes the last entry's extent. With compressed entries at offsets 100
    // and 160 in a 200-byte source, the stored lengths are 160 - 100 = 60 and 200 - 160 = 40.
    entries_[count] = Entry{0, sourceSize_, nullptr};
    return true;
}

// Every record must describe bytes that the source can hold: plain entries lie inside it,
// compressed extents follow each other after the table, and no size exceeds what its zlib bytes
// can inflate to.
bool TaArchiveManager::TableFitsSource() {
    const std::size_t count = entries_.size() - 1;
    if (Has(kSolid)) {
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < count; ++i) {
            total += entries_[i].size;
        }
        // This bound keeps a damaged table from making InflateSolid allocate far more than the
        // block could yield.
        return total <= (sourceSize_ - tableEnd_) * kMaxInflateRatio ||
               Fail("corrupt: its entries need more bytes than its compressed block holds (cut short?)");
    }
    for (std::size_t i = 0; i < count; ++i) {
        const Entry& entry = entries_[i];
        if (!Has(kCompressed)) {
            // Comparing with the space left avoids a 32-bit wrap in offset + size. In a 1000-byte
            // source, offset 900 with size 200 fails because only 100 bytes remain.
            if (entry.offset > sourceSize_ || entry.size > sourceSize_ - entry.offset) {
                return Fail("corrupt at entry " + std::to_string(i) + ": it ends past the end of the file");
            }
            continue;
        }
        const std::uint32_t next = entries_[i + 1].offset;
        // Testing next < offset first matters because the subtraction is unsigned and would wrap
        // to a huge length. As the last next is the source size, the chain also keeps every extent
        // inside the source.
        if (entry.offset < tableEnd_ || next < entry.offset ||
            entry.size > std::uint64_t{next - entry.offset} * kMaxInflateRatio) {
            return Fail("corrupt at entry " + std::to_string(i) +
                        ": its compressed bytes do not fit the file");
        }
    }
    return true;
}

bool TaArchiveManager::InflateSolid() {
    std::uint64_t total = 0;
    for (const Entry& entry : entries_) {
        total += entry.size;
    }
    if (total == 0) {
        return true;
    }
    const std::uint64_t storedLength = sourceSize_ - tableEnd_;
    const std::unique_ptr<std::uint8_t[]> stored = Allocate(storedLength);
    std::unique_ptr<std::uint8_t[]> block = Allocate(total);
    if (!stored || !block) {
        return Fail("too large to load");
    }
    if (!source_->Seek(static_cast<std::uint32_t>(tableEnd_)) ||
        !ReadExactly(*source_, stored.get(), storedLength) ||
        !InflateExactly(stored.get(), storedLength, block.get(), total)) {
        return Fail("corrupt: its compressed block does not inflate to its entries");
    }
    // In a solid archive the scrambling lies under the compression, so it is undone after
    // inflating. Entries compressed one by one are descrambled first, in ReadStored, and inflated
    // afterwards.
    if (Has(kScrambled)) {
        DescrambleBytes(block.get(), total, key_);
    }
    std::uint8_t* next = block.get();
    for (Entry& entry : entries_) {
        // Entries lie back to back in table order, and their offsets go unused: sizes 10, 0 and 5
        // give data at 0, null and data at 10.
        entry.data = entry.size != 0 ? next : nullptr;
        next += entry.size;
    }
    blocks_.push_back(std::move(block));
    return true;
}

bool TaArchiveManager::ReadStored(std::uint32_t offset, std::uint32_t length, std::uint8_t* out) const {
    if (!source_->Seek(offset) || !ReadExactly(*source_, out, length)) {
        return false;
    }
    if (Has(kScrambled)) {
        DescrambleBytes(out, length, key_);
    }
    return true;
}

bool TaArchiveManager::Preload() {
    if (!open_ || (Has(kCompressed) && !Has(kSolid))) {
        return false;
    }
    for (std::size_t i = 0; i + 1 < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        // Skipping loaded entries lets a call after a failure continue where the last one stopped,
        // and leaves a solid archive nothing to read.
        if (entry.data != nullptr || entry.size == 0) {
            continue;
        }
        std::unique_ptr<std::uint8_t[]> bytes = Allocate(entry.size);
        if (!bytes || !ReadStored(entry.offset, entry.size, bytes.get())) {
            return false;
        }
        // The pointer stays valid when blocks_ grows, because the owning unique_ptr moves and the
        // array behind it does not.
        entry.data = bytes.get();
        blocks_.push_back(std::move(bytes));
    }
    return true;
}

const std::uint8_t* TaArchiveManager::GetEntryData(std::uint32_t index, std::uint32_t& size) const {
    if (!InRange(index)) {
        size = 0;
        return nullptr;
    }
    // The size is reported even when the bytes are not loaded, so callers must test the pointer.
    size = entries_[index].size;
    return entries_[index].data;
}

std::unique_ptr<std::uint8_t[]> TaArchiveManager::ReadEntry(std::uint32_t index, std::uint32_t& size) {
    size = 0;
    if (!InRange(index) || entries_[index].size == 0) {
        return nullptr;
    }
    const Entry& entry = entries_[index];
    std::unique_ptr<std::uint8_t[]> bytes = Allocate(entry.size);
    if (!bytes) {
        return nullptr;
    }
    // Loaded bytes are already inflated and descrambled. Non-empty entries of a solid archive end
    // here too, which leaves the compressed branch to entries compressed one by one.
    if (entry.data != nullptr) {
        std::memcpy(bytes.get(), entry.data, entry.size);
    } else if (Has(kCompressed)) {
        const std::uint32_t storedLength = StoredLength(index);
        const std::unique_ptr<std::uint8_t[]> stored = Allocate(storedLength);
        if (!stored || !ReadStored(entry.offset, storedLength, stored.get()) ||
            !InflateExactly(stored.get(), storedLength, bytes.get(), entry.size)) {
            return nullptr;
        }
    } else if (!ReadStored(entry.offset, entry.size, bytes.get())) {
        return nullptr;
    }
    size = entry.size;
    return bytes;
}

// The bytes an entry takes up in the source, for a compressed one up to the next record's offset.
// The index must be in range, so that index + 1 reaches the sentinel at most.
std::uint32_t TaArchiveManager::StoredLength(std::uint32_t index) const {
    if (Has(kCompressed) && !Has(kSolid)) {
        return entries_[index + 1].offset - entries_[index].offset;
    }
    return entries_[index].size;
}

// Gives a stream a reader with its own position, so that reading it does not move source_ or
// another stream. For a nested archive the request climbs through the parents until a file, a
// buffer or a loaded entry supplies the bytes.
std::shared_ptr<IO::ITalosStreamReader> TaArchiveManager::OpenSourceAgain() const {
    switch (kind_) {
        case SourceKind::File: {
            auto file = std::make_shared<IO::TaFileStreamIO>();
            return file->Open(name_) ? file : nullptr;
        }
        case SourceKind::Memory:
            return std::make_shared<IO::TaMemoryStreamReader>(memory_, sourceSize_);
        case SourceKind::Parent:
            return parent_->OpenEntryStreamByName(name_);
    }
    return nullptr;
}

std::unique_ptr<TaFileStream> TaArchiveManager::OpenEntryStream(std::uint32_t index) {
    if (!InRange(index)) {
        return nullptr;
    }
    const Entry& entry = entries_[index];
    // Bytes in memory are already descrambled, hence no key. The solid test catches empty entries,
    // whose data is null and whose offsets TableFitsSource does not check.
    if (entry.data != nullptr || Has(kSolid)) {
        return TaFileStream::Create(std::make_shared<IO::TaMemoryStreamReader>(entry.data, entry.size), 0,
                                    entry.size, std::nullopt);
    }
    return TaFileStream::Create(OpenSourceAgain(), entry.offset, StoredLength(index),
                                Has(kScrambled) ? std::optional<std::uint8_t>(key_) : std::nullopt);
}

std::unique_ptr<TaFileStream> TaArchiveManager::OpenEntryStreamByName(std::string_view name) {
    const int index = FindEntry(name);
    return index < 0 ? nullptr : OpenEntryStream(static_cast<std::uint32_t>(index));
}

int TaArchiveManager::FindEntry(std::string_view name) const {
    // Without the test for an empty name, "" would match the first entry whose name block begins
    // with a zero byte.
    if (!open_ || name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::array<char, kNameBlockSize>& block = names_[i];
        // A name that fills its block has no terminator; find then returns the end and the whole
        // block is compared.
        const auto terminator = std::find(block.begin(), block.end(), '\0');
        if (std::string_view(block.data(), static_cast<std::size_t>(terminator - block.begin())) == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Also runs on an archive that failed halfway through Load. kind_ keeps its old value, which is
// not read until Load has set it again.
void TaArchiveManager::Close() {
    source_.reset();
    parent_ = nullptr;
    memory_ = nullptr;
    open_ = false;
    name_.clear();
    openError_.clear();
    key_ = 0;
    flags_ = 0;
    sourceSize_ = 0;
    tableEnd_ = 0;
    entries_.clear();
    names_.clear();
    blocks_.clear();
}

}  // namespace Talos::FileArchiver

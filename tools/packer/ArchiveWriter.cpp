/*
 * Builds an archive in memory as a header, a table with one record for each entry, and the data.
 * BuildArchive prepares the stored form of separately kept entries first, because the offsets in
 * the table depend on the stored sizes. Scrambling covers the table and the data but leaves the
 * header plain. Its order relative to compression differs between per-entry and solid archives.
 */
#include "tools/packer/ArchiveWriter.h"

#include <zlib.h>

#include <cstring>
#include <limits>

namespace packer {
namespace {

namespace format = Talos::FileArchiver;

// Low byte first, whatever the host's byte order: 0x1234 is written as 34 12.
void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Sizes are summed in 64 bits and narrowed here, so a value too large raises an error instead of
// wrapping.
std::uint32_t Checked32(std::uint64_t value) {
    if (value > std::numeric_limits<std::uint32_t>::max()) {
        throw PackError("the archive would be larger than 4 GiB");
    }
    return static_cast<std::uint32_t>(value);
}

std::vector<std::uint8_t> Deflate(const std::vector<std::uint8_t>& bytes) {
    // compressBound gives the worst-case size; compress2 then replaces `length` with the size
    // really used, to which the buffer is cut.
    uLongf length = compressBound(bytes.size());
    std::vector<std::uint8_t> stored(length);
    if (compress2(stored.data(), &length, bytes.data(), bytes.size(), Z_BEST_COMPRESSION) != Z_OK) {
        throw PackError("zlib could not compress an entry");
    }
    stored.resize(length);
    return stored;
}

std::vector<std::uint8_t> Scrambled(std::vector<std::uint8_t> bytes, const ArchiveOptions& options) {
    if (options.scrambled) {
        format::ScrambleBytes(bytes.data(), bytes.size(), options.key);
    }
    return bytes;
}

// Without compression neither kCompressed nor kSolid is set, and a solid archive sets kSolid
// alone.
std::uint32_t Flags(const ArchiveOptions& options) {
    std::uint32_t flags = options.scrambled ? format::kScrambled : 0;
    flags |= options.named ? format::kNamed : 0;
    flags |= options.compression == Compression::PerEntry ? format::kCompressed : 0;
    flags |= options.compression == Compression::Solid ? format::kSolid : 0;
    return flags;
}

void CheckNames(const std::vector<ArchiveEntry>& entries) {
    for (const ArchiveEntry& entry : entries) {
        // A name must be shorter than its block, so at least one zero byte follows it there. An
        // embedded zero would cut the name short for a reader that stops at the first one.
        if (entry.name.empty() || entry.name.size() >= format::kNameBlockSize ||
            entry.name.find('\0') != std::string::npos) {
            throw PackError("entry name \"" + entry.name + "\" must hold 1 to 127 bytes and no zero byte");
        }
    }
}

// The bytes each entry stores after the table (nothing for a solid archive, whose data is one
// stream of its own).
std::vector<std::vector<std::uint8_t>> StoredData(const std::vector<ArchiveEntry>& entries,
                                                  const ArchiveOptions& options) {
    std::vector<std::vector<std::uint8_t>> stored;
    for (const ArchiveEntry& entry : entries) {
        // Compresses first and scrambles the result, so a reader has to unscramble an entry before
        // inflating it.
        stored.push_back(Scrambled(
            options.compression == Compression::PerEntry ? Deflate(entry.bytes) : entry.bytes, options));
    }
    return stored;
}

std::vector<std::uint8_t> SolidStream(const std::vector<ArchiveEntry>& entries,
                                      const ArchiveOptions& options) {
    std::vector<std::uint8_t> all;
    for (const ArchiveEntry& entry : entries) {
        all.insert(all.end(), entry.bytes.begin(), entry.bytes.end());
    }
    // The reverse of StoredData's order: the joined entries are scrambled first and then
    // compressed as one stream.
    return Deflate(Scrambled(std::move(all), options));
}

}  // namespace

std::vector<std::uint8_t> BuildArchive(const std::vector<ArchiveEntry>& entries,
                                       const ArchiveOptions& options) {
    // The header stores the entry count in 16 bits.
    if (entries.size() > std::numeric_limits<std::uint16_t>::max()) {
        throw PackError("an archive holds at most 65535 entries");
    }
    if (options.named) {
        CheckNames(entries);
    }
    const bool solid = options.compression == Compression::Solid;
    const std::vector<std::vector<std::uint8_t>> stored =
        solid ? std::vector<std::vector<std::uint8_t>>{} : StoredData(entries, options);

    std::vector<std::uint8_t> table;
    // Offsets count from the start of the archive, so the first data byte lies behind the header
    // and the whole table. If the first entry stores 10 bytes, the second one's offset is 10
    // higher.
    std::uint64_t offset =
        format::kHeaderSize +
        entries.size() * (format::kRecordSize + (options.named ? format::kNameBlockSize : 0));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // This is the entry's original size, not its stored size. A solid archive writes 0 as the
        // offset, since its entries have no place of their own in the file.
        PutU32(table, Checked32(entries[i].bytes.size()));
        PutU32(table, solid ? 0 : Checked32(offset));
        PutU32(table, 0);
        if (options.named) {
            const std::size_t at = table.size();
            // The zero fill pads the name to the fixed block size.
            table.resize(at + format::kNameBlockSize, 0);
            std::memcpy(table.data() + at, entries[i].name.data(), entries[i].name.size());
        }
        offset += solid ? 0 : stored[i].size();
    }

    std::vector<std::uint8_t> archive(std::begin(format::kArchiveMagic), std::end(format::kArchiveMagic));
    PutU16(archive, format::kArchiveVersion);
    PutU16(archive, static_cast<std::uint16_t>(entries.size()));
    PutU32(archive, Flags(options));
    // The table is scrambled as one block, names included.
    const std::vector<std::uint8_t> scrambledTable = Scrambled(std::move(table), options);
    archive.insert(archive.end(), scrambledTable.begin(), scrambledTable.end());
    if (solid) {
        const std::vector<std::uint8_t> stream = SolidStream(entries, options);
        archive.insert(archive.end(), stream.begin(), stream.end());
    }
    // `stored` is empty for a solid archive, so nothing follows its stream.
    for (const std::vector<std::uint8_t>& bytes : stored) {
        archive.insert(archive.end(), bytes.begin(), bytes.end());
    }
    // Called for its check alone: the offsets cover where entries begin, but the last one could
    // still end beyond 4 GiB.
    Checked32(archive.size());
    return archive;
}

}  // namespace packer

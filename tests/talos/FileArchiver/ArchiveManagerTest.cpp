#include "talos/FileArchiver/ArchiveManager.h"

#include <gtest/gtest.h>

#include <cstring>

#include "support/TempDirectory.h"
#include "tools/packer/ArchiveWriter.h"

using namespace Talos::FileArchiver;
using packer::ArchiveEntry;
using packer::ArchiveOptions;
using packer::BuildArchive;
using packer::Compression;
using Bytes = std::vector<std::uint8_t>;

namespace {

Bytes Text(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>((i * 7 + i / 13) & 0xFF);
    }
    return bytes;
}

const std::vector<ArchiveEntry> kSampleEntries = {
    {"alpha", Text("first entry")}, {"empty", {}}, {"gamma", Pattern(5000)}, {"delta", Text("last")}};

// The entry read whole (empty when ReadEntry gives null); `size` gets the size ReadEntry gave.
Bytes ReadWhole(TaArchiveManager& archive, std::uint32_t index, std::uint32_t& size) {
    const std::unique_ptr<std::uint8_t[]> bytes = archive.ReadEntry(index, size);
    return bytes ? Bytes(bytes.get(), bytes.get() + size) : Bytes{};
}

Bytes ReadWhole(TaArchiveManager& archive, std::uint32_t index) {
    std::uint32_t size = 0;
    return ReadWhole(archive, index, size);
}

Bytes ReadStream(TaFileStream& stream) {
    Bytes all;
    std::uint8_t piece[777];
    std::uint32_t count = 0;
    while (stream.ReadEx(piece, sizeof piece, count)) {
        all.insert(all.end(), piece, piece + count);
    }
    return all;
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

class ArchiveTest : public ::testing::Test {
protected:
    // Opens the bytes as an archive file of the base directory.
    bool OpenFile(TaArchiveManager& archive, const Bytes& bytes, const char* name = "test.dat") {
        dir.Write(name, bytes);
        return archive.Open(name, kGameArchiveKey);
    }

    TempDirectory dir;
    ScopedBaseDirectory base{dir.Path()};
};

}  // namespace

TEST(ArchiveFormat, ScramblingRotatesAndMixesWithTheKey) {
    struct Case {
        std::uint8_t key, stored, reads;
    };
    const Case cases[] = {{0x00, 0xB1, 0xB1}, {0x03, 0xB1, 0x35}, {0x6B, 0xB1, 0x5D}, {0x08, 0xB1, 0xB9}};
    for (const Case& c : cases) {
        EXPECT_EQ(Descramble(c.stored, c.key), c.reads) << int{c.key};
        EXPECT_EQ(Scramble(c.reads, c.key), c.stored) << int{c.key};
    }
}

TEST_F(ArchiveTest, ReadsAHandWrittenArchive) {
    const Bytes plain = {'T', 'F', 'R', '0', 2, 0, 1, 0, 0, 0, 0, 0,   2,
                         0,   0,   0,   24,  0, 0, 0, 0, 0, 0, 0, 'h', 'i'};
    TaArchiveManager archive;
    ASSERT_TRUE(archive.OpenFromMemory(plain.data(), plain.size(), kGameArchiveKey));
    EXPECT_EQ(ReadWhole(archive, 0), Text("hi"));

    const Bytes empty = {'T', 'F', 'R', '0', 2, 0, 0, 0, 0x1D, 0, 0, 0};
    TaArchiveManager none;
    ASSERT_TRUE(none.OpenFromMemory(empty.data(), empty.size(), kGameArchiveKey));
    EXPECT_EQ(none.GetEntryCount(), 0U);
}

// Every combination of naming, compression and scrambling, from a file and from memory, read the
// way the loaders read: whole, preloaded in place and as streams.
TEST_F(ArchiveTest, RoundTripsEveryFormatFromFileAndMemory) {
    for (const bool named : {true, false}) {
        for (const Compression compression : {Compression::None, Compression::PerEntry, Compression::Solid}) {
            for (const bool scrambled : {true, false}) {
                for (const bool fromFile : {true, false}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "named " << named << " compression " << static_cast<int>(compression)
                                 << " scrambled " << scrambled << " file " << fromFile);
                    const Bytes bytes =
                        BuildArchive(kSampleEntries, {named, compression, scrambled, kGameArchiveKey});
                    TaArchiveManager archive;
                    ASSERT_TRUE(fromFile
                                    ? OpenFile(archive, bytes)
                                    : archive.OpenFromMemory(bytes.data(), bytes.size(), kGameArchiveKey));
                    ASSERT_EQ(archive.GetEntryCount(), kSampleEntries.size());

                    for (std::uint32_t i = 0; i < kSampleEntries.size(); ++i) {
                        std::uint32_t size = 99;
                        EXPECT_EQ(ReadWhole(archive, i, size), kSampleEntries[i].bytes) << i;
                        EXPECT_EQ(size, kSampleEntries[i].bytes.size());
                    }
                    if (compression != Compression::PerEntry) {
                        ASSERT_TRUE(archive.Preload());
                        for (std::uint32_t i = 0; i < kSampleEntries.size(); ++i) {
                            std::uint32_t size = 0;
                            const std::uint8_t* data = archive.GetEntryData(i, size);
                            EXPECT_EQ(data ? Bytes(data, data + size) : Bytes{}, kSampleEntries[i].bytes)
                                << i;
                            auto stream = archive.OpenEntryStream(i);
                            ASSERT_TRUE(stream);
                            EXPECT_EQ(ReadStream(*stream), kSampleEntries[i].bytes) << i;
                        }
                    }
                    EXPECT_EQ(archive.FindEntry("gamma"), named ? 2 : -1);
                    EXPECT_EQ(archive.OpenEntryStreamByName("delta") != nullptr, named);
                }
            }
        }
    }
}

TEST_F(ArchiveTest, StreamsOfAFileArchiveReadInPlaceAndIndependently) {
    TaArchiveManager archive;
    ASSERT_TRUE(OpenFile(archive, BuildArchive(kSampleEntries, {})));
    auto first = archive.OpenEntryStreamByName("gamma");
    auto second = archive.OpenEntryStream(2);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetSize(), 5000U);

    std::uint8_t buffer[100];
    std::uint32_t count = 0;
    ASSERT_TRUE(first->Seek(4970));
    ASSERT_TRUE(first->ReadEx(buffer, 100, count));
    EXPECT_EQ(count, 30U);  // stops at the end of the entry, not of the file
    EXPECT_EQ(std::memcmp(buffer, kSampleEntries[2].bytes.data() + 4970, 30), 0);
    EXPECT_TRUE(first->IsEof());
    EXPECT_FALSE(first->ReadEx(buffer, 100, count));

    ASSERT_TRUE(second->ReadEx(buffer, 10, count));  // the other stream has not moved
    EXPECT_EQ(std::memcmp(buffer, kSampleEntries[2].bytes.data(), 10), 0);
    std::uint32_t position = 0;
    ASSERT_TRUE(second->Tell(position));
    EXPECT_EQ(position, 10U);
    EXPECT_FALSE(second->Seek(5001));
    EXPECT_FALSE(second->Skip(-11));
    EXPECT_TRUE(second->SeekToEnd());
    EXPECT_TRUE(second->IsEof());
}

TEST_F(ArchiveTest, NamesMatchExactlyAndIndexesAreChecked) {
    TaArchiveManager archive;
    ASSERT_TRUE(OpenFile(archive, BuildArchive(kSampleEntries, {})));
    EXPECT_FALSE(archive.OpenEntryStreamByName("Alpha"));
    EXPECT_FALSE(archive.OpenEntryStreamByName("alph"));
    EXPECT_FALSE(archive.OpenEntryStreamByName(""));
    EXPECT_FALSE(archive.Open("test.dat", kGameArchiveKey));  // already open

    std::uint32_t size = 7;
    EXPECT_FALSE(archive.ReadEntry(4, size));
    EXPECT_EQ(size, 0U);
    EXPECT_EQ(archive.GetEntryData(4, size), nullptr);
    EXPECT_FALSE(archive.OpenEntryStream(4));

    ASSERT_TRUE(archive.Preload());
    EXPECT_EQ(archive.GetEntryData(1, size), nullptr);  // an empty entry is not loaded
    EXPECT_EQ(size, 0U);
}

TEST_F(ArchiveTest, NestedArchivesReadThroughTheirParents) {
    const Bytes inner = BuildArchive(kSampleEntries, {true, Compression::Solid, true, kGameArchiveKey});
    const Bytes innerCompressed =
        BuildArchive(kSampleEntries, {false, Compression::PerEntry, true, kGameArchiveKey});
    const Bytes middle = BuildArchive({{"inner.cat", inner}, {"packed.cat", innerCompressed}}, {});
    const Bytes outer = BuildArchive({{"readme", Text("x")}, {"middle.cat", middle}}, {});

    for (const bool preloadOuter : {false, true}) {
        SCOPED_TRACE(preloadOuter ? "outer preloaded" : "outer on disk");
        TaArchiveManager top;
        ASSERT_TRUE(OpenFile(top, outer));
        if (preloadOuter) {
            ASSERT_TRUE(top.Preload());
        }
        TaArchiveManager second, third, fourth;
        ASSERT_TRUE(second.OpenNested(&top, "middle.cat", kGameArchiveKey));
        ASSERT_TRUE(third.OpenNested(&second, "inner.cat", kGameArchiveKey));
        ASSERT_TRUE(fourth.OpenNested(&second, "packed.cat", kGameArchiveKey));
        EXPECT_EQ(ReadWhole(third, 2), kSampleEntries[2].bytes);
        EXPECT_EQ(ReadWhole(fourth, 2), kSampleEntries[2].bytes);
        auto stream = third.OpenEntryStreamByName("alpha");
        ASSERT_TRUE(stream);
        EXPECT_EQ(ReadStream(*stream), kSampleEntries[0].bytes);
    }

    TaArchiveManager top, nested;
    ASSERT_TRUE(top.OpenFromMemory(outer.data(), outer.size(), kGameArchiveKey));
    EXPECT_FALSE(nested.OpenNested(nullptr, "middle.cat", kGameArchiveKey));
    EXPECT_FALSE(nested.OpenNested(&top, "missing.cat", kGameArchiveKey));
    EXPECT_FALSE(nested.OpenNested(&top, "readme", kGameArchiveKey));  // not an archive
    ASSERT_TRUE(nested.OpenNested(&top, "middle.cat", kGameArchiveKey));
    EXPECT_EQ(nested.GetName(), "middle.cat");
}

// Corrupt tables, cut files and broken zlib streams: each must be refused at open, leaving the
// archive closed, instead of reading outside the source or allocating what it claims.
TEST_F(ArchiveTest, RefusesTruncatedAndCorruptedArchives) {
    const std::vector<ArchiveEntry> two = {{"one", Text("first")}, {"two", Text("second entry")}};
    const ArchiveOptions plain{false, Compression::None, false, kGameArchiveKey};
    const ArchiveOptions perEntry{false, Compression::PerEntry, false, kGameArchiveKey};
    const ArchiveOptions solid{false, Compression::Solid, false, kGameArchiveKey};
    const std::size_t record1 = 12 + 12;  // unnamed: record i at 12 + 12 i

    struct Case {
        const char* fault;
        ArchiveOptions options;
        void (*corrupt)(Bytes&);
    };
    const Case cases[] = {
        {"bad magic", plain, [](Bytes& b) { b[3] = '1'; }},
        {"version 3", plain, [](Bytes& b) { b[4] = 3; }},
        {"header cut short", plain, [](Bytes& b) { b.resize(8); }},
        {"table cut short", plain, [](Bytes& b) { b.resize(12 + 12 + 11); }},
        {"count beyond the table", plain, [](Bytes& b) { b[6] = 200; }},
        {"entry beyond the end", plain, [](Bytes& b) { PutU32(b, record1 + 4, 0xFFFFFFF0u); }},
        {"size beyond the end", plain, [](Bytes& b) { PutU32(b, record1, 0x7FFFFFFFu); }},
        {"data cut short", plain, [](Bytes& b) { b.pop_back(); }},
        {"offsets out of order", perEntry, [](Bytes& b) { PutU32(b, 12 + 4, 60); }},
        {"offset inside the table", perEntry, [](Bytes& b) { PutU32(b, 12 + 4, 20); }},
        {"size no stream can inflate to", perEntry, [](Bytes& b) { PutU32(b, record1, 0xFFFFFFFFu); }},
        {"solid total too large", solid, [](Bytes& b) { PutU32(b, record1, 0xFFFFFFFFu); }},
        {"solid stream damaged", solid, [](Bytes& b) { b[b.size() - 9] ^= 0x55; }},
        {"solid stream cut short", solid, [](Bytes& b) { b.erase(b.end() - 4, b.end()); }},
        {"solid total too small", solid, [](Bytes& b) { PutU32(b, record1, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Bytes bytes = BuildArchive(two, c.options);
        c.corrupt(bytes);
        TaArchiveManager fromMemory, fromFile;
        EXPECT_FALSE(fromMemory.OpenFromMemory(bytes.data(), bytes.size(), kGameArchiveKey));
        EXPECT_FALSE(fromFile.IsOpen());
        EXPECT_FALSE(OpenFile(fromFile, bytes));
        EXPECT_FALSE(fromFile.IsOpen());
        EXPECT_EQ(fromFile.GetEntryCount(), 0U);
    }
}

TEST_F(ArchiveTest, ADamagedCompressedEntryFailsAloneWhenRead) {
    Bytes bytes = BuildArchive(kSampleEntries, {false, Compression::PerEntry, false, kGameArchiveKey});
    bytes[bytes.size() - 3] ^= 0xFF;  // inside the last entry's zlib stream
    TaArchiveManager archive;
    ASSERT_TRUE(OpenFile(archive, bytes));
    std::uint32_t size = 0;
    EXPECT_FALSE(archive.ReadEntry(3, size));
    EXPECT_EQ(size, 0U);
    EXPECT_EQ(ReadWhole(archive, 2), kSampleEntries[2].bytes);
    EXPECT_FALSE(archive.Preload());  // entries compressed one by one are read one by one
}

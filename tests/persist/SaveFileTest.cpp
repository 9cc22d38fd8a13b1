// The save container: header, scrambling, compressed body and check value.
#include "persist/SaveFile.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>

#include "persist/PackedRecord.h"
#include "persist/SaveScramble.h"
#include "persist/Serializer.h"
#include "support/ScriptedRandom.h"
#include "talos/Utility/Crc32.h"

namespace {

// The bytes go in raw, without a length before them, so the decoded body can be compared with the
// input directly.
Serializer BodyOf(const std::vector<std::uint8_t>& bytes) {
    Serializer body;
    body.WriteRaw(bytes.data(), bytes.size());
    return body;
}

// The fixed seed gives the same bytes on every run. Random bytes hardly compress, so the zlib
// stream comes out longer than its input, the case that needs a buffer larger than the body.
std::vector<std::uint8_t> RandomBytes(std::size_t size) {
    std::mt19937 engine(5);
    std::vector<std::uint8_t> bytes(size);
    for (std::uint8_t& byte : bytes) {
        byte = static_cast<std::uint8_t>(engine());
    }
    return bytes;
}

// The 16 header bytes of a file in the clear.
std::vector<std::uint8_t> PlainHeader(const std::vector<std::uint8_t>& file) {
    // Works on a copy, so the file stays scrambled. The file must hold at least kSaveHeaderSize
    // bytes, or the range runs past its end.
    std::vector<std::uint8_t> header(file.begin(), file.begin() + kSaveHeaderSize);
    UnscrambleWords(header.data(), header.size(), kSaveHeaderSeed, kSaveHeaderKey);
    return header;
}

// The inverse of PlainHeader. The header comes by value because scrambling changes it in place.
void ReplaceHeader(std::vector<std::uint8_t>& file, std::vector<std::uint8_t> header) {
    ScrambleWords(header.data(), header.size(), kSaveHeaderSeed, kSaveHeaderKey);
    std::copy(header.begin(), header.end(), file.begin());
}

TEST(SaveContainer, WritesTheHeaderFromThreeDrawsAndTheBodyAsAZlibStream) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The draws are used in this order: body seed, body key, slot. The seed keeps the low byte of
    // 0x100, which is 0, and with bit 0 set becomes 1; the even key 0x12345678 becomes 0x12345679;
    // the slot keeps the low byte of 0x1FF, which is 0xFF.
    ScriptedRandom random{0x100, 0x12345678, 0x1FF};
    std::uint32_t check = kSaveCheckStart;
    std::uint8_t slot = 0;
    std::vector<std::uint8_t> file = EncodeSaveFile(BodyOf(bytes), random, &check, &slot);
    ASSERT_GT(file.size(), kSaveHeaderSize);
    EXPECT_EQ(random.draws, 3);
    EXPECT_EQ(slot, 0xFF) << "the slot byte is handed out unmasked";

    const std::vector<std::uint8_t> header = PlainHeader(file);
    EXPECT_EQ(std::string(header.begin(), header.begin() + 4), "HM5E");
    EXPECT_EQ(LoadLittleEndian<std::uint32_t>(&header[4]), bytes.size());
    EXPECT_EQ(LoadLittleEndian<std::uint16_t>(&header[8]), kSaveVersion);
    EXPECT_EQ(header[10], 0xFF);
    EXPECT_EQ(header[11], 0x01) << "the body seed has bit 0 set";
    EXPECT_EQ(LoadLittleEndian<std::uint32_t>(&header[12]), 0x12345679u) << "the body key has bit 0 set";

    std::vector<std::uint8_t> stream(file.begin() + kSaveHeaderSize, file.end());
    // The body has its own seed and key, both read from the header, so the header must be
    // unscrambled first.
    UnscrambleWords(stream.data(), stream.size(), header[11], 0x12345679);
    EXPECT_EQ(check, Talos::Utility::UpdateCrc32(kSaveCheckStart, stream.data(), stream.size()))
        << "the check value covers the compressed bytes before scrambling";
    std::vector<std::uint8_t> inflated(bytes.size());
    // Goes in as the room in the buffer and comes back as the inflated length.
    uLongf size = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &size, stream.data(), stream.size()), Z_OK);
    EXPECT_EQ(inflated, bytes);
}

// Regression: the compressed body went into a buffer as large as the body itself, so an empty, small
// or incompressible body could not be saved at all.
TEST(SaveContainer, RoundTripsEmptySmallIncompressibleAndLargeBodies) {
    // Sizes 0, 1, 65536 and 1048576: the first three cannot shrink, and the last, one repeated
    // byte, shrinks greatly.
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{42}, RandomBytes(65536),
          std::vector<std::uint8_t>(1 << 20, 7)}) {
        CountingRandom random(3);
        std::uint32_t written = kSaveCheckStart;
        std::uint8_t writtenSlot = 0;
        const std::vector<std::uint8_t> file = EncodeSaveFile(BodyOf(bytes), random, &written, &writtenSlot);
        ASSERT_FALSE(file.empty()) << bytes.size();
        Deserializer body;
        std::uint32_t read = kSaveCheckStart;
        std::uint8_t readSlot = 0;
        ASSERT_TRUE(DecodeSaveFile(file, body, &read, &readSlot)) << bytes.size();
        EXPECT_EQ(body.Data(), bytes);
        // Decoding leaves the body at its start, ready for the first section.
        EXPECT_EQ(body.Position(), 0u);
        EXPECT_EQ(body.Version(), kSaveVersion);
        EXPECT_EQ(read, written);
        EXPECT_EQ(readSlot, writtenSlot);
    }
}

TEST(SaveContainer, ABodyAboveTheCapIsNotWritten) {
    CountingRandom random(3);
    // An empty result is the sign of failure. The check value and slot are optional, so null is
    // passed for both.
    EXPECT_TRUE(
        EncodeSaveFile(BodyOf(std::vector<std::uint8_t>(kMaxSaveBodySize + 1)), random, nullptr, nullptr)
            .empty());
}

struct Damage {
    const char* what;
    // A plain function pointer suffices because the lambdas below capture nothing.
    void (*apply)(std::vector<std::uint8_t>& file);
};

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

// Regression: the body size of the header was trusted (a huge one allocated without bound, a wrong one
// left a body of another size than written), and seeds or keys of 0 passed.
TEST_P(DamagedFiles, AreRefusedWithAnEmptyBody) {
    CountingRandom random(11);
    std::vector<std::uint8_t> file = EncodeSaveFile(BodyOf(RandomBytes(3000)), random, nullptr, nullptr);
    GetParam().apply(file);
    // Starts with content so that a refusal which merely leaves the body alone fails the test: it
    // has to be emptied and its version set to 0.
    Deserializer body(std::vector<std::uint8_t>{1, 2, 3});
    EXPECT_FALSE(DecodeSaveFile(file, body, nullptr, nullptr)) << GetParam().what;
    EXPECT_TRUE(body.Data().empty());
    EXPECT_EQ(body.Version(), 0u);
}

// Changes one byte of the clear header and scrambles it again, so that decoding meets exactly one
// wrong field instead of a garbled header.
void SetHeaderByte(std::vector<std::uint8_t>& file, std::size_t at, std::uint8_t value) {
    std::vector<std::uint8_t> header = PlainHeader(file);
    header[at] = value;
    ReplaceHeader(file, header);
}

// The size is the little-endian word at offset 4. The compressed stream is left as it was, so the
// two disagree.
void SetBodySize(std::vector<std::uint8_t>& file, std::uint32_t size) {
    std::vector<std::uint8_t> header = PlainHeader(file);
    StoreLittleEndian(&header[4], size);
    ReplaceHeader(file, header);
}

// Every case starts from a 3000-byte body, hence 2999 and 3001 as the nearest wrong sizes. Fifteen
// bytes is one short of a header and sixteen leaves no stream behind it. Random content keeps the
// stream long enough for the half-way positions to fall in the body.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFiles,
    ::testing::Values(
        Damage{"empty", [](std::vector<std::uint8_t>& f) { f.clear(); }},
        Damage{"header cut", [](std::vector<std::uint8_t>& f) { f.resize(15); }},
        Damage{"header alone", [](std::vector<std::uint8_t>& f) { f.resize(16); }},
        Damage{"body cut", [](std::vector<std::uint8_t>& f) { f.resize(f.size() / 2); }},
        Damage{"last byte cut", [](std::vector<std::uint8_t>& f) { f.pop_back(); }},
        Damage{"body byte flipped", [](std::vector<std::uint8_t>& f) { f[f.size() / 2] ^= 0x40; }},
        Damage{"magic", [](std::vector<std::uint8_t>& f) { SetHeaderByte(f, 3, 'F'); }},
        Damage{"body seed 0", [](std::vector<std::uint8_t>& f) { SetHeaderByte(f, 11, 0); }},
        Damage{"body key 0",
               [](std::vector<std::uint8_t>& f) {
                   // The key is refused only when it is 0 as a whole, so all four of its bytes are
                   // cleared.
                   for (std::size_t at = 12; at < 16; ++at) {
                       SetHeaderByte(f, at, 0);
                   }
               }},
        Damage{"body size one more", [](std::vector<std::uint8_t>& f) { SetBodySize(f, 3001); }},
        Damage{"body size one less", [](std::vector<std::uint8_t>& f) { SetBodySize(f, 2999); }},
        Damage{"body size beyond the stream", [](std::vector<std::uint8_t>& f) { SetBodySize(f, 16 << 20); }},
        Damage{"body size above the cap", [](std::vector<std::uint8_t>& f) { SetBodySize(f, 0xFFFFFFFF); }}));

}  // namespace

#include "persist/Serializer.h"

#include <gtest/gtest.h>

#include <cstring>

using Bytes = std::vector<std::uint8_t>;

TEST(Serializer, WritesLittleEndianIntegersAndBlobs) {
    Serializer out;
    out.WriteU32(258);
    out.WriteU16(258);
    out.WriteU8(7);
    out.WriteBlob("xyz", 3);
    EXPECT_EQ(out.Data(), (Bytes{2, 1, 0, 0, 2, 1, 7, 3, 0, 0, 0, 'x', 'y', 'z'}));
}

TEST(Serializer, AppendsAValueThatLiesInsideItsOwnVector) {
    Serializer out;
    out.WriteU8(0x2A);
    for (int i = 0; i < 5000; ++i) {
        out.WriteU8(out.Data()[0]);  // forces reallocations while the source is in the vector
    }
    EXPECT_EQ(out.Size(), 5001U);
    EXPECT_EQ(out.Data().back(), 0x2A);
}

TEST(Deserializer, BlobsAreClippedAndSkipped) {
    // A blob of length 5 into a 3-byte destination: 3 copied, position 9 bytes further.
    Deserializer in(Bytes{5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0xEE});
    char three[3] = {};
    in.ReadBlob(three, sizeof three);
    EXPECT_EQ(std::memcmp(three, "abc", 3), 0);
    EXPECT_EQ(in.Position(), 9U);
    EXPECT_EQ(in.ReadU8(), 0xEE);

    // A stored length beyond the data copies only what is left. Regression: the bytes left were
    // counted before the length was read, so four bytes past the end were copied as well.
    Deserializer longer(Bytes{100, 0, 0, 0, 'q', 'r'});
    char buffer[9] = "........";
    longer.ReadBlob(buffer, 8);
    EXPECT_STREQ(buffer, "qr......");
    EXPECT_TRUE(longer.AtEnd());

    Deserializer empty(Bytes{0, 0, 0, 0});
    std::uint32_t length = 99;
    empty.ReadSpan(length);
    EXPECT_EQ(length, 0U);
    EXPECT_EQ(empty.Position(), 4U);
}

TEST(Deserializer, ShortFixedReadsStopAtTheEnd) {
    Deserializer in(Bytes{1, 2, 3});
    EXPECT_EQ(in.ReadU16(), 0x0201);
    EXPECT_EQ(in.ReadU32(), 0U);
    EXPECT_TRUE(in.AtEnd());
    EXPECT_EQ(in.ReadU8(), 0);
}

// Regression: the span's length was clipped to the bytes left counted before its own 4-byte length
// had been read, so a stored length beyond the data read 4 bytes past the end.
TEST(Deserializer, ASpanNeverReachesPastTheEnd) {
    Deserializer in(Bytes{100, 0, 0, 0, 'q', 'r'});
    std::uint32_t length = 0;
    const std::uint8_t* bytes = in.ReadSpan(length);
    EXPECT_EQ(length, 2U);
    EXPECT_EQ(bytes, in.Data().data() + 4);
    EXPECT_TRUE(in.AtEnd());
}

TEST(Deserializer, ListCountsAreLimitedByTheBytesLeft) {
    // A count of a billion 4-byte elements with 9 bytes behind it: two fit.
    Deserializer in(Bytes{0x00, 0xCA, 0x9A, 0x3B, 1, 0, 0, 0, 2, 0, 0, 0, 3});
    EXPECT_EQ(in.ReadCount(4), 2U);
    Deserializer small(Bytes{3, 0, 0, 0, 'a', 'b', 'c', 'd'});
    EXPECT_EQ(small.ReadCount(0), 3U);  // at least one byte each; an honest count is kept
}

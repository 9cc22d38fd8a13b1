/*
 * Runs a file stream over real files in a temporary directory, and a reader over a plain byte
 * array. Calls that move bytes return success and put the number moved in an out parameter.
 * Opening does not create a file, so each file test first makes one with the directory helper or
 * CreateEmptyFile. The file tests share a fixture whose stream starts closed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TempDirectory.h"
#include "talos/IO/FileStreamIO.h"
#include "talos/IO/MemoryStreamReader.h"

using namespace Talos::IO;
using Bytes = std::vector<std::uint8_t>;

// The order of the members matters: the base needs the directory's path, and destruction runs
// backwards, so the stream goes first, then the base, then the directory.
class FileStreamIOTest : public ::testing::Test {
protected:
    TempDirectory dir;
    ScopedBaseDirectory base{dir.Path()};
    TaFileStreamIO stream;
};

TEST_F(FileStreamIOTest, OpensOnlyExistingFilesAndOnlyOnce) {
    EXPECT_FALSE(stream.Open("missing.bin"));
    EXPECT_FALSE(stream.IsOpen());
    dir.Write("a.bin", "AAAA");
    dir.Write("b.bin", "BB");
    ASSERT_TRUE(stream.Open("a.bin"));
    // The refused second open leaves the first file in place: the size below is the 4 bytes of
    // a.bin, not the 2 of b.bin.
    EXPECT_FALSE(stream.Open("b.bin"));
    EXPECT_EQ(stream.GetPath(), "a.bin");
    EXPECT_EQ(stream.GetSize(), 4U);
    stream.Close();
    EXPECT_EQ(stream.GetPath(), "");
    EXPECT_EQ(stream.GetSize(), 0U);
}

TEST_F(FileStreamIOTest, WritesReadsMovesAndTruncates) {
    ASSERT_TRUE(stream.CreateEmptyFile("data.bin"));
    ASSERT_TRUE(stream.Open("data.bin"));
    std::uint32_t count = 0;
    // A write of no bytes counts as a failure.
    EXPECT_FALSE(stream.WriteEx("x", 0, count));
    EXPECT_TRUE(stream.WriteVector(Bytes{1, 2, 3, 4, 5}, 3, count));
    EXPECT_EQ(count, 3U);
    // Nine bytes are asked for and two are there, so the file grows from 3 to 5 bytes and the
    // position is at its end.
    EXPECT_TRUE(stream.WriteVector(Bytes{6, 7}, 9, count));  // more than the vector: all of it
    EXPECT_TRUE(stream.IsEof());

    Bytes read;
    ASSERT_TRUE(stream.SeekToBegin());
    ASSERT_TRUE(stream.ReadToVector(read, 0, count));  // 0 = the whole file
    EXPECT_EQ(read, (Bytes{1, 2, 3, 6, 7}));
    std::uint8_t byte = 0;
    EXPECT_FALSE(stream.ReadEx(&byte, 1, count));  // at the end
    EXPECT_EQ(count, 0U);

    ASSERT_TRUE(stream.Seek(1));
    ASSERT_TRUE(stream.Skip(2));
    std::uint32_t position = 0;
    ASSERT_TRUE(stream.Tell(position));
    EXPECT_EQ(position, 3U);
    // From position 3 this would land at -7. The refusal leaves the position alone, so Truncate,
    // which cuts at the current position, keeps 3 bytes.
    EXPECT_FALSE(stream.Skip(-10));
    ASSERT_TRUE(stream.Truncate());
    EXPECT_EQ(stream.GetSize(), 3U);
    EXPECT_TRUE(stream.SeekToEnd());
    EXPECT_TRUE(stream.IsEof());
}

TEST_F(FileStreamIOTest, ReadsZeroTerminatedStringsAcrossPieces) {
    const std::string longText(300, 'q');
    dir.Write("s.bin", std::string("ab") + '\0' + longText + '\0' + "tail");
    ASSERT_TRUE(stream.Open("s.bin"));
    std::string text;
    ASSERT_TRUE(stream.ReadString(text));
    EXPECT_EQ(text, "ab");
    ASSERT_TRUE(stream.ReadString(text));
    EXPECT_EQ(text, longText);
    std::uint32_t position = 0;
    ASSERT_TRUE(stream.Tell(position));
    // The first string takes 2 bytes and its zero, the second 300 and its zero. Whatever a read
    // takes in beyond the terminator must not show in the position.
    EXPECT_EQ(position, 3U + 301U);         // just after the second zero
    EXPECT_FALSE(stream.ReadString(text));  // "tail" has no terminator
}

TEST_F(FileStreamIOTest, WriteStringAddsTheTerminatorOnRequest) {
    ASSERT_TRUE(stream.CreateEmptyFile("w.bin"));
    ASSERT_TRUE(stream.Open("w.bin"));
    ASSERT_TRUE(stream.WriteString("ab", true));
    ASSERT_TRUE(stream.WriteString("cd", false));
    stream.Close();
    // The expected text is joined from parts because a string built from one literal would end at
    // the inner zero.
    EXPECT_EQ(dir.Read("w.bin"), std::string("ab") + '\0' + "cd");
}

TEST_F(FileStreamIOTest, AReadOnlyFileStillOpensForReading) {
    const auto path = dir.Write("ro.dat", "TFR0");
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
    // Tries the permission out, since a superuser may write in spite of it and the failing write
    // below could not be tested.
    if (std::ofstream(path, std::ios::app).is_open()) {
        GTEST_SKIP() << "this user may write any file";
    }
    // Opening succeeds without the right to write. The lack shows only when a write is tried, and
    // reading still works after that.
    ASSERT_TRUE(stream.Open("ro.dat"));
    std::uint32_t count = 0;
    EXPECT_FALSE(stream.WriteEx("x", 1, count));
    Bytes read;
    EXPECT_TRUE(stream.ReadToVector(read, 4, count));
}

TEST(MemoryStreamReader, ReadsAllOrNothing) {
    const std::uint8_t buffer[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    TaMemoryStreamReader reader(buffer, sizeof buffer);
    std::uint8_t out[10] = {};
    std::uint32_t count = 0;
    ASSERT_TRUE(reader.ReadEx(out, 4, count));
    EXPECT_EQ(count, 4U);
    EXPECT_FALSE(reader.ReadEx(out, 10, count));  // 6 left: nothing is read
    EXPECT_EQ(count, 0U);
    EXPECT_EQ(reader.GetPosition(), 4U);
    EXPECT_EQ(*reader.GetCurrentPointer(), 4);

    // Positions run from 0 to the size: 10, just past the last byte, is the valid end, and 11 is
    // refused.
    EXPECT_FALSE(reader.Seek(11));
    EXPECT_TRUE(reader.Seek(10));
    EXPECT_TRUE(reader.IsEof());
    EXPECT_FALSE(reader.Skip(1));
    EXPECT_FALSE(reader.Skip(-11));
    EXPECT_TRUE(reader.Skip(-10));
    Bytes bytes;
    // All ten bytes lie ahead again, yet this fails: the file stream's rule that 0 means the whole
    // file does not hold here.
    EXPECT_FALSE(reader.ReadToVector(bytes, 0, count));
    EXPECT_FALSE(reader.Open("anything"));
    EXPECT_EQ(reader.GetPath(), "");
    reader.Close();
    EXPECT_FALSE(reader.IsOpen());
}

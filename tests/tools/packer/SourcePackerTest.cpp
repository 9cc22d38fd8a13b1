/*
 * Packs source folders and manifests written to a temporary directory, then opens the resulting
 * bytes with the game's own archive reader, so that writer and reader are checked against each
 * other. Nested folders are read back through OpenNested on the archive that holds them. Faulty
 * sources go through PackError, which turns the exception into text to search.
 */
#include "tools/packer/SourcePacker.h"

#include <gtest/gtest.h>

#include "support/TempDirectory.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "tools/packer/ArchiveWriter.h"

using Talos::FileArchiver::kGameArchiveKey;
using Talos::FileArchiver::TaArchiveManager;
using Bytes = std::vector<std::uint8_t>;

namespace {

// An entry that cannot be read gives an empty string, so the comparisons with non-empty contents
// fail cleanly instead of reading through a null pointer.
std::string Entry(TaArchiveManager& archive, std::uint32_t index) {
    std::uint32_t size = 0;
    const std::unique_ptr<std::uint8_t[]> bytes = archive.ReadEntry(index, size);
    return bytes ? std::string(bytes.get(), bytes.get() + size) : std::string();
}

// In C++20 a u8 literal consists of char8_t, which does not convert to std::string; the cast keeps
// the bytes as they are.
std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

// Packs without a built folder. Other exception types than packer::PackError are not caught and
// fail the calling test.
std::string PackError(const std::filesystem::path& source) {
    try {
        packer::PackSource(source);
    } catch (const packer::PackError& error) {
        return error.what();
    }
    return "no error";
}

}  // namespace

TEST(SourcePacker, AFolderBecomesAnArchiveOfItsFilesAndNestedFolders) {
    TempDirectory dir;
    dir.Write("tree/b.bin", "BBB");
    dir.Write("tree/a.bin", "AA");
    dir.Write("tree/sub/x", "inner");
    dir.Write("tree/README.md", "not packed");
    dir.Write("tree/.hidden", "not packed");
    const Bytes bytes = packer::PackSource(dir.Path() / "tree");

    TaArchiveManager archive;
    ASSERT_TRUE(archive.OpenFromMemory(bytes.data(), bytes.size(), kGameArchiveKey));
    using namespace Talos::FileArchiver;
    EXPECT_EQ(archive.GetFlags(), kNamed | kScrambled);
    ASSERT_EQ(archive.GetEntryCount(), 3U);
    // Entries follow the order of their names, not the order of writing: a.bin comes first
    // although b.bin was created before it.
    EXPECT_EQ(archive.FindEntry("a.bin"), 0);
    EXPECT_EQ(archive.FindEntry("b.bin"), 1);
    EXPECT_EQ(archive.FindEntry("sub"), 2);
    EXPECT_EQ(Entry(archive, 1), "BBB");

    TaArchiveManager sub;
    ASSERT_TRUE(sub.OpenNested(&archive, "sub", kGameArchiveKey));
    EXPECT_EQ(Entry(sub, 0), "inner");
}

TEST(SourcePacker, AManifestSetsOptionsAndListsEntriesInOrder) {
    TempDirectory dir;
    dir.Write("src/one.txt", "1");
    dir.Write("src/folder/y", "why");
    // This manifest has options but no entry lines, so the folder's files are still collected by
    // themselves, without the manifest.
    dir.Write("src/folder/manifest.txt", "named no\ncompression entry\n");
    // The paths are relative to the folder of the list, and the entry names need not match the
    // file names.
    dir.Write("list.pack",
              "# entries in the order the game numbers them\n"
              "compression solid\n"
              "scrambled no\n"
              "entry second src/folder\n"
              "entry first src/one.txt\n");
    const Bytes bytes = packer::PackSource(dir.Path() / "list.pack");

    TaArchiveManager archive;
    ASSERT_TRUE(archive.OpenFromMemory(bytes.data(), bytes.size(), kGameArchiveKey));
    using namespace Talos::FileArchiver;
    // The list does not mention names, so kNamed is the default, while "scrambled no" takes away
    // the flag that a plain folder gets.
    EXPECT_EQ(archive.GetFlags(), kNamed | kSolid);
    EXPECT_EQ(archive.FindEntry("second"), 0);
    EXPECT_EQ(Entry(archive, 1), "1");
    TaArchiveManager folder;
    ASSERT_TRUE(folder.OpenNested(&archive, "second", kGameArchiveKey));
    // The outer list's "scrambled no" does not reach the nested folder, which goes by its own
    // manifest and the defaults: no names, compression per entry, scrambled.
    EXPECT_EQ(folder.GetFlags(), kCompressed | kScrambled);
    EXPECT_EQ(Entry(folder, 0), "why");
}

TEST(SourcePacker, TopEntriesThatABuilderMadeComeFromTheBuiltFolder) {
    TempDirectory dir;
    dir.Write("src/manifest.txt", "entry bank.snd\nentry sub\n");
    // The nested member has the same name as the built one on purpose: the built folder stands in
    // for top entries alone, so this one must keep its source text.
    dir.Write("src/sub/bank.snd", "nested source");
    dir.Write("built/bank.snd", "generated");
    dir.Write("built/extra", "not listed, not packed");
    const Bytes bytes = packer::PackSource(dir.Path() / "src", dir.Path() / "built");

    TaArchiveManager archive;
    ASSERT_TRUE(archive.OpenFromMemory(bytes.data(), bytes.size(), kGameArchiveKey));
    ASSERT_EQ(archive.GetEntryCount(), 2U);
    EXPECT_EQ(Entry(archive, 0), "generated");
    TaArchiveManager sub;
    ASSERT_TRUE(sub.OpenNested(&archive, "sub", kGameArchiveKey));
    EXPECT_EQ(Entry(sub, 0), "nested source");
    // Without the built folder the listed member is missing.
    EXPECT_NE(PackError(dir.Path() / "src").find("bank.snd does not exist"), std::string::npos);
}

TEST(SourcePacker, ScriptTextsEnterTheArchiveInShiftJis) {
    TempDirectory dir;
    dir.Write("p/script.lua", Utf8(u8"print(\"こんにちは\")"));
    // The same characters go in under two extensions, which shows that the conversion depends on
    // the kind of file and not on its contents.
    dir.Write("p/data.bin", Utf8(u8"こんにちは"));
    const Bytes bytes = packer::PackSource(dir.Path() / "p");
    TaArchiveManager archive;
    ASSERT_TRUE(archive.OpenFromMemory(bytes.data(), bytes.size(), kGameArchiveKey));
    EXPECT_EQ(Entry(archive, static_cast<std::uint32_t>(archive.FindEntry("script.lua"))),
              "print(\"こんにちは\")");
    EXPECT_EQ(Entry(archive, static_cast<std::uint32_t>(archive.FindEntry("data.bin"))),
              Utf8(u8"こんにちは"));  // other files stay as they are
}

TEST(SourcePacker, DataErrorsNameTheFileAndLine) {
    struct Case {
        std::string manifest;
        const char* message;
    };
    const Case cases[] = {
        {"named yes\nshuffle yes\n", "manifest.txt:2: unknown directive 'shuffle'"},
        {"scrambled maybe\n", "manifest.txt:1: 'scrambled' takes yes or no"},
        {"compression fast\n", "manifest.txt:1: 'compression' takes none, entry or solid"},
        {"entry x missing.bin\n", "missing.bin does not exist"},
        {"entry x a.bin\nentry x a.bin\n", "manifest.txt:2: a second entry named \"x\""},
        {"entry\n", "manifest.txt:1: 'entry' takes a name and an optional path"},
        {"entry " + std::string(128, 'n') + " a.bin\n", "must hold 1 to 127 bytes"},
    };
    // A fresh directory for each case keeps one manifest from affecting the next. The a.bin in it
    // lets the cases that name it fail for their own fault, not for a missing file.
    for (const Case& c : cases) {
        TempDirectory dir;
        dir.Write("src/a.bin", "A");
        dir.Write("src/manifest.txt", c.manifest);
        EXPECT_NE(PackError(dir.Path() / "src").find(c.message), std::string::npos)
            << c.manifest << " gave " << PackError(dir.Path() / "src");
    }

    TempDirectory dir;
    // The emoji has no Shift-JIS form, and it is on the second line so that the reported number
    // means something.
    dir.Write("t/s.lua", Utf8(u8"-- fine\n-- \U0001F600\n"));
    EXPECT_NE(PackError(dir.Path() / "t").find("s.lua:2: "), std::string::npos);
    EXPECT_NE(PackError(dir.Path() / "nothing").find("does not exist"), std::string::npos);
}

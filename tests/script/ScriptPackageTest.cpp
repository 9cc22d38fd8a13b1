/*
 * Packs small Lua chunks into archives in memory, opens the script package nested inside, and runs
 * its entries against an open script manager. The fixture builds an inner package and puts it in
 * an outer resource archive, and the parameterised test repeats the same steps for the three
 * storage forms. Results are read back as Lua globals, while failures are judged by the returned
 * value and by the text captured from stderr.
 */
#include "script/ScriptPackage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptTestSupport.h"
#include "script/LuaTable.h"
#include "tools/packer/ArchiveWriter.h"

using Talos::FileArchiver::TaArchiveManager;
using ::testing::HasSubstr;

namespace {

// The view over a literal leaves out its terminating zero, so Bytes("-") is a single byte and
// Bytes("") an empty entry.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// A resource archive holding one script package of three chunks, packed as the data pipeline packs
// them, in each of the three storage forms.
class PackedScripts : public OpenScriptManager, public ::testing::WithParamInterface<packer::Compression> {
protected:
    void SetUp() override {
        OpenScriptManager::SetUp();
        packer::ArchiveOptions packageOptions;
        packageOptions.compression = GetParam();
        const std::vector<std::uint8_t> package =
            packer::BuildArchive({{"floor.lua", Bytes("FloorDesc = { floor_type = 1, name = 'first' }\n"
                                                      "function prologue() shown = FloorDesc.name end")},
                                  {"second.lua", Bytes("FloorDesc = { floor_type = 2 }")},
                                  {"broken.lua", Bytes("error('data fault')")}},
                                 packageOptions);
        // Only the inner package takes the storage form under test; the outer archive is built
        // with default options.
        outer_ = packer::BuildArchive({{"readme", Bytes("-")}, {"dungeon01.spk", package}}, {});
        ASSERT_TRUE(resource_.OpenFromMemory(outer_.data(), static_cast<std::uint32_t>(outer_.size()),
                                             Talos::FileArchiver::kGameArchiveKey));
    }

    // Declared before resource_ and so destroyed after it, which keeps the bytes handed to
    // OpenFromMemory alive as long as the archive opened on them.
    std::vector<std::uint8_t> outer_;
    TaArchiveManager resource_;
};

TEST_P(PackedScripts, EntriesRunAsChunksAndLeaveTheirGlobals) {
    TaArchiveManager package;
    ASSERT_TRUE(OpenScriptPackage(package, "dungeon01.spk", &resource_));
    ASSERT_EQ(package.GetEntryCount(), 3u);

    ASSERT_TRUE(RunScriptPackageEntry(manager, package, 0));
    LuaCoroutine* reader = manager.CreateCoroutine();
    // The global is looked up through a new coroutine's own stack; lua_getglobal leaves the table
    // on top, hence index -1 in the next call.
    lua_getglobal(reader->thread, "FloorDesc");
    EXPECT_EQ(GetLuaIntField("floor_type", reader->thread, -1), 1);
    manager.ReleaseCoroutine(reader);

    // A later floor's chunk replaces the table but keeps the earlier phase function.
    ASSERT_TRUE(RunScriptPackageEntry(manager, package, 1));
    EXPECT_EQ(Eval("FloorDesc.floor_type"), "2");
    EXPECT_EQ(Eval("type(prologue)"), "function");

    // Entry 2 raises an error in Lua, and entry 3 is one past the last index of a three-entry
    // package. Capture starts before both calls because their reports are searched in one string.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(RunScriptPackageEntry(manager, package, 2));
    EXPECT_FALSE(RunScriptPackageEntry(manager, package, 3));
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("dungeon01.spk#2"));
    EXPECT_THAT(report, HasSubstr("data fault"));
    EXPECT_THAT(report, HasSubstr("dungeon01.spk#3: no such entry"));
}

std::string StorageName(const ::testing::TestParamInfo<packer::Compression>& info) {
    // Indexed by the enumerator's numeric value without a check, so the order must follow
    // packer::Compression and a new form needs a name here. GoogleTest accepts only letters,
    // digits and underscores in these names.
    const char* const names[] = {"Stored", "CompressedPerEntry", "Solid"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryStorage, PackedScripts,
                         ::testing::Values(packer::Compression::None, packer::Compression::PerEntry,
                                           packer::Compression::Solid),
                         StorageName);

// The outer archive is valid and opens, so the first failure comes from the absent entry name; the
// second call has no resource archive to search at all.
TEST(ScriptPackage, AMissingPackageIsReported) {
    const std::vector<std::uint8_t> outer = packer::BuildArchive({{"other.spk", Bytes("")}}, {});
    TaArchiveManager resource;
    ASSERT_TRUE(resource.OpenFromMemory(outer.data(), static_cast<std::uint32_t>(outer.size()),
                                        Talos::FileArchiver::kGameArchiveKey));
    TaArchiveManager package;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenScriptPackage(package, "missing.spk", &resource));
    EXPECT_FALSE(OpenScriptPackage(package, "missing.spk", nullptr));
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                HasSubstr("missing.spk: the script package does not open"));
}

}  // namespace

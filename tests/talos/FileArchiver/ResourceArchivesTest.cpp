#include "talos/FileArchiver/ResourceArchives.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/TempDirectory.h"
#include "tools/packer/ArchiveWriter.h"

using namespace Talos::FileArchiver;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Every member of every resource archive, by archive.
const std::vector<std::vector<std::string>> kMembers = [] {
    std::vector<std::vector<std::string>> members = {
        {"actor_dds.cat", "actor_tga.cat"},
        {"adventure.cat"},
        {"mapchip_procedural.cat", "mapchip_fixed.cat"},
        {"font.cat", "effects.cat", "cutin.cat", "equip_weapon.cat", "equip_shield.cat", "object_item.cat",
         "object_landform.cat", "menu_title.cat", "menu_dungeon.cat", "menu_result.cat",
         "menu_resultimage.cat", "screen_effects.cat", "status_effects.cat"},
        {"movies_s.mov", "movies.mov"},
        {"dungeon_desc.spk", "actor.spk", "item_desc.spk", "library.spk", "animation_def.spk",
         "animations.spk", "stronghold01.spk", "tutorial.spk", "adv_common.spk", "achievements.spk"},
        {"bgm.snd", "se.snd", "jingle.snd", "voice.snd"},
    };
    // The dungeon effects' catalogues.
    for (int effect = 0; effect < 6; ++effect) {
        members[3].push_back("dungeon_effect" + std::to_string(effect) + ".cat");
    }
    for (int d = 1; d <= 27; ++d) {
        char name[32];
        std::snprintf(name, sizeof name, "dungeon%02d.spk", d);
        members[5].push_back(name);
    }
    // The terrain feature test floor, a package reached by no route.
    members[5].push_back("feature_floor.spk");
    return members;
}();

std::string FileName(int index) {
    return "resource0" + std::to_string(index) + ".dat";
}

// A resource file whose every member is an archive holding one entry named after the member.
Bytes ResourceFile(const std::vector<std::string>& members) {
    std::vector<packer::ArchiveEntry> entries;
    for (const std::string& member : members) {
        const Bytes inner = packer::BuildArchive({{"content", Bytes(member.begin(), member.end())}}, {});
        entries.push_back({member, inner});
    }
    return packer::BuildArchive(entries, {});
}

std::string ReadOnlyEntry(TaArchiveManager& archive) {
    std::uint32_t size = 0;
    const std::unique_ptr<std::uint8_t[]> bytes = archive.ReadEntry(0, size);
    return bytes ? std::string(bytes.get(), bytes.get() + size) : std::string();
}

class ResourceArchivesTest : public ::testing::Test {
protected:
    void WriteSet(int skipped = -1) {
        for (int i = 0; i < kResourceArchiveCount; ++i) {
            if (i != skipped) {
                dir.Write(FileName(i), ResourceFile(kMembers[i]));
            }
        }
    }
    void TearDown() override { CloseResourceArchives(); }

    TempDirectory dir;
    ScopedBaseDirectory base{dir.Path()};
};

}  // namespace

TEST_F(ResourceArchivesTest, MemberCodesOpenMembersOfTheirArchive) {
    WriteSet();
    ASSERT_TRUE(OpenResourceArchives());
    EXPECT_EQ(GetOpenedResourceArchiveCount(), 7);

    auto se = OpenNestedArchive(MakeMemberCode(6, "se.snd"), kGameArchiveKey);
    ASSERT_TRUE(se);
    EXPECT_EQ(ReadOnlyEntry(*se), "se.snd");
    auto dungeon = OpenNestedArchive(GetMemberCode(9 + 28), kGameArchiveKey);  // dungeon index 28
    ASSERT_TRUE(dungeon);
    EXPECT_EQ(ReadOnlyEntry(*dungeon), "dungeon27.spk");
    auto actors = OpenNestedArchive(GetMemberCode(0), kGameArchiveKey);  // first byte 0
    ASSERT_TRUE(actors);
    EXPECT_EQ(ReadOnlyEntry(*actors), "actor_dds.cat");

    EXPECT_FALSE(OpenNestedArchive(MakeMemberCode(7, "se.snd"), kGameArchiveKey));
    EXPECT_FALSE(OpenNestedArchive(MakeMemberCode(255, "se.snd"), kGameArchiveKey));
    EXPECT_FALSE(OpenNestedArchive(GetMemberCode(4), kGameArchiveKey));  // names no member
    EXPECT_FALSE(OpenNestedArchive(MakeMemberCode(5, "se.snd"), kGameArchiveKey));
    EXPECT_FALSE(OpenNestedArchive("", kGameArchiveKey));
    EXPECT_EQ(GetMemberCode(kMemberCodeCount), "");
}

TEST_F(ResourceArchivesTest, AMissingFileStopsTheSetAtItsIndex) {
    WriteSet(3);
    EXPECT_FALSE(OpenResourceArchives());
    EXPECT_EQ(GetOpenedResourceArchiveCount(), 0);
    for (int i = 0; i < kResourceArchiveCount; ++i) {
        EXPECT_EQ(GetResourceArchive(i)->IsOpen(), i < 3) << i;
    }
    CloseResourceArchives();
    EXPECT_EQ(GetResourceArchive(0), nullptr);
    EXPECT_EQ(GetResourceArchive(7), nullptr);
}

// The game directory of the build, packed from data/ by the packer, holds every member.
TEST(GameDirectory, TheBuildsArchivesHoldEveryMember) {
    const char* gameDir = std::getenv("FESTA_GAME_DIR");
    if (gameDir == nullptr) {
        GTEST_SKIP() << "FESTA_GAME_DIR names the build's game directory";
    }
    ScopedBaseDirectory base(gameDir);
    ASSERT_TRUE(OpenResourceArchives());
    for (int i = 0; i < kResourceArchiveCount; ++i) {
        EXPECT_EQ(GetResourceArchive(i)->GetEntryCount(), kMembers[i].size()) << FileName(i);
        for (const std::string& member : kMembers[i]) {
            EXPECT_TRUE(
                OpenNestedArchive(MakeMemberCode(static_cast<std::uint8_t>(i), member), kGameArchiveKey))
                << FileName(i) << " " << member;
        }
    }
    for (int code = 0; code < kMemberCodeCount; ++code) {
        EXPECT_EQ(OpenNestedArchive(GetMemberCode(code), kGameArchiveKey) != nullptr, code != 4) << code;
    }
    CloseResourceArchives();
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(gameDir) / "noImage.bmp"));
}

/*
 * Turns Lua chunk texts into a dungeon package held in memory, so tests need no files on disk.
 * Load puts the chunks in order, Pack archives and opens them, and the tables are then read
 * through the script manager prepared in the constructor.
 */
#include "PackageFixture.h"

#include "script/EnumRegistration.h"
#include "tools/packer/ArchiveWriter.h"

PackageFixture::PackageFixture() : package(scripts, random) {
    EXPECT_TRUE(scripts.Open());
    EXPECT_TRUE(scripts.OpenTableLibrary());
    RegisterDungeonLuaEnums(scripts.GetState());
}

std::vector<std::uint8_t> PackDungeonChunks(const std::vector<std::string>& chunks) {
    std::vector<packer::ArchiveEntry> entries;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        entries.push_back({"entry" + std::to_string(i) + ".lua", {chunks[i].begin(), chunks[i].end()}});
    }
    // Two archives are nested: the inner one holds the chunks, the outer one holds it as a single
    // entry.
    const std::vector<std::uint8_t> spk = packer::BuildArchive(entries, {});
    return packer::BuildArchive({{"dungeon01.spk", spk}}, {});
}

void PackageFixture::Pack(const std::vector<std::string>& chunks) {
    // The bytes stay in a member because the archive is opened on a pointer to them.
    resourceBytes_ = PackDungeonChunks(chunks);
    ASSERT_TRUE(resource_.OpenFromMemory(resourceBytes_.data(),
                                         static_cast<std::uint32_t>(resourceBytes_.size()),
                                         Talos::FileArchiver::kGameArchiveKey));
    ASSERT_TRUE(package.Open("dungeon01.spk", &resource_));
}

void PackageFixture::Load(const std::string& dungeon, const std::vector<std::string>& floors) {
    // The dungeon chunk is entry 0, so two floors become entries 1 and 2.
    std::vector<std::string> chunks{dungeon};
    chunks.insert(chunks.end(), floors.begin(), floors.end());
    Pack(chunks);
    ASSERT_TRUE(package.LoadDungeonTables(player));
}

std::string FloorChunk(const std::string& fields) {
    // With no extra fields the table ends in a comma, which Lua accepts.
    return "FloorDesc = { map_size = { 20, 12 }, player_point = { 2, 3 }, " + fields + " }";
}

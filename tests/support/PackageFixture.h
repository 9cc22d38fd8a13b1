#pragma once
// A dungeon package made from chunk texts, in a script manager with the dungeon state's enumerations,
// drawing from scripted random values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/ScriptManager.h"
#include "support/ScriptedRandom.h"
#include "talos/FileArchiver/ArchiveManager.h"
#include "world/DungeonPackage.h"

class PackageFixture : public ::testing::Test {
protected:
    PackageFixture();

    // Packs the chunks as entries 0, 1, … of "dungeon01.spk" in a resource archive and opens the package
    // (once per test).
    void Pack(const std::vector<std::string>& chunks);
    // Packs entry 0 and the floors' chunks and loads the dungeon tables for `player`.
    void Load(const std::string& dungeon, const std::vector<std::string>& floors = {});

    // The resource archive holding the package; declared first so that it outlives the package.
    std::vector<std::uint8_t> resourceBytes_;
    Talos::FileArchiver::TaArchiveManager resource_;
    ScriptManager scripts;
    ScriptedRandom random;
    DungeonPackage package;
    RunPlayer player;
};

// A resource archive holding "dungeon01.spk" whose entries 0, 1, … are the chunks.
std::vector<std::uint8_t> PackDungeonChunks(const std::vector<std::string>& chunks);

// A FloorDesc chunk with the required keys and the given extra fields ("key = value, …").
std::string FloorChunk(const std::string& fields = "");

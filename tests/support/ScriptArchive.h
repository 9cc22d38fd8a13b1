#pragma once
// Script packages for loader tests: an outer archive in memory that holds named packages of Lua
// chunks, packed as the data pipeline packs them; and the build's own resource archive 5.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "talos/FileArchiver/ArchiveManager.h"

// Chunk sources are Shift-JIS, as every literal of the tests is.
struct ScriptPackageSource {
    std::string name;
    std::vector<std::string> chunks;
};

class ScriptArchive {
public:
    explicit ScriptArchive(const std::vector<ScriptPackageSource>& packages);
    ScriptArchive(const ScriptArchive&) = delete;
    ScriptArchive& operator=(const ScriptArchive&) = delete;

    // The outer archive, open as long as this object lives.
    Talos::FileArchiver::TaArchiveManager* Get() { return &archive_; }

private:
    std::vector<std::uint8_t> bytes_;
    Talos::FileArchiver::TaArchiveManager archive_;
};

// `count` chunks that set no global, for packages whose loader runs a fixed number of chunks.
std::vector<std::string> EmptyChunks(int count);

// resource05.dat of the build's game directory (FESTA_GAME_DIR), opened; null when the variable is
// not set or the archive does not open.
std::unique_ptr<Talos::FileArchiver::TaArchiveManager> OpenBuiltScriptArchive();

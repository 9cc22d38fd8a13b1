/*
 * Packs chunk sources into one archive per package, packs those into an outer archive, and opens
 * that from memory; a separate function opens the archive of a built game from disk.
 */
#include "support/ScriptArchive.h"

#include <cstdlib>
#include <stdexcept>

#include "talos/FileArchiver/ArchiveFormat.h"
#include "tools/packer/ArchiveWriter.h"

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

ScriptArchive::ScriptArchive(const std::vector<ScriptPackageSource>& packages) {
    std::vector<packer::ArchiveEntry> members;
    for (const ScriptPackageSource& package : packages) {
        std::vector<packer::ArchiveEntry> chunks;
        for (std::size_t i = 0; i < package.chunks.size(); ++i) {
            // Names follow the position in the package: two chunks become chunk0.lua and
            // chunk1.lua.
            chunks.push_back({"chunk" + std::to_string(i) + ".lua", Bytes(package.chunks[i])});
        }
        members.push_back({package.name, packer::BuildArchive(chunks, {})});
    }
    // Kept in a member declared before archive_, so the memory the archive was opened from is
    // released after the archive itself.
    bytes_ = packer::BuildArchive(members, {});
    if (!archive_.OpenFromMemory(bytes_.data(), static_cast<std::uint32_t>(bytes_.size()),
                                 Talos::FileArchiver::kGameArchiveKey)) {
        throw std::runtime_error("the test archive does not open");
    }
}

std::vector<std::string> EmptyChunks(int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), std::string());
}

// Null covers both an unset variable and a failed open, so a caller can't tell them apart by the
// result.
std::unique_ptr<Talos::FileArchiver::TaArchiveManager> OpenBuiltScriptArchive() {
    const char* gameDir = std::getenv("FESTA_GAME_DIR");
    if (gameDir == nullptr) {
        return nullptr;
    }
    auto archive = std::make_unique<Talos::FileArchiver::TaArchiveManager>();
    if (!archive->Open(std::string(gameDir) + "/resource05.dat", Talos::FileArchiver::kGameArchiveKey)) {
        return nullptr;
    }
    return archive;
}

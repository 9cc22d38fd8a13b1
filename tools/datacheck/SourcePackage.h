#pragma once
// One script package of the data set, packed from its folder exactly as the build packs it, with
// the source file of every entry, so that faults can be told by file and line.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <lua.hpp>

#include "talos/FileArchiver/ArchiveManager.h"
#include "tools/datacheck/LuaSourceMap.h"
#include "tools/texttable/TextSource.h"

namespace datacheck {

using texttable::Diagnostic;

// The source of one entry: its file and where its tables are written.
struct ChunkSource {
    std::string file;
    std::unique_ptr<LuaSourceMap> map;

    // A fault at the entry `path` of the chunk's tables (the file's first line when unmapped).
    Diagnostic At(const std::string& path, std::string message) const;
};

class SourcePackage {
public:
    // Packs the folder; a packing fault goes to `diagnostics` and leaves the package closed.
    SourcePackage(const std::filesystem::path& folder, std::vector<Diagnostic>& diagnostics);

    bool IsOpen() const { return archive_.IsOpen(); }
    const std::string& Name() const { return name_; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    int ChunkCount() const { return static_cast<int>(chunks_.size()); }
    const ChunkSource& Chunk(int index) const { return chunks_[static_cast<std::size_t>(index)]; }

    // Runs entry `index` in L as the game runs it; a failure becomes a diagnostic at its file and
    // line and the answer is false.
    bool Run(lua_State* L, int index, std::vector<Diagnostic>& diagnostics);

private:
    std::string name_;
    std::string folder_;
    std::vector<std::uint8_t> bytes_;
    Talos::FileArchiver::TaArchiveManager archive_;
    std::vector<ChunkSource> chunks_;
};

}  // namespace datacheck

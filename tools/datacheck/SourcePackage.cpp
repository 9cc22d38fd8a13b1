/*
 * Packs one folder in memory, opens the result as an archive and runs its entries as Lua chunks,
 * turning every packing, opening or Lua fault into a diagnostic. The constructor fills bytes_,
 * archive_ and chunks_ in that order and returns at the first step that fails. Position i in
 * chunks_ stands for archive entry i, so Run can take the bytes from the archive and the file name
 * from chunks_ by one index.
 */
#include "tools/datacheck/SourcePackage.h"

#include <algorithm>
#include <optional>

#include "platform/File.h"
#include "platform/Text.h"
#include "script/LuaSandbox.h"
#include "tools/packer/ArchiveWriter.h"
#include "tools/packer/SourcePacker.h"

namespace datacheck {
namespace {

namespace fs = std::filesystem;

// The files the packer takes from a folder without an entry list, in its order.
std::vector<fs::path> PackedFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& item : fs::directory_iterator(folder, error)) {
        const std::string name = item.path().filename().string();
        if (name != "manifest.txt" && name != "README.md" && !name.starts_with('.')) {
            files.push_back(item.path());
        }
    }
    // Directory iteration has no defined order, so the list is sorted to be the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::string ReadText(const fs::path& file) {
    // A file that cannot be read counts as empty text, which leaves its entry with a map that
    // knows no lines.
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(file.string());
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// "label:line: message" as Lua reports a fault of the chunk named "=label".
Diagnostic FromLuaError(const std::string& file, const std::string& label, const std::string& message) {
    Diagnostic diagnostic{file, 0, message};
    const std::string prefix = label + ":";
    if (!message.starts_with(prefix)) {
        return diagnostic;
    }
    const std::size_t digits = message.find_first_not_of("0123456789", prefix.size());
    if (digits == prefix.size() || digits == std::string::npos || message[digits] != ':') {
        return diagnostic;
    }
    diagnostic.line = std::stoi(message.substr(prefix.size(), digits - prefix.size()));
    diagnostic.message = message.substr(message.find_first_not_of(' ', digits + 1));
    return diagnostic;
}

}  // namespace

Diagnostic ChunkSource::At(const std::string& path, std::string message) const {
    // The map is null for an entry that no source file was matched to.
    const int line = map != nullptr ? map->LineOf(path) : 0;
    return {file, line > 0 ? line : 1, path + ": " + std::move(message)};
}

SourcePackage::SourcePackage(const fs::path& folder, std::vector<Diagnostic>& diagnostics)
    : name_(folder.filename().string()), folder_(folder.string()) {
    try {
        bytes_ = packer::PackSource(folder);
    } catch (const packer::PackError& error) {
        diagnostics.push_back({folder_, 0, error.what()});
        return;
    }
    if (!archive_.OpenFromMemory(bytes_.data(), static_cast<std::uint32_t>(bytes_.size()),
                                 packer::ArchiveOptions{}.key)) {
        diagnostics.push_back({folder_, 0, "the packed package does not open"});
        return;
    }
    chunks_.resize(archive_.GetEntryCount());
    for (std::size_t i = 0; i < chunks_.size(); ++i) {
        chunks_[i].file = folder_ + "#" + std::to_string(i);
    }
    for (const fs::path& file : PackedFiles(folder)) {
        // Entry names are looked up in Shift-JIS, so the file name is converted first.
        const int index = archive_.FindEntry(platform::Utf8ToSjis(file.filename().string()));
        if (index >= 0) {
            chunks_[static_cast<std::size_t>(index)] = {file.string(),
                                                        std::make_unique<LuaSourceMap>(ReadText(file))};
        }
    }
}

bool SourcePackage::Run(lua_State* L, int index, std::vector<Diagnostic>& diagnostics) {
    // The index must lie in 0 to ChunkCount() - 1, since Chunk does not check it.
    const ChunkSource& chunk = Chunk(index);
    const std::string label = fs::path(chunk.file).filename().string();
    std::uint32_t size = 0;
    const std::uint8_t* bytes = archive_.GetEntryData(static_cast<std::uint32_t>(index), size);
    std::unique_ptr<std::uint8_t[]> copy;
    // No direct pointer but a size above zero means the entry has to be read into a buffer, which
    // `copy` owns until the chunk has run.
    if (bytes == nullptr && size > 0) {
        copy = archive_.ReadEntry(static_cast<std::uint32_t>(index), size);
        bytes = copy.get();
    }
    // The leading "=" makes Lua put the name into its messages as it stands, which is the prefix
    // FromLuaError looks for.
    const std::string chunkName = "=" + label;
    // The call runs only if loading succeeded. Either failure leaves one error value on the stack,
    // which is popped below once its text has been copied.
    if (LoadLuaSourceChunk(L, reinterpret_cast<const char*>(bytes), bytes != nullptr ? size : 0,
                           chunkName.c_str()) != 0 ||
        lua_pcall(L, 0, 0, 0) != 0) {
        const char* message = lua_tostring(L, -1);
        diagnostics.push_back(
            FromLuaError(chunk.file, label, platform::SjisToUtf8(message != nullptr ? message : "")));
        lua_pop(L, 1);
        return false;
    }
    return true;
}

}  // namespace datacheck

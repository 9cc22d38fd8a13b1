/*
 * Builds the staged copy of a data folder. The walk over the source creates each folder and hands
 * each file to one function, which renders recipes and copies everything else byte for byte.
 * Nothing is overwritten by a file write: an existing target raises DataError. An error ends the
 * run at once and leaves the output partly filled until the next run clears it.
 */
#include "tools/datagen/Stage.h"

#include <string>

#include "platform/File.h"
#include "tools/datagen/DataError.h"
#include "tools/datagen/FloorRecipe.h"
#include "tools/datagen/MapChipRecipe.h"

namespace datagen {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(path.string());
    if (!bytes) {
        throw DataError(path.string() + ": cannot be read");
    }
    return std::string(bytes->begin(), bytes->end());
}

void WriteBytes(const fs::path& path, const void* bytes, std::size_t size) {
    // The output starts out empty, so an existing file was made by this run: "a.floor" and "a.lua"
    // in one folder both yield "a.lua", and the second to come fails.
    if (fs::exists(path)) {
        throw DataError(path.string() + ": made twice (a recipe's product collides with another file)");
    }
    if (!platform::WriteFileAtomically(path.string(), bytes, size)) {
        throw DataError(path.string() + ": cannot be written");
    }
}

void StageFile(const fs::path& file, const fs::path& target, const std::string& name) {
    const std::string extension = file.extension().string();
    if (extension == ".floor") {
        const std::string lua = RenderFloorRecipe(ReadText(file), name);
        WriteBytes(fs::path(target).replace_extension(".lua"), lua.data(), lua.size());
    } else if (extension == ".mapchips") {
        const fs::path folder = fs::path(target).replace_extension();
        // Must come before the folder is created, since create_directories accepts an existing one
        // without complaint.
        if (fs::exists(folder)) {
            throw DataError(folder.string() + ": made twice (a recipe's product collides with another file)");
        }
        fs::create_directories(folder);
        const std::vector<MapChipFrame> frames = RenderMapChipRecipe(ReadText(file), name);
        for (std::size_t i = 0; i < frames.size(); ++i) {
            // Two digits keep the frames in recipe order when sorted by name, up to 99 ("03_",
            // "12_"), and frames of the same name stay apart.
            const std::string number = (i < 10 ? "0" : "") + std::to_string(i) + "_";
            const std::vector<std::uint8_t> png = EncodePng(frames[i].image);
            WriteBytes(folder / (number + frames[i].name + ".png"), png.data(), png.size());
        }
    } else {
        const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(file.string());
        if (!bytes) {
            throw DataError(file.string() + ": cannot be read");
        }
        WriteBytes(target, bytes->data(), bytes->size());
    }
}

}  // namespace

void StageDataFolder(const fs::path& source, const fs::path& output) {
    // Checked before the output is deleted, so a mistyped source does not cost the previous copy.
    if (!fs::is_directory(source)) {
        throw DataError(source.string() + ": is no folder");
    }
    // The output must lie outside the source: it is deleted here, and the walk below would
    // otherwise meet its own products.
    fs::remove_all(output);
    fs::create_directories(output);
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), source);
        if (it->path().filename().string().starts_with(".")) {
            if (it->is_directory()) {
                // Skipping the entry alone would not be enough, as the walk would still go into
                // the hidden folder and stage its contents.
                it.disable_recursion_pending();
            }
            continue;
        }
        if (it->is_directory()) {
            // A folder is visited before its contents, so its files find it in place; empty
            // folders are kept too.
            fs::create_directories(output / relative);
        } else {
            StageFile(it->path(), output / relative, (source.filename() / relative).generic_string());
        }
    }
}

}  // namespace datagen

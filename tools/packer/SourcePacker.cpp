/*
 * Turns a folder or a manifest file into the bytes of an archive. PackSource starts
 * PackFolderOrManifest at depth 0, which collects options and entries, points entries at built
 * files where they exist, loads each through PackEntry and passes the result to BuildArchive. For
 * a folder, PackEntry calls PackFolderOrManifest again, so a nested archive is simply the bytes of
 * one entry. Faults detected here go through Fail, which puts the place in front of the message.
 */
#include "tools/packer/SourcePacker.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "platform/File.h"
#include "platform/Text.h"
#include "tools/packer/ArchiveWriter.h"

namespace packer {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestName = "manifest.txt";
// The top archive has depth 0, so depth 32 is still packed and 33 fails. This ends the recursion
// when a manifest lists its own folder, as "entry loop ." would.
constexpr int kMaxNesting = 32;

struct EntrySource {
    std::string name;
    fs::path path;
    std::string origin;  // "file:line" of the manifest line that listed it, or the path itself
};

struct Manifest {
    ArchiveOptions options;
    std::vector<EntrySource> entries;
    // Tells a manifest that lists entries from one that just sets options, for which the folder is
    // still listed.
    bool listsEntries = false;
};

[[noreturn]] void Fail(const std::string& where, const std::string& message) {
    throw PackError(where + ": " + message);
}

// The comparison is case-sensitive: "a.LUA" is packed as raw bytes.
bool IsGameText(const fs::path& path) {
    return path.extension() == ".lua" || path.extension() == ".txt";
}

// words[0] is the directive itself, so a valid line has exactly two words.
bool YesNo(const std::vector<std::string>& words, const std::string& where) {
    if (words.size() != 2 || (words[1] != "yes" && words[1] != "no")) {
        Fail(where, "'" + words[0] + "' takes yes or no");
    }
    return words[1] == "yes";
}

Compression CompressionOf(const std::vector<std::string>& words, const std::string& where) {
    if (words.size() == 2 && words[1] == "none") {
        return Compression::None;
    }
    if (words.size() == 2 && words[1] == "entry") {
        return Compression::PerEntry;
    }
    if (words.size() == 2 && words[1] == "solid") {
        return Compression::Solid;
    }
    Fail(where, "'compression' takes none, entry or solid");
}

// Splits at whitespace, which also drops the carriage return of a CRLF line. There is no quoting,
// so a name or path in a manifest cannot contain a space.
std::vector<std::string> Words(const std::string& line) {
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    return words;
}

void ApplyDirective(Manifest& manifest, const std::vector<std::string>& words, const fs::path& folder,
                    const std::string& where) {
    // A repeated option overwrites the earlier one, while entries add up in the order of their
    // lines.
    const std::string& directive = words[0];
    if (directive == "named") {
        manifest.options.named = YesNo(words, where);
    } else if (directive == "scrambled") {
        manifest.options.scrambled = YesNo(words, where);
    } else if (directive == "compression") {
        manifest.options.compression = CompressionOf(words, where);
    } else if (directive == "entry") {
        if (words.size() < 2 || words.size() > 3) {
            Fail(where, "'entry' takes a name and an optional path");
        }
        // In "data/manifest.txt", "entry a.lua src/b.lua" stores "data/src/b.lua" under the name
        // "a.lua". An absolute path replaces the folder.
        manifest.entries.push_back({words[1], folder / (words.size() == 3 ? words[2] : words[1]), where});
        manifest.listsEntries = true;
    } else {
        Fail(where, "unknown directive '" + directive + "'");
    }
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path, const std::string& where) {
    std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(path.string());
    if (!bytes) {
        Fail(where, "cannot read " + path.string());
    }
    return *bytes;
}

Manifest ReadManifest(const fs::path& file) {
    Manifest manifest;
    const std::vector<std::uint8_t> bytes = ReadBytes(file, file.string());
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Blank and comment lines count too, so error messages match the line numbers in an
        // editor.
        ++number;
        const std::vector<std::string> words = Words(line);
        // Words are never empty, so reading the first character is valid. A "#" further along the
        // line is an ordinary word.
        if (!words.empty() && words[0][0] != '#') {
            ApplyDirective(manifest, words, file.parent_path(), file.string() + ":" + std::to_string(number));
        }
    }
    return manifest;
}

std::vector<EntrySource> ListFolder(const fs::path& folder) {
    std::vector<EntrySource> entries;
    for (const fs::directory_entry& item : fs::directory_iterator(folder)) {
        const std::string name = item.path().filename().string();
        if (name == kManifestName || name == "README.md" || name.starts_with('.')) {
            continue;
        }
        entries.push_back({name, item.path(), item.path().string()});
    }
    // Directory iteration has no defined order; sorting makes the entry order repeatable. Bytes
    // are compared, so "B" comes before "a".
    std::sort(entries.begin(), entries.end(),
              [](const EntrySource& a, const EntrySource& b) { return a.name < b.name; });
    return entries;
}

// The UTF-8 text in Shift-JIS; the error names the first line with a character Shift-JIS lacks.
std::vector<std::uint8_t> GameText(const std::vector<std::uint8_t>& utf8, const fs::path& path) {
    const std::string text(utf8.begin(), utf8.end());
    // The whole text is converted at once; it is split into lines only to locate a failure.
    if (const std::optional<std::string> sjis = platform::Utf8ToSjisExactly(text)) {
        return std::vector<std::uint8_t>(sjis->begin(), sjis->end());
    }
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line) && platform::Utf8ToSjisExactly(line); ++number) {
    }
    Fail(path.string() + ":" + std::to_string(number),
         "the text is not UTF-8 or holds a character Shift-JIS lacks");
}

// Declared ahead because PackEntry and this function call each other.
std::vector<std::uint8_t> PackFolderOrManifest(const fs::path& source, int depth, const fs::path& built);

// Entry names are looked up with the game's Shift-JIS texts.
std::string GameName(const EntrySource& source) {
    const std::optional<std::string> name = platform::Utf8ToSjisExactly(source.name);
    if (!name) {
        Fail(source.origin,
             "the name \"" + source.name + "\" is not UTF-8 or holds a character Shift-JIS lacks");
    }
    return *name;
}

ArchiveEntry PackEntry(const EntrySource& source, int depth) {
    std::error_code error;
    if (fs::is_directory(source.path, error)) {
        // The empty path keeps built members out of nested archives; they apply to the top one
        // alone.
        return {GameName(source), PackFolderOrManifest(source.path, depth + 1, {})};
    }
    if (!fs::exists(source.path, error)) {
        Fail(source.origin, source.path.string() + " does not exist");
    }
    if (!fs::is_regular_file(source.path, error)) {
        Fail(source.origin, source.path.string() + " is neither a file nor a folder");
    }
    std::vector<std::uint8_t> bytes = ReadBytes(source.path, source.origin);
    // The extension of the source file, not the entry's name, decides whether the bytes are
    // converted as text.
    return {GameName(source), IsGameText(source.path) ? GameText(bytes, source.path) : std::move(bytes)};
}

void CheckUniqueNames(const Manifest& manifest) {
    std::set<std::string> seen;
    for (const EntrySource& entry : manifest.entries) {
        // Compares the UTF-8 names as listed, before GameName converts them.
        if (!seen.insert(entry.name).second) {
            Fail(entry.origin, "a second entry named \"" + entry.name + "\"");
        }
    }
}

// Points the entries that a data builder made at the built files.
void UseBuiltMembers(std::vector<EntrySource>& entries, const fs::path& built) {
    std::error_code error;
    for (EntrySource& entry : entries) {
        const fs::path file = built / entry.name;
        // With an empty `built`, the joined path would be the bare name and could match a file in
        // the working directory. The entry's origin stays unchanged, so errors still point at
        // where it was listed.
        if (!built.empty() && fs::is_regular_file(file, error)) {
            entry.path = file;
        }
    }
}

std::vector<std::uint8_t> PackFolderOrManifest(const fs::path& source, int depth, const fs::path& built) {
    if (depth > kMaxNesting) {
        Fail(source.string(), "archives nest more than " + std::to_string(kMaxNesting) + " deep");
    }
    const bool folder = fs::is_directory(source);
    const fs::path manifestFile = folder ? source / kManifestName : source;
    // A source that is not a folder is itself read as the manifest. If it lists no entries, the
    // archive is empty.
    const bool hasManifest = !folder || fs::exists(manifestFile);
    Manifest manifest = hasManifest ? ReadManifest(manifestFile) : Manifest{};
    if (folder && !manifest.listsEntries) {
        manifest.entries = ListFolder(source);
    }
    // Unnamed archives store no names, so duplicates do not matter there.
    if (manifest.options.named) {
        CheckUniqueNames(manifest);
    }
    // Done before packing, so a listed source file need not exist when a built one replaces it.
    UseBuiltMembers(manifest.entries, built);
    std::vector<ArchiveEntry> entries;
    for (const EntrySource& entry : manifest.entries) {
        entries.push_back(PackEntry(entry, depth));
    }
    try {
        return BuildArchive(entries, manifest.options);
    } catch (const PackError& error) {
        // BuildArchive's messages name no file, so the place is added here. Errors from PackEntry
        // already carry theirs and arise outside this try block.
        Fail(hasManifest ? manifestFile.string() : source.string(), error.what());
    }
}

}  // namespace

std::vector<std::uint8_t> PackSource(const fs::path& source, const fs::path& built) {
    std::error_code error;
    // Without this check a missing source would be taken for a manifest and reported as
    // unreadable.
    if (!fs::exists(source, error)) {
        Fail(source.string(), "does not exist");
    }
    return PackFolderOrManifest(source, 0, built);
}

}  // namespace packer

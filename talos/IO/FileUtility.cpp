/*
 * Resolves paths with GetFullPath before handing them to the platform's file calls, and converts
 * UTF-16 text to Shift-JIS.
 */
#include "talos/IO/FileUtility.h"

#include <optional>

#include "platform/File.h"
#include "platform/Text.h"
#include "talos/IO/Path.h"

namespace Talos::IO {
namespace {

// Tries the directory itself first and climbs only on failure: with only a present, a/b/c makes b
// and then c. A path without a different parent ends the climb.
bool CreateDirectoryTreeAt(const std::string& path) {
    if (platform::IsDirectory(path) || platform::MakeDirectory(path)) {
        return true;
    }
    const std::string parent = GetParentDirectory(path);
    if (parent.empty() || parent == path) {
        return false;
    }
    // The second check accepts a directory that something else created in the meantime.
    return CreateDirectoryTreeAt(parent) && (platform::MakeDirectory(path) || platform::IsDirectory(path));
}

}  // namespace

bool FileExists(const std::string& path) {
    return platform::PathExists(GetFullPath(path));
}

bool CreateEmptyFile(const std::string& path) {
    return platform::CreateEmptyFile(GetFullPath(path));
}

bool RemoveFile(const std::string& path) {
    const std::string full = GetFullPath(path);
    return !platform::PathExists(full) || platform::EraseFile(full);
}

bool CreateDirectoryTree(const std::string& path) {
    return CreateDirectoryTreeAt(GetFullPath(path));
}

bool WideToAnsi(std::u16string_view wide, std::string& text) {
    std::optional<std::string> converted = platform::Utf16ToSjisExactly(wide);
    // Text without an exact conversion is refused, leaving `text` unchanged.
    if (!converted) {
        return false;
    }
    text = std::move(*converted);
    return true;
}

}  // namespace Talos::IO

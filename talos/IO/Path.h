#pragma once
// Paths of the program and the base directory they resolve against. Paths are texts in the file
// system's encoding (UTF-8); a Shift-JIS text is converted before it becomes part of a path. Both
// "/" and "\" separate, and a leading separator makes a path absolute.

#include <string>
#include <string_view>

namespace Talos::IO {

// The directory every relative path resolves against: the one given to SetBaseDirectory, or else
// the process's current directory when first asked.
std::string GetBaseDirectory();
// Sets the base directory (the process manager gives it once at start).
void SetBaseDirectory(std::string directory);

// The path made absolute against `baseDirectory`: every "\" becomes "/"; a path that begins with "/"
// is kept; otherwise leading "./" are dropped, each leading "../" climbs one directory from the base,
// and the rest is appended. An empty path gives the empty text.
std::string ResolvePath(std::string_view baseDirectory, std::string_view path);
// ResolvePath against the base directory.
std::string GetFullPath(std::string_view path);

// The path without its last component, a trailing separator being ignored: the parent of "/a/b" is
// "/a", of "/a" the root "/"; the root and a bare name ("name") are their own parents.
std::string GetParentDirectory(std::string_view path);

}  // namespace Talos::IO

#pragma once
// The file utilities of the settings, the save files and the screenshots. Every path is made
// absolute against the base directory first.

#include <string>
#include <string_view>

namespace Talos::IO {

// Whether a file or directory exists at the path.
bool FileExists(const std::string& path);
// Creates the file empty, replacing an existing one; false when it cannot be created.
bool CreateEmptyFile(const std::string& path);
// Deletes the file; true when there is nothing to delete, false when it cannot be deleted.
bool RemoveFile(const std::string& path);
// Creates the directory and every missing parent; true when it exists as a directory afterwards,
// false (after one attempt per level) when it cannot be created.
bool CreateDirectoryTree(const std::string& path);
// The UTF-16 text in the game's code page (Shift-JIS); false, with `text` untouched, when a
// character has no Shift-JIS form.
bool WideToAnsi(std::u16string_view wide, std::string& text);

}  // namespace Talos::IO

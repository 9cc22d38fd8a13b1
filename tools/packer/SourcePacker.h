#pragma once
// Packs a folder tree or a manifest into a "TFR0" archive.
//
// A folder becomes an archive whose entries are its files and sub-folders in byte order of their
// names; a sub-folder becomes an archive of its own, nested as the entry named after it. The
// folder's "manifest.txt", when present, sets the archive's options and may list the entries
// instead. A manifest (UTF-8, one directive a line, "#" starts a comment line):
//     named yes|no                    entry names are stored (default yes)
//     compression none|entry|solid    zlib compression per entry or as one block (default none)
//     scrambled yes|no                bytes are scrambled with the game's archive key (default yes)
//     entry NAME [PATH]               the next entry, from PATH (default NAME) relative to the
//                                     manifest's folder; a folder is packed and nested
// "manifest.txt", "README.md" and hidden files are never entries of a listed folder. Files ending
// in ".lua" or ".txt" are UTF-8 texts and enter the archive in Shift-JIS, as the game reads them.
//
// Members made by the data builders (such as the sound banks) lie in a folder of built members: an
// entry of the top archive whose name is a file there is packed from that file.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace packer {

// The archive built from the folder or manifest file, with the top archive's entries found in
// `built` (when given) taken from there; raises PackError naming the file (and line) of the first
// fault.
std::vector<std::uint8_t> PackSource(const std::filesystem::path& source,
                                     const std::filesystem::path& built = {});

}  // namespace packer

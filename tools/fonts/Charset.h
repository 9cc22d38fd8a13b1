#pragma once
// The characters the game's bitmap fonts hold: a fixed base (printable ASCII, the half-width
// katakana, the non-kanji rows 1 to 8 and the level-1 kanji, rows 16 to 47, of JIS X 0208) and
// every other character with a Shift-JIS form that the data set's texts and the code's literals
// use, found by scanning their UTF-8 sources, whatever their file kind.

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fontbuild {

using CharacterSet = std::set<char32_t>;

// The fixed base, as Unicode code points.
CharacterSet BaseCharacters();

// The text of a UTF-8 file; nothing for a file that cannot be read, holds a NUL byte or is no
// valid UTF-8 (an image, a sound, a packed file).
std::optional<std::u32string> ReadTextFile(const std::filesystem::path& file);
// Calls `visit` with every text file below the roots and its text (a root that is no folder is
// passed over).
void ForEachTextFile(const std::vector<std::filesystem::path>& roots,
                     const std::function<void(const std::filesystem::path&, const std::u32string&)>& visit);

// The characters with a Shift-JIS form in the text files below the roots.
CharacterSet ScanCharacters(const std::vector<std::filesystem::path>& roots);

// Whether the character has a Shift-JIS form that converts back to it (of two characters that
// share a Shift-JIS code, only the one that code converts to).
bool HasShiftJisForm(char32_t character);

// A character list as UTF-8 text, 64 characters a line; and read back (line breaks skipped).
std::string FormatCharacters(const CharacterSet& characters);
CharacterSet ParseCharacters(std::string_view utf8);

std::string EncodeUtf8(char32_t character);

}  // namespace fontbuild

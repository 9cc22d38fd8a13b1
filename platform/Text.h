#pragma once
// Conversion of the game's Shift-JIS texts (code page 932) for the UTF-8 world outside: terminals,
// logs, message boxes and file names shown to the user.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Shift-JIS to UTF-8. Bytes that do not convert become U+FFFD; never fails.
std::string SjisToUtf8(std::string_view sjis);

// UTF-8 to Shift-JIS. Characters code page 932 lacks become '?'; never fails.
std::string Utf8ToSjis(std::string_view utf8);

// UTF-8 to Shift-JIS; nothing when the text is not UTF-8 or holds a character code page 932 lacks.
std::optional<std::string> Utf8ToSjisExactly(std::string_view utf8);

// UTF-16 (in the machine's byte order, little-endian on x86-64) to Shift-JIS; nothing when a
// character has no Shift-JIS form.
std::optional<std::string> Utf16ToSjisExactly(std::u16string_view utf16);

// Each UTF-16 code unit converted to Shift-JIS on its own, in order (one conversion session for
// all of them); an empty text stands for a unit that has no Shift-JIS form.
std::vector<std::string> Utf16UnitsToSjis(std::u16string_view units);

// Writes a Shift-JIS text to standard error as UTF-8.
void WriteErrorLine(std::string_view sjis);

}  // namespace platform

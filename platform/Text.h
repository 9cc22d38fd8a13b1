#pragma once
// Conversion of the game's Shift-JIS texts (code page 932) for the UTF-8 world outside: terminals,
// logs, message boxes and file names shown to the user.

#include <string>
#include <string_view>

namespace platform {

// Shift-JIS to UTF-8. Bytes that do not convert become U+FFFD; never fails.
std::string SjisToUtf8(std::string_view sjis);

// UTF-8 to Shift-JIS. Characters code page 932 lacks become '?'; never fails.
std::string Utf8ToSjis(std::string_view utf8);

// Writes a Shift-JIS text to standard error as UTF-8.
void WriteErrorLine(std::string_view sjis);

}  // namespace platform

#pragma once
// Lua 5.1 reads a backslash inside a quoted string as the start of an escape and, before a byte it
// does not know, drops it. In Shift-JIS the second byte of many characters (ソ, 表, 能 …) is that
// backslash, so such a character would lose it. The game's script sources are Shift-JIS: before a
// chunk is compiled, the second byte 0x5C of every double-byte character inside a quoted string is
// doubled, which Lua reads back as the one byte. Long strings and comments take no escapes and stay.

#include <string>
#include <string_view>

std::string ProtectShiftJisBackslashes(std::string_view source);

#pragma once
// The names of the engine's keyboard codes 0 ... 143 that the key configuration shows, compiled in
// from the game's text tables (data/text/key_names.tsv); Shift-JIS.

#include <string>

extern const char* const kKeyNames[144];

// The name of the code; its number for a code outside 0 ... 143.
std::string GetKeyName(int code);

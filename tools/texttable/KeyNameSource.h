#pragma once
// The key-name table (key_names.tsv): the name the key configuration shows for each of the engine's
// keyboard codes, read and checked, and the C++ array the game compiles.

#include <sstream>
#include <string>
#include <vector>

#include "tools/texttable/TextSource.h"

namespace texttable {

inline constexpr const char* kKeyNameFile = "key_names.tsv";
// A name fits the key configuration's value box.
inline constexpr std::size_t kKeyNameLimit = 15;

// The names by code, every code of the keyboard (0 ... 143) once; every fault goes to `diagnostics`.
std::vector<std::string> ReadKeyNames(const std::string& file, std::vector<Diagnostic>& diagnostics);
// Writes the definition of kKeyNames.
void WriteKeyNames(std::ostringstream& out, const std::vector<std::string>& names);

}  // namespace texttable

#pragma once
// The item-name dictionary's table (items/name_dictionary.tsv): its search keys read and checked,
// and the C++ array the game builds its dictionary from.

#include <sstream>
#include <string>
#include <vector>

#include "tools/texttable/TextSource.h"

namespace texttable {

inline constexpr const char* kNameDictionaryFile = "items/name_dictionary.tsv";
// The longest key and text in Shift-JIS bytes.
inline constexpr std::size_t kNameKeyLimit = 63;
inline constexpr std::size_t kNameTextLimit = 63;

// The rows of the table; every fault goes to `diagnostics`. Every kind of the six categories that
// can be unidentified must have a key.
std::vector<NameKeyRow> ReadNameDictionary(const std::string& file, std::vector<Diagnostic>& diagnostics);
// Writes the definitions of kItemNameDictionary and kItemNameDictionarySize.
void WriteNameDictionary(std::ostringstream& out, const std::vector<NameKeyRow>& rows);

}  // namespace texttable

#pragma once
// The game's compiled-in text tables as the data set writes them: UTF-8 tables of tab-separated
// fields under data/text, checked against the enumerations and turned into the C++ source that the
// game library compiles. See data/text/README.md for the files and their fields.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace texttable {

// Byte limits of the texts in Shift-JIS: a name fits the 32-byte name fields with their zero.
inline constexpr std::size_t kNameLimit = 31;
inline constexpr std::size_t kReadingLimit = 63;
inline constexpr std::size_t kDescriptionLimit = 511;

// One fault of a source, at a file and line (line 0 for the file as a whole).
struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;

    std::string ToString() const;
};

// One row of a table, in UTF-8, with the line it came from.
struct TextRow {
    std::string name;
    std::string reading;
    std::string description;
    int line = 0;
    std::string glyph;  // the seal kinds' one-character glyph (orb.tsv's last field); empty elsewhere
};

struct ItemTextFile {
    std::string file;                         // empty for a category without texts
    std::vector<std::vector<TextRow>> kinds;  // per kind, one row per rank stage
};

// One search key of the item-name dictionary, in UTF-8.
struct NameKeyRow {
    int category = -1;
    int kind = -1;
    std::string key;
    std::string text;
    int line = 0;
};

struct GameTexts {
    std::string actorNameFile;
    std::vector<TextRow> actorNames;     // only the name is used
    std::array<ItemTextFile, 14> items;  // indexed by eItemCategory
    std::string nameDictionaryFile;
    std::vector<NameKeyRow> nameDictionary;
    std::string keyNameFile;
    std::vector<std::string> keyNames;  // by keyboard code
};

// The file of the category's texts below the text folder ("items/weapon.tsv"), or "" for Newspaper.
std::string ItemTextFileName(int category);

// Reads the tables below `folder`; every fault found goes to `diagnostics`.
GameTexts ReadGameTexts(const std::filesystem::path& folder, std::vector<Diagnostic>& diagnostics);

// The C++ source defining kBuiltInActorNames, kItemTextTables, kItemNameDictionary and kKeyNames; texts that do not
// convert are written as "?" (ReadGameTexts reports them).
std::string GenerateTextTableSource(const GameTexts& texts);

}  // namespace texttable

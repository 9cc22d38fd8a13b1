/*
 * Turns the text tables of a data folder into one C++ source of string arrays. ReadGameTexts fills
 * a GameTexts from the tables and adds faults to one list of diagnostics; GenerateTextTableSource
 * writes that GameTexts out without checking it again. Item and actor rows take the same path: a
 * line becomes a KeyedRow, its texts are checked, and ArrangeKinds groups the rows by kind and
 * looks for gaps. The item category is the common index of the file stems, the kind tables and the
 * generated kItemTextTables.
 */
#include "tools/texttable/TextSource.h"

#include <map>
#include <optional>
#include <sstream>

#include "platform/File.h"
#include "platform/Text.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "tools/texttable/KeyNameSource.h"
#include "tools/texttable/NameDictionarySource.h"
#include "tools/texttable/TableLines.h"

namespace texttable {
namespace {

namespace fs = std::filesystem;

constexpr const char* kActorNameFile = "actor_names.tsv";
// Indexed by item category, like kKindTables below. Both have their null at index 12 and must keep
// it at the same place, since ReadGameTexts tests the kind table and then relies on the stem.
constexpr const char* kItemFileStems[14] = {"weapon", "shield", "amulet", "food", "drug",  "card",  "tag",
                                            "sukima", "orb",    "other",  "trap", "power", nullptr, "stair"};
constexpr const LuaEnumTable* kKindTables[14] = {
    &eWeaponType::kTable,
    &eShieldType::kTable,
    &eAmuletType::kTable,
    &eFoodType::kTable,
    &eDrugType::kTable,
    &eCardType::kTable,
    &eTagType::kTable,
    &eSukimaType::kTable,
    &eOrbType::kTable,
    &eOtherType::kTable,
    &eTrapType::kTable,
    &ePowerType::kTable,
    nullptr,
    &eStairType::kTable,
};
constexpr std::size_t kMinActorNameLength = 2;

using texttable::lines::CheckText;
using texttable::lines::Literal;
using texttable::lines::MemberIndex;
using texttable::lines::ReadLines;
using texttable::lines::Reporter;
using texttable::lines::SjisLength;
using texttable::lines::SourceLine;
using texttable::lines::Utf8;

// The readings are compared as UTF-8 bytes, hence the u8 literals; a plain literal would hold
// Shift-JIS bytes and not match.
const std::string kReadingOpen = Utf8(u8"【");
const std::string kReadingClose = Utf8(u8"】");

// The checks do not depend on each other, so one row can yield several diagnostics. The brackets
// count towards the reading's byte limit.
void CheckItemRow(const Reporter& report, const TextRow& row) {
    if (row.name.empty()) {
        report(row.line, "the name is empty");
    }
    CheckText(report, row.line, "name", row.name, kNameLimit);
    CheckText(report, row.line, "reading", row.reading, kReadingLimit);
    CheckText(report, row.line, "description", row.description, kDescriptionLimit);
    if (!row.reading.starts_with(kReadingOpen) || !row.reading.ends_with(kReadingClose)) {
        report(row.line, "the reading is not written between " + kReadingOpen + " and " + kReadingClose);
    }
}

// A seal's glyph fills one cell of the seal grids: exactly one two-byte Shift-JIS character.
void CheckGlyph(const Reporter& report, const TextRow& row) {
    const std::optional<std::string> sjis = platform::Utf8ToSjisExactly(row.glyph);
    // The first byte tells a two-byte character from two ASCII ones: "AB" is also two bytes long
    // but starts with 0x41.
    const bool twoBytes = sjis && sjis->size() == 2 && static_cast<unsigned char>((*sjis)[0]) >= 0x81;
    if (!twoBytes) {
        report(row.line, "the glyph \"" + row.glyph + "\" is not one two-byte Shift-JIS character");
    }
}

// A row keyed by an enumeration member, with its stage (1 where there are no stages).
struct KeyedRow {
    int kind = -1;
    int stage = 1;
    TextRow row;
};

// At most three digits are let through, so stoi can neither throw nor overflow. "0" passes here
// and is refused by the caller.
std::optional<int> ParseStage(const std::string& text) {
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return std::stoi(text);
}

// The fields are the kind, the stage if staged, the name, reading and description, and the glyph
// if glyphed. A wrong field count, kind or stage drops the line, as it then has no place in the
// table.
std::optional<KeyedRow> ParseItemLine(const Reporter& report, const SourceLine& line,
                                      const LuaEnumTable& kinds, bool staged, bool glyphed) {
    const std::size_t expected = (staged ? 5 : 4) + (glyphed ? 1 : 0);
    if (line.fields.size() != expected) {
        report(line.number, "expected " + std::to_string(expected) + " tab-separated fields, found " +
                                std::to_string(line.fields.size()));
        return std::nullopt;
    }
    KeyedRow keyed;
    keyed.kind = MemberIndex(kinds, line.fields[0]);
    if (keyed.kind < 0) {
        report(line.number, "\"" + line.fields[0] + "\" is no member of " + kinds.name);
        return std::nullopt;
    }
    std::size_t next = 1;
    if (staged) {
        const std::optional<int> stage = ParseStage(line.fields[next++]);
        if (!stage || *stage < 1) {
            report(line.number, "the stage \"" + line.fields[1] + "\" is not a number from 1 on");
            return std::nullopt;
        }
        keyed.stage = *stage;
    }
    keyed.row = {line.fields[next], line.fields[next + 1], line.fields[next + 2], line.number,
                 glyphed ? line.fields[next + 3] : std::string()};
    return keyed;
}

// Where a missing kind's row belongs: the first row of a later kind, or the end of the file.
int LineOfNextKind(const std::vector<KeyedRow>& rows, int kind, int lastLine) {
    for (const KeyedRow& keyed : rows) {
        if (keyed.kind > kind) {
            return keyed.row.line;
        }
    }
    return lastLine;
}

// Every kind must have its rows, in kind order, with its stages numbered 1, 2, ... in order.
std::vector<std::vector<TextRow>> ArrangeKinds(const Reporter& report, const std::vector<KeyedRow>& rows,
                                               const LuaEnumTable& kinds, int lastLine) {
    std::vector<std::vector<TextRow>> arranged(kinds.count);
    int previousKind = -1;
    bool orderReported = false;
    for (const KeyedRow& keyed : rows) {
        // previousKind stays at the highest kind seen, so in the order 0, 5, 1, 2 both 1 and 2 lie
        // behind 5. The flag keeps one misplaced row from bringing a report for each row after it.
        if (keyed.kind < previousKind && !orderReported) {
            report(keyed.row.line, std::string(kinds.names[keyed.kind]) + " comes after " +
                                       kinds.names[previousKind] + "; the rows follow the order of " +
                                       kinds.name);
            orderReported = true;
        }
        previousKind = std::max(previousKind, keyed.kind);
        std::vector<TextRow>& stages = arranged[keyed.kind];
        // The expected stage is one more than the rows kept so far. Tables without stages have
        // stage 1 in each row, so a second row for a kind fails here too. A refused row does not
        // count: in 1, 3, 4 both 3 and 4 are reported where 2 is expected.
        if (keyed.stage != static_cast<int>(stages.size()) + 1) {
            report(keyed.row.line, std::string(kinds.names[keyed.kind]) + " has stage " +
                                       std::to_string(keyed.stage) + " where stage " +
                                       std::to_string(stages.size() + 1) + " is expected");
            continue;
        }
        stages.push_back(keyed.row);
    }
    for (int kind = 0; kind < kinds.count; ++kind) {
        if (arranged[kind].empty()) {
            report(LineOfNextKind(rows, kind, lastLine), std::string("no row for ") + kinds.names[kind]);
        }
    }
    return arranged;
}

// The category must have a table in kKindTables; ReadGameTexts skips the ones without. If the file
// cannot be read, the result holds its path but no kinds.
ItemTextFile ReadItemFile(const fs::path& folder, int category, std::vector<Diagnostic>& diagnostics) {
    ItemTextFile file;
    file.file = (folder / ItemTextFileName(category)).string();
    const Reporter report(file.file, diagnostics);
    const std::optional<std::vector<SourceLine>> lines = ReadLines(file.file);
    if (!lines) {
        report(0, "cannot be read");
        return file;
    }
    const LuaEnumTable& kinds = *kKindTables[category];
    const bool staged = category == eItemCategory::Weapon || category == eItemCategory::Shield;
    const bool glyphed = category == eItemCategory::Orb;
    std::vector<KeyedRow> rows;
    for (const SourceLine& line : *lines) {
        if (std::optional<KeyedRow> keyed = ParseItemLine(report, line, kinds, staged, glyphed)) {
            CheckItemRow(report, keyed->row);
            if (glyphed) {
                CheckGlyph(report, keyed->row);
            }
            // A row with faulty texts is kept, so that its kind and stage still count as present.
            rows.push_back(std::move(*keyed));
        }
    }
    // The last data line stands for the end of the file. Without data lines it is 0, which
    // ToString leaves out.
    file.kinds = ArrangeKinds(report, rows, kinds, lines->empty() ? 0 : lines->back().number);
    return file;
}

// The stage of each row stays at its default of 1, so ArrangeKinds accepts one name per actor
// type.
std::vector<TextRow> ReadActorNames(const std::string& file, std::vector<Diagnostic>& diagnostics) {
    const Reporter report(file, diagnostics);
    const std::optional<std::vector<SourceLine>> lines = ReadLines(file);
    if (!lines) {
        report(0, "cannot be read");
        return {};
    }
    std::vector<KeyedRow> rows;
    for (const SourceLine& line : *lines) {
        if (line.fields.size() != 2) {
            report(line.number,
                   "expected 2 tab-separated fields, found " + std::to_string(line.fields.size()));
            continue;
        }
        KeyedRow keyed;
        keyed.kind = MemberIndex(eActorType::kTable, line.fields[0]);
        if (keyed.kind < 0) {
            report(line.number, "\"" + line.fields[0] + "\" is no member of eActorType");
            continue;
        }
        keyed.row = {line.fields[1], "", "", line.number, ""};
        CheckText(report, line.number, "name", keyed.row.name, kNameLimit);
        // SjisLength gives 0 for an empty name, and also for one that does not convert, which
        // CheckText has then already reported.
        if (SjisLength(keyed.row.name) < kMinActorNameLength) {
            report(line.number, "the name is shorter than 2 bytes");
        }
        rows.push_back(std::move(keyed));
    }
    std::vector<TextRow> names;
    for (std::vector<TextRow>& kind :
         ArrangeKinds(report, rows, eActorType::kTable, lines->empty() ? 0 : lines->back().number)) {
        // A type without a name gets an empty row, as the position in the list is the actor type.
        names.push_back(kind.empty() ? TextRow{} : kind.front());
    }
    return names;
}

// "weapon" with the suffix "Texts" gives kWeaponTexts. The category must have a stem, and the stem
// must start with a lower-case ASCII letter.
std::string ArrayName(int category, const char* suffix) {
    std::string stem = kItemFileStems[category];
    stem[0] = static_cast<char>(stem[0] - 'a' + 'A');
    return "k" + stem + suffix;
}

void WriteItemTable(std::ostringstream& out, int category, const ItemTextFile& file) {
    const LuaEnumTable& kinds = *kKindTables[category];
    out << "const ItemText " << ArrayName(category, "Texts") << "[] = {\n";
    // starts[k] is the index of kind k's first row and starts[k + 1] the end of its rows: kinds
    // with 3 and 2 rows give 0, 3, 5. The list thus has one entry more than there are kinds.
    std::vector<int> starts{0};
    for (std::size_t kind = 0; kind < file.kinds.size(); ++kind) {
        for (const TextRow& row : file.kinds[kind]) {
            out << "    {" << Literal(row.name) << ", " << Literal(row.reading) << ", "
                << Literal(row.description) << "},  // " << kinds.names[kind] << "\n";
        }
        starts.push_back(starts.back() + static_cast<int>(file.kinds[kind].size()));
    }
    out << "};\n";
    if (category == eItemCategory::Orb) {
        out << "const char* const kSealGlyphTable[] = {\n";
        for (std::size_t kind = 0; kind < file.kinds.size(); ++kind) {
            // A kind without a row still gets an entry, so that the kind can index the glyph
            // table.
            const std::string glyph =
                file.kinds[kind].empty() ? std::string() : file.kinds[kind].front().glyph;
            out << "    " << Literal(glyph) << ",  // " << kinds.names[kind] << "\n";
        }
        out << "};\n";
    }
    // In the other categories ArrangeKinds keeps at most one row per kind, so in a complete table
    // the kind itself is the row's index.
    if (category == eItemCategory::Weapon || category == eItemCategory::Shield) {
        out << "const unsigned short " << ArrayName(category, "StageStarts") << "[] = {";
        for (std::size_t i = 0; i < starts.size(); ++i) {
            out << (i % 16 == 0 ? "\n    " : " ") << starts[i] << ",";
        }
        out << "\n};\n";
    }
    out << "\n";
}

}  // namespace

std::string Diagnostic::ToString() const {
    return line > 0 ? file + ":" + std::to_string(line) + ": " + message : file + ": " + message;
}

// Empty for a category out of range or without a file. The range is tested first because it guards
// the array access.
std::string ItemTextFileName(int category) {
    if (category < 0 || category >= 14 || kItemFileStems[category] == nullptr) {
        return "";
    }
    return std::string("items/") + kItemFileStems[category] + ".tsv";
}

// Faults in one table do not keep the next from being read, so a single run gathers the
// diagnostics of them all.
GameTexts ReadGameTexts(const fs::path& folder, std::vector<Diagnostic>& diagnostics) {
    GameTexts texts;
    texts.actorNameFile = (folder / kActorNameFile).string();
    texts.actorNames = ReadActorNames(texts.actorNameFile, diagnostics);
    for (int category = 0; category < eItemCategory::MaxItem; ++category) {
        if (kKindTables[category] != nullptr) {
            texts.items[category] = ReadItemFile(folder, category, diagnostics);
        }
    }
    texts.nameDictionaryFile = (folder / kNameDictionaryFile).string();
    texts.nameDictionary = ReadNameDictionary(texts.nameDictionaryFile, diagnostics);
    texts.keyNameFile = (folder / kKeyNameFile).string();
    texts.keyNames = ReadKeyNames(texts.keyNameFile, diagnostics);
    return texts;
}

// The order of the parts matters: the arrays in the unnamed namespace are written before
// kItemTextTables and kSealGlyphs, which refer to them by name.
std::string GenerateTextTableSource(const GameTexts& texts) {
    std::ostringstream out;
    out << "// Generated by festa-texttable from the tables of data/text; edit those instead.\n"
        << "#include \"actor/ActorNameTable.h\"\n"
        << "#include \"item/model/ItemTextTable.h\"\n"
        << "#include \"item/names/NameDictionaryTable.h\"\n"
        << "#include \"text/KeyNameTable.h\"\n\n"
        << "const char* const kBuiltInActorNames[93] = {\n";
    // The generated array has 93 places: more names would not compile, and fewer would leave null
    // pointers at its end.
    for (std::size_t type = 0; type < texts.actorNames.size(); ++type) {
        out << "    " << Literal(texts.actorNames[type].name) << ",  // " << eActorType::kNames[type] << "\n";
    }
    out << "};\n\nnamespace {\n\n";
    for (int category = 0; category < eItemCategory::MaxItem; ++category) {
        if (kKindTables[category] != nullptr) {
            WriteItemTable(out, category, texts.items[category]);
        }
    }
    out << "}  // namespace\n\nconst ItemTextTable kItemTextTables[14] = {\n";
    for (int category = 0; category < eItemCategory::MaxItem; ++category) {
        if (kKindTables[category] == nullptr) {
            // The null entry keeps the later categories at their own index.
            out << "    {nullptr, nullptr, 0},\n";
            continue;
        }
        // Must agree with the condition in WriteItemTable, or the entry would name a StageStarts
        // array that was not written.
        const bool staged = category == eItemCategory::Weapon || category == eItemCategory::Shield;
        out << "    {" << ArrayName(category, "Texts") << ", "
            << (staged ? ArrayName(category, "StageStarts") : std::string("nullptr")) << ", "
            << kKindTables[category]->count << "},\n";
    }
    out << "};\n\nconst char* const* const kSealGlyphs = kSealGlyphTable;\n\n";
    WriteNameDictionary(out, texts.nameDictionary);
    out << "\n";
    WriteKeyNames(out, texts.keyNames);
    return out.str();
}

}  // namespace texttable

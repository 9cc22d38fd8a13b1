/*
 * Reads the rows of search keys, checks them and writes them as a C++ array with its size.
 * ParseKeyLine turns one line into a row, with kGroups deciding which categories and kinds it may
 * name. The rows that parse then go through two checks over the whole table, one for kinds without
 * a key and one for repeated keys. Faults are reported through the shared Reporter and do not stop
 * the reading, unless the file itself cannot be read.
 */
#include "tools/texttable/NameDictionarySource.h"

#include <map>

#include "script/enums/ItemEnums.h"
#include "script/enums/OrbType.h"
#include "tools/texttable/TableLines.h"

namespace texttable {
namespace {

using lines::CheckText;
using lines::Reporter;

// A category of the dictionary, its kinds and how many of them can be unidentified.
struct NameGroup {
    int category;
    const LuaEnumTable* kinds;
    // Kinds from 0 to count - 1 are accepted, so a count of 38 allows 0 to 37.
    int count;
};

// The categories in the table's order: tags, cards, gap containers, charms, drugs and seals.
constexpr int kCharmCount = 38;
constexpr int kOrdinarySealCount = 189;
const NameGroup kGroups[] = {
    {eItemCategory::Tag, &eTagType::kTable, eTagType::MaxTag},
    {eItemCategory::Card, &eCardType::kTable, eCardType::MaxCard},
    {eItemCategory::Sukima, &eSukimaType::kTable, eSukimaType::MaxSukima},
    {eItemCategory::Amulet, &eAmuletType::kTable, kCharmCount},
    {eItemCategory::Drug, &eDrugType::kTable, eDrugType::MaxDrug},
    {eItemCategory::Orb, &eOrbType::kTable, kOrdinarySealCount},
};

// Null both for a name that eItemCategory lacks, where MemberIndex gives -1, and for a category
// without an entry in kGroups.
const NameGroup* GroupNamed(const std::string& name) {
    const int category = lines::MemberIndex(eItemCategory::kTable, name);
    for (const NameGroup& group : kGroups) {
        if (group.category == category) {
            return &group;
        }
    }
    return nullptr;
}

std::optional<NameKeyRow> ParseKeyLine(const Reporter& report, const lines::SourceLine& line) {
    if (line.fields.size() != 4) {
        report(line.number, "expected 4 tab-separated fields, found " + std::to_string(line.fields.size()));
        return std::nullopt;
    }
    const NameGroup* group = GroupNamed(line.fields[0]);
    if (group == nullptr) {
        report(line.number, "\"" + line.fields[0] + "\" is none of Tag, Card, Sukima, Amulet, Drug and Orb");
        return std::nullopt;
    }
    const int kind = lines::MemberIndex(*group->kinds, line.fields[1]);
    if (kind < 0 || kind >= group->count) {
        report(line.number,
               "\"" + line.fields[1] + "\" is no kind of " + line.fields[0] + " that can be unidentified");
        return std::nullopt;
    }
    NameKeyRow row{group->category, kind, line.fields[2], line.fields[3], line.number};
    // From here on a fault no longer drops the row: its kind is known, and without the row
    // CheckEveryKind would report that kind as missing too.
    if (row.key.empty() || row.text.empty()) {
        report(line.number, "the key and the text must not be empty");
    }
    CheckText(report, line.number, "key", row.key, kNameKeyLimit);
    CheckText(report, line.number, "text", row.text, kNameTextLimit);
    return row;
}

void CheckEveryKind(const Reporter& report, const std::vector<NameKeyRow>& rows) {
    for (const NameGroup& group : kGroups) {
        std::vector<bool> found(static_cast<std::size_t>(group.count), false);
        for (const NameKeyRow& row : rows) {
            if (row.category == group.category) {
                // ParseKeyLine has held row.kind below the same count, so the index stays inside
                // found.
                found[static_cast<std::size_t>(row.kind)] = true;
            }
        }
        for (int kind = 0; kind < group.count; ++kind) {
            if (!found[static_cast<std::size_t>(kind)]) {
                // The kind is the index into names, so the members counted here must have the
                // values 0, 1, 2 ... in the order of the names.
                report(0, std::string("no key for ") + group.kinds->names[kind]);
            }
        }
    }
}

// The tree keeps one value per key: a key given twice would hide the second kind.
void CheckUniqueKeys(const Reporter& report, const std::vector<NameKeyRow>& rows) {
    std::map<std::string, int> firstLine;
    for (const NameKeyRow& row : rows) {
        const auto [at, added] = firstLine.emplace(row.key, row.line);
        if (!added) {
            report(row.line,
                   "the key \"" + row.key + "\" is given on line " + std::to_string(at->second) + " already");
        }
    }
}

}  // namespace

std::vector<NameKeyRow> ReadNameDictionary(const std::string& file, std::vector<Diagnostic>& diagnostics) {
    const Reporter report(file, diagnostics);
    const std::optional<std::vector<lines::SourceLine>> lines = lines::ReadLines(file);
    if (!lines) {
        report(0, "cannot be read");
        return {};
    }
    std::vector<NameKeyRow> rows;
    for (const lines::SourceLine& line : *lines) {
        if (std::optional<NameKeyRow> row = ParseKeyLine(report, line)) {
            rows.push_back(std::move(*row));
        }
    }
    CheckEveryKind(report, rows);
    CheckUniqueKeys(report, rows);
    return rows;
}

void WriteNameDictionary(std::ostringstream& out, const std::vector<NameKeyRow>& rows) {
    out << "const ItemNameEntry kItemNameDictionary[] = {\n";
    for (const NameKeyRow& row : rows) {
        out << "    {" << row.category << ", " << row.kind << ", " << lines::Literal(row.key) << ", "
            << lines::Literal(row.text) << "},\n";
    }
    // C++ does not allow an array of unknown size with an empty initialiser, so an empty table
    // gets one filler row; the size written below is still 0.
    if (rows.empty()) {
        out << "    {-1, -1, \"\", \"\"},\n";
    }
    out << "};\nconst std::size_t kItemNameDictionarySize = " << rows.size() << ";\n";
}

}  // namespace texttable

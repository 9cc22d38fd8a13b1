/*
 * Turns lines of code and name into a list indexed by keyboard code, and writes that list out as
 * an array definition. ReadKeyNames gets the split lines from ReadLines, has KeyCodeOf turn the
 * first field into a code and files the name under it, so the rows may come in any order. A faulty
 * line is reported and the reading goes on; an unreadable file ends it at once.
 */
#include "tools/texttable/KeyNameSource.h"

#include <charconv>
#include <optional>

#include "platform/KeyCodes.h"
#include "tools/texttable/TableLines.h"

namespace texttable {
namespace {

using texttable::lines::CheckText;
using texttable::lines::Literal;
using texttable::lines::ReadLines;
using texttable::lines::Reporter;
using texttable::lines::SourceLine;

// The whole field must be a decimal number: from_chars stops at the first other character, so
// "12a" leaves end short of the field's end. "-1" does parse and is turned down by the range.
std::optional<int> KeyCodeOf(const std::string& field) {
    int code = -1;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), code);
    if (error != std::errc() || end != field.data() + field.size() || code < 0 ||
        code >= platform::kKeyCodeCount) {
        return std::nullopt;
    }
    return code;
}

}  // namespace

std::vector<std::string> ReadKeyNames(const std::string& file, std::vector<Diagnostic>& diagnostics) {
    const Reporter report(file, diagnostics);
    const std::optional<std::vector<SourceLine>> lines = ReadLines(file);
    if (!lines) {
        report(0, "cannot be read");
        return {};
    }
    std::vector<std::optional<std::string>> byCode(platform::kKeyCodeCount);
    for (const SourceLine& line : *lines) {
        if (line.fields.size() != 2) {
            report(line.number,
                   "expected 2 tab-separated fields, found " + std::to_string(line.fields.size()));
            continue;
        }
        const std::optional<int> code = KeyCodeOf(line.fields[0]);
        if (!code) {
            report(line.number, "\"" + line.fields[0] + "\" is no keyboard code (0 ... 143)");
            continue;
        }
        if (byCode[*code]) {
            report(line.number, "code " + line.fields[0] + " is named twice");
            continue;
        }
        // A name with a fault is stored all the same, so that its code is not reported as missing
        // too.
        if (line.fields[1].empty()) {
            report(line.number, "the name is empty");
        }
        CheckText(report, line.number, "name", line.fields[1], kKeyNameLimit);
        byCode[*code] = line.fields[1];
    }
    std::vector<std::string> names;
    for (std::size_t code = 0; code < byCode.size(); ++code) {
        if (!byCode[code]) {
            report(0, "code " + std::to_string(code) + " has no name");
        }
        // An empty string fills the gap and keeps the later names at the index of their code.
        names.push_back(byCode[code].value_or(""));
    }
    return names;
}

void WriteKeyNames(std::ostringstream& out, const std::vector<std::string>& names) {
    out << "const char* const kKeyNames[" << platform::kKeyCodeCount << "] = {\n";
    for (std::size_t code = 0; code < names.size(); ++code) {
        out << "    " << Literal(names[code]) << ",  // " << code << "\n";
    }
    out << "};\n";
}

}  // namespace texttable

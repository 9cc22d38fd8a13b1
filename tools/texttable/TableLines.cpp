#include "tools/texttable/TableLines.h"

#include <sstream>

#include "platform/File.h"
#include "platform/Text.h"

namespace texttable::lines {

std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
        fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    return fields;
}

}  // namespace

// The data lines of the file (blank lines and lines starting with '#' are comments); nothing when
// the file cannot be read.
std::optional<std::vector<SourceLine>> ReadLines(const std::filesystem::path& path) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(path.string());
    if (!bytes) {
        return std::nullopt;
    }
    std::istringstream text(std::string(bytes->begin(), bytes->end()));
    std::vector<SourceLine> lines;
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        lines.push_back({number, SplitTabs(line)});
    }
    return lines;
}

// The member of the enumeration with that name, or -1.
int MemberIndex(const LuaEnumTable& table, const std::string& name) {
    for (int i = 0; i < table.size; ++i) {
        if (name == table.names[i]) {
            return table.values[i];
        }
    }
    return -1;
}

std::size_t SjisLength(const std::string& utf8) {
    const std::optional<std::string> sjis = platform::Utf8ToSjisExactly(utf8);
    return sjis ? sjis->size() : 0;
}

// A text that must convert to Shift-JIS and fit `limit` bytes there.
void CheckText(const Reporter& report, int line, const char* what, const std::string& text,
               std::size_t limit) {
    if (!platform::Utf8ToSjisExactly(text)) {
        report(line, std::string("the ") + what + " is not UTF-8 or holds a character Shift-JIS lacks");
        return;
    }
    const std::size_t length = SjisLength(text);
    if (length > limit) {
        report(line, std::string("the ") + what + " takes " + std::to_string(length) +
                         " bytes in Shift-JIS; at most " + std::to_string(limit) + " fit");
    }
}

// A C++ string literal of the text's Shift-JIS bytes: printable ASCII as it is, every other byte
// as an octal escape (which the compiler does not convert).
std::string Literal(const std::string& utf8) {
    const std::string sjis = platform::Utf8ToSjis(utf8);
    std::string literal = "\"";
    for (const char c : sjis) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
            literal += c;
            continue;
        }
        const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                               static_cast<char>('0' + ((byte >> 3) & 7)),
                               static_cast<char>('0' + (byte & 7)), '\0'};
        literal += digits;
    }
    return literal + "\"";
}

}  // namespace texttable::lines

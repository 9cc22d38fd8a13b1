#pragma once
// What every text table of data/text shares: the tab-separated data lines, the faults reported at a
// file and line, the enumeration lookup of a row's key, the Shift-JIS checks of a text and the C++
// literal a text is compiled into.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "script/LuaEnum.h"
#include "tools/texttable/TextSource.h"

namespace texttable::lines {

// The tools are compiled with Shift-JIS literals like the game; their UTF-8 texts are u8 literals.
std::string Utf8(const char8_t* text);

// One data line split at its tabs.
struct SourceLine {
    int number = 0;
    std::vector<std::string> fields;
};

class Reporter {
public:
    Reporter(std::string file, std::vector<Diagnostic>& diagnostics)
        : file_(std::move(file)), out_(diagnostics) {}
    void operator()(int line, std::string message) const {
        out_.push_back({file_, line, std::move(message)});
    }
    const std::string& File() const { return file_; }

private:
    std::string file_;
    std::vector<Diagnostic>& out_;
};

// The data lines of the file (blank lines and lines starting with '#' are comments); nothing when
// the file cannot be read.
std::optional<std::vector<SourceLine>> ReadLines(const std::filesystem::path& path);
// The member of the enumeration with that name, or -1.
int MemberIndex(const LuaEnumTable& table, const std::string& name);
// The text's length in Shift-JIS; 0 when it does not convert.
std::size_t SjisLength(const std::string& utf8);
// A text that must convert to Shift-JIS and fit `limit` bytes there.
void CheckText(const Reporter& report, int line, const char* what, const std::string& text,
               std::size_t limit);
// A C++ string literal of the text's Shift-JIS bytes: printable ASCII as it is, every other byte
// as an octal escape (which the compiler does not convert).
std::string Literal(const std::string& utf8);

}  // namespace texttable::lines

#include "script/ShiftJisSource.h"

#include <algorithm>

#include "talos/Utility/ShiftJis.h"

namespace {

constexpr char kBackslash = '\\';

bool IsLead(char c) {
    return Talos::Utility::IsSjisLeadByte(static_cast<unsigned char>(c));
}

// The level of a long bracket "[", "="…, "[" starting at `at`; −1 when none starts there.
int LongBracketLevel(std::string_view source, std::size_t at) {
    if (at >= source.size() || source[at] != '[') {
        return -1;
    }
    std::size_t end = at + 1;
    while (end < source.size() && source[end] == '=') {
        ++end;
    }
    return end < source.size() && source[end] == '[' ? static_cast<int>(end - at - 1) : -1;
}

// Where the long bracket of the level that opened at `at` closes (just after it), or the end.
std::size_t LongBracketEnd(std::string_view source, std::size_t at, int level) {
    const std::string close = "]" + std::string(static_cast<std::size_t>(level), '=') + "]";
    const std::size_t found = source.find(close, at + static_cast<std::size_t>(level) + 2);
    return found == std::string_view::npos ? source.size() : found + close.size();
}

// Copies the quoted string opening at `at` with its double-byte characters' backslashes doubled;
// where it ends (just after its closing quote, or at the line's end for an unfinished one).
std::size_t CopyQuoted(std::string_view source, std::size_t at, std::string& out) {
    const char quote = source[at];
    out.push_back(quote);
    std::size_t i = at + 1;
    while (i < source.size() && source[i] != quote && source[i] != '\n') {
        const char c = source[i];
        if (IsLead(c) && i + 1 < source.size()) {
            out.push_back(c);
            out.push_back(source[i + 1]);
            if (source[i + 1] == kBackslash) {
                out.push_back(kBackslash);
            }
            i += 2;
        } else if (c == kBackslash && i + 1 < source.size()) {
            out.append(source.substr(i, 2));
            i += 2;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    if (i < source.size() && source[i] == quote) {
        out.push_back(quote);
        ++i;
    }
    return i;
}

}  // namespace

std::string ProtectShiftJisBackslashes(std::string_view source) {
    std::string out;
    out.reserve(source.size());
    std::size_t i = 0;
    while (i < source.size()) {
        const char c = source[i];
        if (c == '"' || c == '\'') {
            i = CopyQuoted(source, i, out);
        } else if (const int level = LongBracketLevel(source, i); level >= 0) {
            const std::size_t end = LongBracketEnd(source, i, level);
            out.append(source.substr(i, end - i));
            i = end;
        } else if (source.substr(i, 2) == "--") {
            const int commentLevel = LongBracketLevel(source, i + 2);
            const std::size_t end = commentLevel >= 0 ? LongBracketEnd(source, i + 2, commentLevel)
                                                      : std::min(source.find('\n', i), source.size());
            out.append(source.substr(i, end - i));
            i = end;
        } else if (IsLead(c) && i + 1 < source.size()) {
            out.append(source.substr(i, 2));
            i += 2;
        } else {
            out.push_back(c);
            ++i;
        }
    }
    return out;
}

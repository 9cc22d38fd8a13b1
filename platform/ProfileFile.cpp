/*
 * Keeps a settings file as a plain list of lines and scans it afresh for each lookup, with no
 * parsed index to hold in step. FindSection yields the lines below a header and FindKeyLine
 * searches within them; Find and Set both use this pair, so they agree on which line a key means.
 * Set changes only the list in memory, and nothing reaches the disk until Write. Read strips the
 * byte order mark and carriage returns at line ends, and Write ends each line with a bare newline,
 * so a CRLF file comes back with LF.
 */
#include "platform/ProfileFile.h"

#include <climits>

#include "platform/File.h"

namespace platform {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // A text of blanks alone has to leave here, since substr would throw for a start at npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const std::size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

char LowerAscii(char c) {
    // Bytes outside A ... Z pass unchanged, whatever the locale.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The name of a "[name]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    // Text after the bracket is ignored, and without a closing bracket the rest of the line is the
    // name: "[ Video ] x" and "[Video" both give "Video".
    return Trim(line.substr(0, line.find(']')));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

// The key and value of a "key=value" line; nothing for comments and lines without "=".
std::optional<KeyValue> SplitKeyLine(std::string_view line) {
    line = Trim(line);
    // The first "=" splits the line, so "a = b=c" has the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (line.empty() || line.front() == ';' || equals == std::string_view::npos) {
        return std::nullopt;
    }
    return KeyValue{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}

std::string_view Unquote(std::string_view value) {
    // The length check keeps a lone quote from matching itself as both ends; a value with two
    // different quotes at its ends stays whole.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// Stops at the first character that is no digit: "12px" gives 12, "0x10" gives 0 and "px" gives 0.
int LeadingInteger(std::string_view text) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // Held at INT_MAX + 1, not INT_MAX, so that "-2147483648" still reaches INT_MIN after the
        // negation; the positive case is cut to INT_MAX at the end. Clamping at each digit keeps
        // long inputs from overflowing value.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    value = negative ? -value : value;
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

}  // namespace

ProfileFile ProfileFile::Read(const std::string& path) {
    ProfileFile profile;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
    if (!bytes) {
        return profile;
    }
    std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (text.starts_with(kByteOrderMark)) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // A final newline adds no empty line: "a\r\nb\n" gives "a" and "b", so reading and writing
    // again does not lengthen the file.
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        profile.lines_.emplace_back(line);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return profile;
}

std::optional<ProfileFile::Range> ProfileFile::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::optional<std::string_view> name = SectionName(lines_[i]);
        if (!name || !EqualIgnoringCase(*name, section)) {
            continue;
        }
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end])) {
            ++end;
        }
        // Half-open range without the header; begin equals end for a section with no lines. Keys
        // under a later header of the same name are not reached.
        return Range{i + 1, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> ProfileFile::FindKeyLine(Range range, std::string_view key) const {
    for (std::size_t i = range.begin; i < range.end; ++i) {
        const std::optional<KeyValue> entry = SplitKeyLine(lines_[i]);
        if (entry && EqualIgnoringCase(entry->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> ProfileFile::Find(std::string_view section, std::string_view key) const {
    const std::optional<Range> range = FindSection(section);
    const std::optional<std::size_t> line = range ? FindKeyLine(*range, key) : std::nullopt;
    if (!line) {
        return std::nullopt;
    }
    // Splitting again cannot fail, as FindKeyLine returns only lines that split. The result is a
    // copy, so a later Set does not disturb it.
    return std::string(Unquote(SplitKeyLine(lines_[*line])->value));
}

std::string ProfileFile::GetString(std::string_view section, std::string_view key,
                                   std::string_view fallback) const {
    return Find(section, key).value_or(std::string(fallback));
}

int ProfileFile::GetInt(std::string_view section, std::string_view key, int fallback) const {
    const std::optional<std::string> value = Find(section, key);
    // A key present with an empty value also gives the fallback here, whereas GetString returns
    // the empty text.
    if (!value || value->empty()) {
        return fallback;
    }
    return LeadingInteger(*value);
}

void ProfileFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = FirstLine(section);
    // Cutting at a line break keeps one entry on one line. Find trims and unquotes, so a value
    // whose outer blanks matter must be passed with its own quotes.
    std::string line = std::string(FirstLine(key)) + "=" + std::string(FirstLine(value));
    const std::optional<Range> range = FindSection(section);
    if (!range) {
        // Sets a new section apart with one blank line, unless the file is empty or already ends
        // in one.
        if (!lines_.empty() && !Trim(lines_.back()).empty()) {
            lines_.emplace_back();
        }
        lines_.push_back("[" + std::string(section) + "]");
        lines_.push_back(std::move(line));
        return;
    }
    if (const std::optional<std::size_t> existing = FindKeyLine(*range, key)) {
        // The whole line is replaced, so it takes the caller's spelling of the key and loses any
        // old quotes or spacing.
        lines_[*existing] = std::move(line);
        return;
    }
    std::size_t insertAt = range->end;
    // Steps back over blank lines that end the section. For "[A]", "x=1", "", "[B]" the range is 1
    // to 3, and the new key goes in at 2, leaving the blank line before "[B]".
    while (insertAt > range->begin && Trim(lines_[insertAt - 1]).empty()) {
        --insertAt;
    }
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

bool ProfileFile::Write(const std::string& path) const {
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += '\n';
    }
    return WriteFileAtomically(path, text.data(), text.size());
}

}  // namespace platform

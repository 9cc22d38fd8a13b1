/*
 * Turns a UserKeyMap into text and back, keeping no state between calls. FormatUserKeys writes the
 * keys in the map's sorted order; ParseUserKeys splits the text into lines and gives up at the
 * first one that breaks a rule. The checks for a single name and a single number are functions of
 * their own, because the key store also applies them to paths, value names and one-value files.
 */
#include "platform/UserKeyFile.h"

#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr std::string_view kHeader = "user keys 1";
constexpr std::string_view kEnd = "end";

bool IsKeyPath(std::string_view path) {
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // After the last slash the length is npos less start, still far beyond the text, and
        // substr cuts it to the rest. "a//b" or a trailing slash yields an empty part, which is
        // refused.
        if (!IsPlainKeyName(path.substr(start, slash - start))) {
            return false;
        }
        if (slash == std::string_view::npos) {
            return true;
        }
        start = slash + 1;
    }
}

// The lines of a text whose every line ends in a line break; nothing when the last one does not.
std::optional<std::vector<std::string_view>> SplitLines(std::string_view text) {
    if (text.empty() || text.back() != '\n') {
        return std::nullopt;
    }
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace

bool IsPlainKeyName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    for (const char c : name) {
        // Where char is signed, a byte of 0x80 or more is negative and would count as a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F) {
            return false;
        }
    }
    return true;
}

std::string FormatUserKeys(const UserKeyMap& keys) {
    std::string text = std::string(kHeader) + "\n";
    for (const auto& [path, values] : keys) {
        text += "[" + path + "]\n";
        for (const auto& [name, number] : values) {
            text += name + "\t" + std::to_string(number) + "\n";
        }
    }
    return text + std::string(kEnd) + "\n";
}

std::optional<UserKeyMap> ParseUserKeys(std::string_view text) {
    const std::optional<std::vector<std::string_view>> lines = SplitLines(text);
    if (!lines || lines->size() < 2 || lines->front() != kHeader || lines->back() != kEnd) {
        return std::nullopt;
    }
    UserKeyMap keys;
    std::map<std::string, std::uint32_t>* key = nullptr;
    for (std::size_t i = 1; i + 1 < lines->size(); ++i) {
        const std::string_view line = (*lines)[i];
        // A value line as written ends in a digit, so a value name that starts with '[' is not
        // taken for a key here.
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            const std::string_view path = line.substr(1, line.size() - 2);
            const auto [entry, added] = keys.try_emplace(std::string(path));
            if (!IsKeyPath(path) || !added) {
                return std::nullopt;
            }
            // Later insertions do not move a std::map's elements, so the pointer stays valid while
            // keys are added.
            key = &entry->second;
            continue;
        }
        const std::size_t tab = line.find('\t');
        if (key == nullptr || tab == std::string_view::npos || !IsPlainKeyName(line.substr(0, tab))) {
            return std::nullopt;
        }
        const std::optional<std::uint32_t> number = ParseKeyNumber(line.substr(tab + 1));
        if (!number || !key->try_emplace(std::string(line.substr(0, tab)), *number).second) {
            return std::nullopt;
        }
    }
    return keys;
}

std::optional<std::uint32_t> ParseKeyNumber(std::string_view text) {
    // A file that holds one number may end in a line break; the lines from ParseUserKeys have
    // already lost theirs.
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked after every digit, so value is at most 2^32 − 1 before the next step and ten
        // times that plus 9 fits in 64 bits: 4294967295 passes, 4294967296 is refused.
        if (value > UINT32_MAX) {
            return std::nullopt;
        }
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace platform

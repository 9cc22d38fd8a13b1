#pragma once
// A settings file of "[Section]" lines and "key=value" lines, read and written with the semantics of
// the classic profile functions: sections and keys are found without regard to ASCII letter case
// (the first of duplicates wins), values lose their surrounding blanks and one pair of enclosing
// quotes, a missing key gives the caller's default, and writing keeps every other line as it was.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ProfileFile {
public:
    // The profile held by the file at the path; a missing or unreadable file gives an empty one.
    static ProfileFile Read(const std::string& path);

    // The key's value in the section, or nothing when the section or the key is missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;
    // The key's value, or the default when it is missing.
    std::string GetString(std::string_view section, std::string_view key, std::string_view fallback) const;
    // The leading decimal integer of the value (an optional sign, saturated at the int range); 0 when
    // the value does not begin with digits; the default when the key is missing or its value empty.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    // Gives the key a value: the line of an existing key is replaced, a new key goes after the last
    // line of its section, a new section goes at the end. Line breaks in the texts are cut off.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    // Writes the profile to the path through a work file that replaces the target at once (a missing
    // file is created). False when that fails; the target is then unchanged.
    bool Write(const std::string& path) const;

private:
    struct Range {
        std::size_t begin;
        std::size_t end;
    };
    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKeyLine(Range range, std::string_view key) const;

    std::vector<std::string> lines_;
};

}  // namespace platform

#pragma once
// The text of the user's key store file: a header line, then each key as a line "[part/part/…]"
// followed by a line "name<TAB>number" for each of its values, and a last line "end". Names are
// plain (no separator or control character), so neither tab nor line break can occur in one.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Key path (its parts joined by '/') → value name → number.
using UserKeyMap = std::map<std::string, std::map<std::string, std::uint32_t>>;

// Whether the text can be a part of a key path or a value name: not empty, not "." or "..", without
// '/', '\' or control characters.
bool IsPlainKeyName(std::string_view name);

std::string FormatUserKeys(const UserKeyMap& keys);
// The keys of a whole store text; nothing when any line is not as FormatUserKeys writes it, a key or
// value comes twice or the last line is missing, so a damaged file gives no value at all.
std::optional<UserKeyMap> ParseUserKeys(std::string_view text);
// A number written in decimal digits, with one line break after it or none; nothing otherwise or
// above 2^32 − 1.
std::optional<std::uint32_t> ParseKeyNumber(std::string_view text);

}  // namespace platform

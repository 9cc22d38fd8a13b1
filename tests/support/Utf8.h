#pragma once
// UTF-8 texts for expectations: Utf8(u8"…") is the bytes of the UTF-8 literal as a std::string
// (a narrow literal would hold Shift-JIS).

#include <string>
#include <string_view>

inline std::string Utf8(std::u8string_view text) {
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

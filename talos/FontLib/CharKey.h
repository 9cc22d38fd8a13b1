#pragma once
// The key form in which the bitmap fonts, their measuring and the rich-text layout know a
// Shift-JIS character: a one-byte character is its byte; a two-byte character is its two bytes
// read as a little-endian 16-bit number (first byte + 256 x second byte).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Talos::FontLib {

inline constexpr std::uint32_t kLineBreakKey = 10;
inline constexpr std::uint32_t kSpaceKey = 32;
inline constexpr std::uint32_t kFullWidthSpaceKey = 0x4081;  // the bytes 0x81 0x40

struct SjisChar {
    std::uint32_t key = 0;
    std::size_t length = 0;  // 1 or 2 bytes
};

// The character that begins at `at` (below the text's size). A lead byte (0x81-0x9F, 0xE0-0xFC)
// begins a two-byte character; one left at the very end is a character of its own byte.
SjisChar ReadSjisChar(std::string_view text, std::size_t at);

// Calls visit(character, position) for the characters of the text in order.
template <typename Visit>
void ForEachSjisChar(std::string_view text, Visit visit) {
    for (std::size_t at = 0; at < text.size();) {
        const SjisChar c = ReadSjisChar(text, at);
        visit(c, at);
        at += c.length;
    }
}

// The text up to its first NUL byte (all of it when it holds none).
std::string_view UpToNul(std::string_view text);

}  // namespace Talos::FontLib

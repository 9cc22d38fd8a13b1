#pragma once
// Byte-level rules of Shift-JIS (code page 932) texts, so that a text is only ever cut between
// whole characters.

#include <cstddef>
#include <string_view>

namespace Talos::Utility {

// True for the first byte of a two-byte character (0x81-0x9F and 0xE0-0xFC).
bool IsSjisLeadByte(unsigned char byte);

// The length of the longest start of `text` that holds only whole characters and at most
// `maxBytes` bytes. A lead byte left without its second byte at the very end counts as one character.
std::size_t SjisPrefixLength(std::string_view text, std::size_t maxBytes);

}  // namespace Talos::Utility

#pragma once
// Base64 decoding (RFC 4648 alphabet) of the text layers of fixed maps.

#include <string>
#include <string_view>

namespace Talos::Utility {

// Decodes from the start up to the first '=', the first character outside the alphabet, or the
// end. A last group of 2 or 3 characters gives 1 or 2 bytes; a single leftover character none.
std::string DecodeBase64(std::string_view text);

}  // namespace Talos::Utility

/*
 * Finds where a Shift-JIS text can be cut by walking from its start, since a second byte may look
 * like a lead byte.
 */
#include "talos/Utility/ShiftJis.h"

namespace Talos::Utility {

bool IsSjisLeadByte(unsigned char byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

std::size_t SjisPrefixLength(std::string_view text, std::size_t maxBytes) {
    std::size_t length = 0;
    while (length < text.size()) {
        const std::size_t remaining = text.size() - length;
        const std::size_t width =
            IsSjisLeadByte(static_cast<unsigned char>(text[length])) && remaining > 1 ? 2 : 1;
        // Two two-byte characters with maxBytes 3 give 2, as 2 + 2 exceeds 3.
        if (length + width > maxBytes) {
            break;
        }
        length += width;
    }
    return length;
}

}  // namespace Talos::Utility

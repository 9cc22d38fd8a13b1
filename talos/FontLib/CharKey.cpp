#include "talos/FontLib/CharKey.h"

#include "talos/Utility/ShiftJis.h"

namespace Talos::FontLib {

SjisChar ReadSjisChar(std::string_view text, std::size_t at) {
    const auto first = static_cast<unsigned char>(text[at]);
    if (Utility::IsSjisLeadByte(first) && at + 1 < text.size()) {
        const auto second = static_cast<unsigned char>(text[at + 1]);
        return {first + 256u * second, 2};
    }
    return {first, 1};
}

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

}  // namespace Talos::FontLib

/*
 * Decodes Base64 by gathering four six-bit values into a 24-bit group and writing it as three
 * bytes, then handles a short last group.
 */
#include "talos/Utility/Base64.h"

namespace Talos::Utility {
namespace {

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

}  // namespace

std::string DecodeBase64(std::string_view text) {
    std::string bytes;
    // Room for three bytes per whole group and the two a partial one can add.
    bytes.reserve(text.size() / 4 * 3 + 2);
    unsigned bits = 0;
    int sextets = 0;
    for (char c : text) {
        const int value = SextetOf(c);
        if (value < 0) {
            break;
        }
        bits = (bits << 6) | static_cast<unsigned>(value);
        if (++sextets == 4) {
            bytes.push_back(static_cast<char>(bits >> 16));
            bytes.push_back(static_cast<char>(bits >> 8));
            bytes.push_back(static_cast<char>(bits));
            bits = 0;
            sextets = 0;
        }
    }
    if (sextets >= 2) {
        // Lines a short group up with a full one: values 19 and 16 make 0x4D0, shifted by 12 to
        // 0x4D0000, whose top byte is 0x4D.
        bits <<= 6 * (4 - sextets);
        bytes.push_back(static_cast<char>(bits >> 16));
        if (sextets == 3) {
            bytes.push_back(static_cast<char>(bits >> 8));
        }
    }
    return bytes;
}

}  // namespace Talos::Utility

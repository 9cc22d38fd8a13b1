/*
 * Encodes bytes as Base64, and flattens four-word records into bytes for that same encoder.
 */
#include "tools/datagen/Base64Text.h"

#include <algorithm>

namespace datagen {

std::string EncodeBase64(std::string_view bytes) {
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Bytes past the end count as zero, so a short last group still fills 24 bits.
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0U);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n bytes give n + 1 letters, and '=' fills the rest: the single byte 0x4D yields
            // indices 19 and 16, so "TQ==".
            text += k <= n ? kAlphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return text;
}

std::string EncodeFixedRecords(const std::vector<std::array<std::uint32_t, 4>>& records) {
    std::string bytes;
    bytes.reserve(records.size() * 16);
    for (const auto& record : records) {
        for (std::uint32_t word : record) {
            // The low byte goes first whatever the host's byte order: 1 becomes 01 00 00 00.
            for (int shift = 0; shift < 32; shift += 8) {
                bytes += static_cast<char>((word >> shift) & 0xFF);
            }
        }
    }
    return EncodeBase64(bytes);
}

}  // namespace datagen

/*
 * Converts texts between Shift-JIS, UTF-8 and UTF-16 with iconv. Convert handles whole texts:
 * given a replacement it returns a text on every path, which is why SjisToUtf8 and Utf8ToSjis use
 * its result unchecked; without one it gives nothing at the first failure. Utf16UnitsToSjis has a
 * loop of its own, so that a unit that fails leaves the others intact.
 */
#include "platform/Text.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <optional>

namespace platform {
namespace {

// Converts with iconv. A character that cannot be converted is replaced by `replacement` and
// skipped, or, without a replacement, fails the whole conversion.
std::optional<std::string> Convert(const char* to, const char* from, std::string_view input,
                                   std::optional<std::string_view> replacement) {
    const bool fromUtf8 = std::string_view(from) == "UTF-8";
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter, a call with a replacement gives the input bytes back unchanged.
        return replacement ? std::optional<std::string>(input) : std::nullopt;
    }
    std::string output;
    output.reserve(input.size() * 2);
    char* in = const_cast<char*>(input.data());
    size_t inLeft = input.size();
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, out - buffer);
        // E2BIG only says that the buffer is full; its content is already appended, and the next
        // turn goes on with the rest.
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            if (!replacement) {
                iconv_close(cd);
                return std::nullopt;
            }
            output.append(*replacement);  // EILSEQ or EINVAL: skip the character and go on
            // From UTF-8 the continuation bytes are skipped with their lead byte, so a three-byte
            // character becomes one "?" and not three. From other encodings a single byte is
            // skipped.
            do {
                ++in;
                --inLeft;
            } while (fromUtf8 && inLeft > 0 && (static_cast<unsigned char>(*in) & 0xC0) == 0x80);
        }
    }
    iconv_close(cd);
    return output;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
    return *Convert("UTF-8", "CP932", sjis, "\xEF\xBF\xBD");
}

std::string Utf8ToSjis(std::string_view utf8) {
    return *Convert("CP932", "UTF-8", utf8, "?");
}

std::optional<std::string> Utf8ToSjisExactly(std::string_view utf8) {
    return Convert("CP932", "UTF-8", utf8, std::nullopt);
}

std::optional<std::string> Utf16ToSjisExactly(std::u16string_view utf16) {
    const std::string_view bytes(reinterpret_cast<const char*>(utf16.data()),
                                 utf16.size() * sizeof(char16_t));
    return Convert("CP932", "UTF-16LE", bytes, std::nullopt);
}

std::vector<std::string> Utf16UnitsToSjis(std::u16string_view units) {
    std::vector<std::string> converted(units.size());
    iconv_t cd = iconv_open("CP932", "UTF-16LE");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        return converted;
    }
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        char* in = const_cast<char*>(reinterpret_cast<const char*>(&unit));
        size_t inLeft = sizeof unit;
        char buffer[8];
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);  // a fresh state for every unit
        // Half of a surrogate pair fails on its own, so its text stays empty.
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0) {
            converted[i].assign(buffer, out - buffer);
        }
    }
    iconv_close(cd);
    return converted;
}

void WriteErrorLine(std::string_view sjis) {
    std::string line = SjisToUtf8(sjis);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

}  // namespace platform

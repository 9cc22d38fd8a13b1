/*
 * Works out which characters a font needs, from a fixed Japanese base set and from the text files
 * under given folders, and converts such sets to and from text. A character outside ASCII found in
 * a file counts only if it survives the trip to Shift-JIS and back, and the table rows of the base
 * set go through the same test. Files that do not read as text are passed over silently.
 */
#include "tools/fonts/Charset.h"

#include <algorithm>
#include <optional>

#include "platform/File.h"
#include "platform/Text.h"
#include "tools/fonts/FontFace.h"

namespace fontbuild {
namespace {

namespace fs = std::filesystem;

constexpr int kCharactersPerLine = 64;
constexpr char32_t kReplacement = 0xFFFD;

// The Shift-JIS bytes of a JIS X 0208 row and cell (both 1 to 94).
std::string ShiftJisOf(int row, int cell) {
    // Two rows share a lead byte. Rows 1 to 62 take 0x81 to 0x9F; from row 63 on it jumps to 0xE0,
    // past the range that holds the single-byte half-width katakana.
    const int lead = ((row - 1) >> 1) + (row <= 62 ? 0x81 : 0xC1);
    int trail;
    if (row % 2 == 1) {
        // Odd rows use trail bytes 0x40 to 0x9E without 0x7F, hence the extra step after cell 63
        // (0x7E, then 0x80). Even rows follow with 0x9F to 0xFC: row 16, cell 1 is 88 9F.
        trail = cell + (cell <= 63 ? 0x3F : 0x40);
    } else {
        trail = cell + 0x9E;
    }
    return {static_cast<char>(lead), static_cast<char>(trail)};
}

void AddRow(CharacterSet& characters, int row) {
    for (int cell = 1; cell <= 94; ++cell) {
        const std::u32string decoded = DecodeUtf8(platform::SjisToUtf8(ShiftJisOf(row, cell)));
        // Not every cell of a row is assigned; a cell that does not decode to exactly one real
        // character is left out.
        if (decoded.size() == 1 && decoded[0] != kReplacement && HasShiftJisForm(decoded[0])) {
            characters.insert(decoded[0]);
        }
    }
}

}  // namespace

std::string EncodeUtf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | c >> 6));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        // U+3042, for example, becomes E3 81 82: the top four bits go into the first byte, then
        // six bits into each of the others.
        out.push_back(static_cast<char>(0xE0 | c >> 12));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | c >> 18));
        out.push_back(static_cast<char>(0x80 | (c >> 12 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c >> 6 & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return out;
}

bool HasShiftJisForm(char32_t character) {
    const std::string utf8 = EncodeUtf8(character);
    const std::optional<std::string> sjis = platform::Utf8ToSjisExactly(utf8);
    // Comparing the way back refuses characters that the conversion replaces by a similar one.
    return sjis && !sjis->empty() && platform::SjisToUtf8(*sjis) == utf8;
}

CharacterSet BaseCharacters() {
    CharacterSet characters;
    for (char32_t c = 0x20; c < 0x7F; ++c) {
        characters.insert(c);
    }
    for (char32_t c = 0xFF61; c <= 0xFF9F; ++c) {
        characters.insert(c);
    }
    // Rows 1 to 8 hold symbols, letters and kana, rows 16 to 47 the kanji of JIS level 1.
    for (int row = 1; row <= 8; ++row) {
        AddRow(characters, row);
    }
    for (int row = 16; row <= 47; ++row) {
        AddRow(characters, row);
    }
    return characters;
}

std::optional<std::u32string> ReadTextFile(const fs::path& file) {
    const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(file.string());
    // A zero byte marks the file as binary. The caller cannot tell this from an unreadable file.
    if (!bytes || std::find(bytes->begin(), bytes->end(), std::uint8_t{0}) != bytes->end()) {
        return std::nullopt;
    }
    std::u32string text = DecodeUtf8(std::string(bytes->begin(), bytes->end()));
    // Also refuses a text that itself contains U+FFFD.
    if (text.find(kReplacement) != std::u32string::npos) {
        return std::nullopt;
    }
    return text;
}

void ForEachTextFile(const std::vector<fs::path>& roots,
                     const std::function<void(const fs::path&, const std::u32string&)>& visit) {
    for (const fs::path& root : roots) {
        if (!fs::is_directory(root)) {
            continue;  // a source folder that holds nothing yet
        }
        for (const fs::directory_entry& item : fs::recursive_directory_iterator(root)) {
            if (!item.is_regular_file()) {
                continue;
            }
            if (const std::optional<std::u32string> text = ReadTextFile(item.path())) {
                visit(item.path(), *text);
            }
        }
    }
}

CharacterSet ScanCharacters(const std::vector<fs::path>& roots) {
    CharacterSet characters;
    CharacterSet rejected;
    ForEachTextFile(roots, [&](const fs::path&, const std::u32string& text) {
        for (const char32_t c : text) {
            // ASCII is left out of the result; BaseCharacters supplies its printable part.
            // Remembering the rejected characters too means each distinct one is converted only
            // once.
            if (c < 0x80 || characters.contains(c) || rejected.contains(c)) {
                continue;
            }
            (HasShiftJisForm(c) ? characters : rejected).insert(c);
        }
    });
    return characters;
}

std::string FormatCharacters(const CharacterSet& characters) {
    std::string text;
    int onLine = 0;
    for (const char32_t c : characters) {
        text += EncodeUtf8(c);
        if (++onLine == kCharactersPerLine) {
            text.push_back('\n');
            onLine = 0;
        }
    }
    // Written even after a full last line: 128 characters give two lines and an empty one, which
    // ParseCharacters ignores.
    text.push_back('\n');
    return text;
}

CharacterSet ParseCharacters(std::string_view utf8) {
    CharacterSet characters;
    for (const char32_t c : DecodeUtf8(utf8)) {
        // Only line ends are dropped. The space is a character of the set and must not be trimmed.
        if (c != '\n' && c != '\r') {
            characters.insert(c);
        }
    }
    return characters;
}

}  // namespace fontbuild

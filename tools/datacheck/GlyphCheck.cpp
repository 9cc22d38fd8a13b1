/*
 * Goes through the text files below the data folder character by character and reports those the
 * glyph set lacks, at a line number counted from the newlines.
 */
#include "tools/datacheck/GlyphCheck.h"

#include <set>

namespace datacheck {

namespace fs = std::filesystem;

void CheckGlyphs(const fs::path& dataFolder, const fontbuild::CharacterSet& glyphs,
                 std::vector<texttable::Diagnostic>& out) {
    fontbuild::ForEachTextFile({dataFolder}, [&](const fs::path& file, const std::u32string& text) {
        if (file.extension() == ".md") {
            return;
        }
        int line = 1;
        std::set<char32_t> reported;  // once a line
        for (const char32_t c : text) {
            if (c == '\n') {
                ++line;
                reported.clear();
                continue;
            }
            // The insert stands last, so only characters without a glyph are remembered, and a
            // repeat on the same line adds no second fault.
            if (c < 0x20 || glyphs.contains(c) || !reported.insert(c).second) {
                continue;
            }
            out.push_back(
                {file.string(), line, "\"" + fontbuild::EncodeUtf8(c) + "\" has no glyph in the fonts"});
        }
    });
}

}  // namespace datacheck

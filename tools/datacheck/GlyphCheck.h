#pragma once
// The glyph check: every character of the data set's texts must have a glyph in the game's bitmap
// fonts, whose character list the font build writes.

#include <filesystem>
#include <vector>

#include "tools/fonts/Charset.h"
#include "tools/texttable/TextSource.h"

namespace datacheck {

// Reports, at its file and line, every character of a text file below `dataFolder` that `glyphs`
// lacks (ASCII control characters aside). The folders' READMEs are documentation, not game texts,
// and are passed over.
void CheckGlyphs(const std::filesystem::path& dataFolder, const fontbuild::CharacterSet& glyphs,
                 std::vector<texttable::Diagnostic>& out);

}  // namespace datacheck

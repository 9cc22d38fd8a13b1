// festa-fontbuild: the builder of the game's bitmap fonts.
//   festa-fontbuild charset OUTPUT ROOT...  lists the fixed base characters and those the UTF-8
//                                           sources below the roots use; OUTPUT is only rewritten
//                                           when the list changes, so the fonts are only redrawn then
//   festa-fontbuild fonts FONTFILE CHARSET OUTPUT
//                                           draws the font catalogue "font.cat" of those characters
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/File.h"
#include "tools/fonts/Charset.h"
#include "tools/fonts/FontBuilder.h"

namespace {

bool Write(const std::string& path, const std::string& text) {
    return platform::WriteFileAtomically(path, text.data(), text.size());
}

int WriteCharset(const std::string& output, const std::vector<std::filesystem::path>& roots) {
    fontbuild::CharacterSet characters = fontbuild::BaseCharacters();
    characters.merge(fontbuild::ScanCharacters(roots));
    const std::string text = fontbuild::FormatCharacters(characters);
    const std::optional<std::vector<std::uint8_t>> old = platform::ReadWholeFile(output);
    if (old && std::string(old->begin(), old->end()) == text) {
        return 0;
    }
    if (!Write(output, text)) {
        std::fprintf(stderr, "festa-fontbuild: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}

int WriteFonts(const std::string& fontFile, const std::string& charset, const std::string& output) {
    const std::optional<std::vector<std::uint8_t>> list = platform::ReadWholeFile(charset);
    if (!list) {
        std::fprintf(stderr, "festa-fontbuild: cannot read %s\n", charset.c_str());
        return 1;
    }
    const std::vector<std::uint8_t> catalogue = fontbuild::BuildFontCatalogue(
        fontFile, fontbuild::ParseCharacters(std::string(list->begin(), list->end())));
    if (!platform::WriteFileAtomically(output, catalogue.data(), catalogue.size())) {
        std::fprintf(stderr, "festa-fontbuild: cannot write %s\n", output.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 3 && args[0] == "charset") {
            return WriteCharset(args[1], std::vector<std::filesystem::path>(args.begin() + 2, args.end()));
        }
        if (args.size() == 4 && args[0] == "fonts") {
            return WriteFonts(args[1], args[2], args[3]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-fontbuild: %s\n", error.what());
        return 1;
    }
    std::fprintf(stderr,
                 "usage: festa-fontbuild charset OUTPUT ROOT...\n"
                 "       festa-fontbuild fonts FONTFILE CHARSET OUTPUT\n");
    return 2;
}

// festa-datacheck [--glyphs CHARSET] [DATA_FOLDER]: checks the game data of DATA_FOLDER (default:
// data) against the code and prints every fault with its file and line. With CHARSET, the
// character list the bitmap fonts are drawn from, every character of the data's texts must be in
// it. Exit status 1 when there is any fault, 2 for bad arguments.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/File.h"
#include "tools/datacheck/DataCheck.h"
#include "tools/datacheck/GlyphCheck.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: festa-datacheck [--glyphs CHARSET] [DATA_FOLDER]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::optional<std::string> charset;
    if (args.size() >= 2 && args[0] == "--glyphs") {
        charset = args[1];
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() > 1 || (!args.empty() && args[0].starts_with("--"))) {
        return Usage();
    }
    const std::string folder = args.empty() ? "data" : args[0];
    datacheck::DataCheckResult result = datacheck::CheckDataSet(folder);
    if (charset) {
        const std::optional<std::vector<std::uint8_t>> list = platform::ReadWholeFile(*charset);
        if (!list) {
            std::fprintf(stderr, "festa-datacheck: cannot read the character list %s\n", charset->c_str());
            return 1;
        }
        datacheck::CheckGlyphs(folder, fontbuild::ParseCharacters(std::string(list->begin(), list->end())),
                               result.diagnostics);
    }
    for (const datacheck::Diagnostic& diagnostic : result.diagnostics) {
        std::fprintf(stderr, "%s\n", diagnostic.ToString().c_str());
    }
    if (!result.diagnostics.empty()) {
        std::fprintf(stderr, "festa-datacheck: %zu faults\n", result.diagnostics.size());
        return 1;
    }
    const datacheck::DataSetCounts& counts = result.counts;
    std::printf(
        "festa-datacheck: the data set is sound: %d actor types with %d records; %d item kinds with %d "
        "equipment stages and %d texts; %d library texts and %d ability lines\n",
        counts.actorTypes, counts.actorRecords, counts.itemKinds, counts.itemStages, counts.itemTexts,
        counts.libraryTexts, counts.libraryAbilities);
    return 0;
}

// festa-datacheck [DATA_FOLDER]: checks the game data of DATA_FOLDER (default: data) against the
// code and prints every fault with its file and line. Exit status 1 when there is any.
#include <cstdio>

#include "tools/datacheck/DataCheck.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: festa-datacheck [DATA_FOLDER]\n");
        return 2;
    }
    const datacheck::DataCheckResult result = datacheck::CheckDataSet(argc == 2 ? argv[1] : "data");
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

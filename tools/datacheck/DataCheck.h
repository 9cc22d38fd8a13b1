#pragma once
// The data check: verifies the sources of the game data that the start-up loads (the text tables of
// data/text and the script packages actor.spk, item_desc.spk and library.spk of data/resource05)
// against the code: every enumeration member has its row, every sprite, sound, effect, seal,
// condition and item id lies in range, every text fits its field, and the game's own loaders accept
// the packages. Every fault names its file and line.

#include <filesystem>
#include <vector>

#include "tools/texttable/TextSource.h"

namespace datacheck {

using texttable::Diagnostic;

// What the data set holds, for the summary of a passing check.
struct DataSetCounts {
    int actorTypes = 0;
    int actorRecords = 0;
    int itemKinds = 0;   // catalogue rows of the categories Weapon .. Other
    int itemStages = 0;  // rank stages of the weapons and shields
    int itemTexts = 0;   // name, reading and description triples
    int libraryTexts = 0;
    int libraryAbilities = 0;
};

struct DataCheckResult {
    std::vector<Diagnostic> diagnostics;
    DataSetCounts counts;
};

// Checks the data set below `dataFolder` (the project's data/ or a copy of it).
DataCheckResult CheckDataSet(const std::filesystem::path& dataFolder);

}  // namespace datacheck

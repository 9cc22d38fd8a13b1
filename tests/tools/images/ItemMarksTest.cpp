/*
 * Compares the trap names that the picture tool draws with those in the data folder's trap.tsv,
 * position by position.
 */
#include "tools/images/ItemMarks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The names of the data set's trap texts, in their order.
std::vector<std::string> TrapTextNames(const std::filesystem::path& data) {
    // A file that cannot be opened yields no lines, so the list stays empty and the size check in
    // the test fails.
    std::ifstream rows(data / "text" / "items" / "trap.tsv");
    std::vector<std::string> names;
    for (std::string line; std::getline(rows, line);) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The name is the second field: "3\tpit\tx" gives "pit". A row without a tab gives the
        // whole line, since npos + 1 wraps to 0, and a missing second tab takes the rest.
        const std::size_t name = line.find('\t') + 1;
        names.push_back(line.substr(name, line.find('\t', name) - name));
    }
    return names;
}

}  // namespace

// The trap pictures name the traps as the game's texts do.
TEST(ItemMarks, EachTrapPictureCarriesTheNameOfItsKind) {
    const char* data = std::getenv("FESTA_DATA_DIR");
    if (data == nullptr) {
        GTEST_SKIP() << "FESTA_DATA_DIR names the project's data folder";
    }
    const std::vector<std::string> names = TrapTextNames(data);
    // The texts may hold more rows than there are pictures, but not fewer, as the loop indexes
    // them by kind.
    ASSERT_GE(names.size(), std::size(images::kTrapNames));
    for (std::size_t kind = 0; kind < std::size(images::kTrapNames); ++kind) {
        const std::u8string_view label = images::kTrapNames[kind];
        EXPECT_EQ(std::string(label.begin(), label.end()) + reinterpret_cast<const char*>(u8"の罠"),
                  names[kind])
            << kind;
    }
}

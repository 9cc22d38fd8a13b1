// The item-name dictionary's table as the build reads it: a sound row is taken, and every kind of
// fault is reported at its line while nothing is written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "support/TempDirectory.h"
#include "support/Utf8.h"
#include "tools/texttable/NameDictionarySource.h"

namespace {

class NameDictionarySource : public ::testing::Test {
protected:
    std::vector<texttable::NameKeyRow> Read(const std::string& text) {
        const std::string path = (folder.Path() / "name_dictionary.tsv").string();
        std::ofstream(path, std::ios::binary) << text;
        diagnostics.clear();
        return texttable::ReadNameDictionary(path, diagnostics);
    }
    bool Reported(int line, const std::string& part) const {
        for (const texttable::Diagnostic& diagnostic : diagnostics) {
            if (diagnostic.line == line && diagnostic.message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    TempDirectory folder;
    std::vector<texttable::Diagnostic> diagnostics;
};

TEST_F(NameDictionarySource, FaultsAreReportedAtTheirLinesAndEveryKindNeedsAKey) {
    const std::vector<texttable::NameKeyRow> rows =
        Read(Utf8(u8"# category\tkind\tkey\ttext\n"
                  u8"Sukima\tWeakenSukima\tじゃくたい\t弱体のスキマ\n"
                  u8"Weapon\tSpiritOrb\tれいぎょく\t霊玉\n"      // no category of the dictionary
                  u8"Amulet\tPlusAccessory01\tぷらす\t装身具\n"  // an accessory is never unidentified
                  u8"Tag\tFreezeTag\tじゃくたい\t凍結の札\n"     // the key is taken
                  u8"Orb\tExpand\tかくちょう\n"));               // a field is missing
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].category, 7);
    EXPECT_EQ(rows[0].kind, 2);
    EXPECT_TRUE(Reported(3, "none of Tag"));
    EXPECT_TRUE(Reported(4, "no kind of Amulet"));
    EXPECT_TRUE(Reported(5, "given on line 2"));
    EXPECT_TRUE(Reported(6, "expected 4"));
    EXPECT_TRUE(Reported(0, "no key for SpareSukima"));
}

TEST_F(NameDictionarySource, AMissingTableIsReported) {
    diagnostics.clear();
    EXPECT_TRUE(texttable::ReadNameDictionary((folder.Path() / "none.tsv").string(), diagnostics).empty());
    EXPECT_TRUE(Reported(0, "cannot be read"));
}

}  // namespace

/*
 * Tests the data checker in three ways: on the shipped data, which must pass without a diagnostic,
 * on copies with one fault each, and on a small made-up text file for the glyph check. The first
 * two need the folder named by FESTA_DATA_DIR and are skipped without it, while the glyph test
 * writes its own input. For a fault, the table entry is applied to a temporary copy, the whole
 * copy is checked, and the report must contain both the file and line and the message. Diagnostics
 * are compared as text, one per line.
 */
#include "tools/datacheck/DataCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDirectory.h"
#include "tools/datacheck/GlyphCheck.h"

namespace fs = std::filesystem;

namespace {

fs::path ShippedData() {
    // An unset variable and an empty one both give an empty path, which the tests take as the sign
    // to skip.
    const char* data = std::getenv("FESTA_DATA_DIR");
    return data != nullptr ? fs::path(data) : fs::path();
}

std::string ReadFile(const fs::path& file) {
    // Binary mode keeps the bytes as they are on disk, so the offsets and line breaks counted
    // later fit the file. A file that cannot be opened reads as empty, and the search for the
    // fault's text then fails.
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Describe(const std::vector<datacheck::Diagnostic>& diagnostics) {
    std::string text;
    for (const datacheck::Diagnostic& diagnostic : diagnostics) {
        text += diagnostic.ToString() + "\n";
    }
    return text;
}

TEST(DataCheck, TheShippedDataSetPasses) {
    if (ShippedData().empty()) {
        GTEST_SKIP() << "FESTA_DATA_DIR names the project's data folder";
    }
    const datacheck::DataCheckResult result = datacheck::CheckDataSet(ShippedData());
    EXPECT_THAT(result.diagnostics, ::testing::IsEmpty()) << Describe(result.diagnostics);
    // An empty list of diagnostics would also come from a check that visited nothing, so the
    // totals are pinned too: 93 actor types, 574 item kinds and 281 stages. Adding data means
    // updating them.
    EXPECT_EQ(result.counts.actorTypes, 93);
    EXPECT_EQ(result.counts.itemKinds, 45 + 38 + 78 + 26 + 26 + 32 + 25 + 15 + 282 + 7);
    EXPECT_EQ(result.counts.itemStages, 150 + 131);
}

// One fault written into a copy of the shipped data: the first `search` of the file becomes
// `replacement` (an empty replacement deletes the line), and the check reports `message` at the
// line of the change, or at the line of `reportedAt` when it is given.
struct Fault {
    // Relative to the data folder, and also the source of the test case's name.
    const char* file;
    const char8_t* search;
    const char8_t* replacement;
    const char8_t* message;
    // Looked up in the file before the change is made, so it must stand above a line that the
    // fault deletes or the expected number is one too high.
    const char8_t* reportedAt = nullptr;
};

// The tests' narrow literals are Shift-JIS; the sources are UTF-8.
std::string Utf8(const char8_t* text) {
    // A char may view the bytes of any type, so the cast is allowed. Null becomes an empty string,
    // as a std::string cannot be built from a null pointer.
    return text != nullptr ? reinterpret_cast<const char*>(text) : "";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Fault.
// Without it, a failing case would print the struct as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) {
    *out << fault.file;
}

class BrokenDataSet : public ::testing::TestWithParam<Fault> {};

TEST_P(BrokenDataSet, IsReportedAtTheFileAndLineOfTheFault) {
    if (ShippedData().empty()) {
        GTEST_SKIP() << "FESTA_DATA_DIR names the project's data folder";
    }
    const Fault& fault = GetParam();
    TempDirectory copy;
    fs::copy(ShippedData() / "text", copy.Path() / "text", fs::copy_options::recursive);
    // fs::copy creates the target folder itself but not its parents, so resource05 has to exist
    // before the loop.
    fs::create_directories(copy.Path() / "resource05");
    // The faults lie in text or in these packages; one in another package needs its name added
    // here.
    for (const char* package : {"actor.spk", "item_desc.spk", "library.spk"}) {
        fs::copy(ShippedData() / "resource05" / package, copy.Path() / "resource05" / package,
                 fs::copy_options::recursive);
    }
    std::string source = ReadFile(copy.Path() / fault.file);
    const std::string search = Utf8(fault.search);
    const std::size_t at = source.find(search);
    // Fails at once when the shipped data no longer contains the text, before npos can be used as
    // an offset.
    ASSERT_NE(at, std::string::npos) << search;
    const std::size_t reported = fault.reportedAt != nullptr ? source.find(Utf8(fault.reportedAt)) : at;
    ASSERT_NE(reported, std::string::npos) << Utf8(fault.reportedAt);
    const int line = 1 + static_cast<int>(std::count(source.begin(), source.begin() + reported, '\n'));
    if (Utf8(fault.replacement).empty()) {
        // On the first line rfind finds nothing and returns npos, and adding 1 wraps it to 0, the
        // start of the file. In "a\nbc\nd" with the match at 2, start is 2 and 4 + 1 - 2 = 3
        // characters go, leaving "a\nd".
        const std::size_t start = source.rfind('\n', at) + 1;
        source.erase(start, source.find('\n', at) + 1 - start);
    } else {
        source.replace(at, search.size(), Utf8(fault.replacement));
    }
    copy.Write(fault.file, source);

    // Keeps what the check prints to stderr out of the test log. GoogleTest allows one capture at
    // a time, so no return may come between this call and GetCapturedStderr.
    testing::internal::CaptureStderr();
    const datacheck::DataCheckResult result = datacheck::CheckDataSet(copy.Path());
    testing::internal::GetCapturedStderr();
    const std::string expected = (copy.Path() / fault.file).string() + ":" + std::to_string(line) + ": ";
    const std::string report = Describe(result.diagnostics);
    EXPECT_THAT(report, ::testing::HasSubstr(expected)) << report;
    // Both texts are looked for anywhere in the report, so further diagnostics set off by the same
    // fault do no harm.
    EXPECT_THAT(report, ::testing::HasSubstr(Utf8(fault.message))) << report;
}

// Each entry breaks one rule, often just past its limit: kind 45 is the first beyond 45 kinds
// counted from 0, and ティルサーヌ three times is 18 characters of two bytes, 36 against the 31 that
// fit. Entries with a fifth value are reported away from the change, such as a renamed enemy table
// at the Status table. An entry's position is part of its test name, so new ones at the end leave
// the other names alone.
const Fault kFaults[] = {
    {"resource05/actor.spk/04_Mewla.lua", u8"texture = 5,", u8"texture = 500,",
     u8"names image 500, outside eActorTexType"},
    {"resource05/actor.spk/01_Tirsane.lua", u8"name = \"ティルサーヌ\"",
     u8"name = \"ティルサーヌティルサーヌティルサーヌ\"", u8"takes 36 bytes in Shift-JIS; at most 31 fit"},
    {"resource05/actor.spk/04_Mewla.lua", u8"eWeaponType.ClawOfMewla", u8"45",
     u8"names kind 45 of Weapon, past its 45 kinds"},
    {"resource05/actor.spk/09_Quisse.lua", u8"conditions = {", u8"conditions = { 44,",
     u8"is no member of eConditionType"},
    {"resource05/actor.spk/09_Quisse.lua", u8"race = eActorRace.Spirit", u8"race = 22",
     u8"is no member of eActorRace"},
    {"resource05/actor.spk/45_Zephra.lua", u8"    enemy = {", u8"    unused = {", u8"needs at least 4 ranks",
     u8"Status = {"},
    {"resource05/item_desc.spk/03_food.lua", u8"-- RainbowWaffle", u8"",
     u8"Desc[26]: is missing where a table is expected", u8"Desc = {"},
    {"resource05/item_desc.spk/03_food.lua", u8"{ NO_SEALS, 100, 25, U.DIRECT },", u8"{ NO_SEALS, 100, 25, U.CHOOSE },",
     u8"asks for a target (CHOOSE), which a food or drug cannot take"},
    {"resource05/item_desc.spk/00_weapon.lua", u8"T.SpiritOrb_1", u8"150",
     u8"names sprite of eWeaponTexType 150"},
    {"resource05/item_desc.spk/00_weapon.lua", u8"T.MagicBroom_1", u8"T.SpiritOrb_1", u8"of another stage"},
    {"resource05/item_desc.spk/00_weapon.lua", u8"{ { O.Spirit, 0 } }", u8"{ { O.AntiEar, 0 } }",
     u8"seal AntiEar, which lacks the flag for a weapon"},
    {"resource05/item_desc.spk/00_weapon.lua", u8"NO_SEALS, F.HAND, T.SpiritOrb_2",
     u8"{ 300 }, F.HAND, T.SpiritOrb_2", u8"names no seal of eOrbType"},
    {"resource05/item_desc.spk/08_orb.lua", u8"{ O.SmallEater, -1, -1, -1 }", u8"NONE",
     u8"excludes Edacity, which does not exclude it", u8"-- SmallEater"},
    {"resource05/library.spk/0_condition.lua", u8"{ text = \"|", u8"{ text = \"",
     u8"starts with a Shift-JIS character"},
    {"resource05/library.spk/1_ability.lua", u8"{ 10, \"呼び出せる", u8"{ 0, \"呼び出せる",
     u8"needs a level from 1 to 99"},
    {"text/items/drug.tsv", u8"Sake\t", u8"", u8"no row for Sake"},
    {"text/items/orb.tsv", u8"増える。\t耳", u8"増える。\tab", u8"is not one two-byte Shift-JIS character"},
    {"text/items/drug.tsv", u8"【りょくちゃ】", u8"りょくちゃ", u8"the reading is not written between"},
    {"text/actor_names.tsv", u8"Mewla\t", u8"Meula\t", u8"\"Meula\" is no member of eActorType"},
};

// "3_04_Mewla": the case's index and the stem of the file it breaks.
std::string FaultName(const ::testing::TestParamInfo<Fault>& info) {
    // Entries 0 and 2 both break 04_Mewla.lua, and the index keeps their names apart. GoogleTest
    // accepts only letters, digits and underscores here, so the stem must have nothing else.
    return std::to_string(info.index) + "_" + fs::path(info.param.file).stem().string();
}

INSTANTIATE_TEST_SUITE_P(OneFaultEach, BrokenDataSet, ::testing::ValuesIn(kFaults), FaultName);

TEST(DataCheck, ATextCharacterWithoutAGlyphIsReportedAtItsFileAndLine) {
    // Regression: the fonts lacked 12 characters of the weapon and shield names and nothing said so.
    TempDirectory copy;
    copy.Write("text/items/weapon.tsv", Utf8(u8"# kind\tname\nLog\t凛の棍\nRod\tab\n"));
    // 鴉 is not in the glyph set either, yet the expected report leaves it out: this file is not
    // checked.
    copy.Write("README.md", Utf8(u8"鴉 documents the folder"));
    // Lists each character of weapon.tsv except 凛, 棍 and the line break, and only the first two
    // are to be reported.
    const fontbuild::CharacterSet glyphs = fontbuild::ParseCharacters(Utf8(u8"#kindnameLogRodab\t の"));
    std::vector<datacheck::Diagnostic> found;
    datacheck::CheckGlyphs(copy.Path(), glyphs, found);
    const std::string file = (copy.Path() / "text/items/weapon.tsv").string();
    // Compares the whole report, so an extra diagnostic or another order fails as well.
    EXPECT_EQ(Describe(found), file + Utf8(u8":2: \"凛\" has no glyph in the fonts\n") + file +
                                   Utf8(u8":2: \"棍\" has no glyph in the fonts\n"));
}

}  // namespace

/*
 * Checks the character library: which rows it lists and with what flags and stars, how its texts
 * are read from scripts, and how portraits are drawn. The list tests fill a fake progress record,
 * build the list from it and build again after each change, since flags and rows are worked out in
 * Build. The text tests load small script chunks or the built game data, while the drawing tests
 * record quads and compare their cells, places and colours. Characters are named by type
 * throughout, which is not the same number as their position in the library.
 */
#include "ui/library/CharacterLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "support/FakeLibraryProgress.h"
#include "support/GameDataScripts.h"
#include "support/MenuFixtures.h"
#include "support/ScriptArchive.h"

using ::testing::HasSubstr;

namespace {

using FakeProgress = FakeLibraryProgress;

// The three figures of an entry are the highest level, the uses and the defeats. Gelda alone has
// an entry here, and no story flag is set.
FakeProgress NewGame() {
    FakeProgress progress;
    progress.entries[eActorType::Gelda] = {1, 0, 0};
    return progress;
}

// Answers nullptr for a type that is not listed, and the callers read through the result at once,
// so they ask only for types the list must hold. They also ask again after each Build instead of
// keeping the pointer.
const LibraryRow* RowOf(const LibraryList& list, int type) {
    for (int i = 0; i < list.GetRowCount(); ++i) {
        if (list.GetRow(i)->type == type) {
            return list.GetRow(i);
        }
    }
    return nullptr;
}

TEST(LibraryList, ANewGameHidesTheSecretsAndEveryoneUnmet) {
    LibraryList list;
    list.Build(kLibraryOrder, NewGame());
    EXPECT_EQ(list.GetFlags(), 0);
    ASSERT_EQ(list.GetRowCount(), 36);
    EXPECT_EQ(list.GetRegisteredCount(), 1);
    EXPECT_FALSE(list.IsAllComplete());
    for (int i = 0; i < list.GetRowCount(); ++i) {
        const LibraryRow& row = *list.GetRow(i);
        // Sequence numbers run without gaps even though the secret characters in the order were
        // passed over.
        EXPECT_EQ(row.sequence, i);
        EXPECT_FALSE(IsLibrarySecretType(row.type)) << row.type;
        // The | binds tighter than the ?:, so Gelda's row expects 0 and the others expect both
        // flags.
        const std::uint8_t expected =
            row.type == eActorType::Gelda ? 0 : LibraryRow::kNotRegistered | LibraryRow::kHidden;
        EXPECT_EQ(row.flags, expected) << row.type;
    }
}

TEST(LibraryList, ClearedRoutesListSecretsAndShowSilhouettes) {
    FakeProgress progress = NewGame();
    progress.flags = {eGF::route_05_clear};
    LibraryList list;
    list.Build(kLibraryOrder, progress);
    EXPECT_EQ(list.GetFlags(),
              LibraryList::kSilhouettes | LibraryList::kConditionsViewable | LibraryList::kSecretsListed);
    // All 46 characters of the order, ten more than in a new game: those ten are the secrets.
    ASSERT_EQ(list.GetRowCount(), 46);
    const std::uint8_t ordinary = LibraryRow::kNotRegistered | LibraryRow::kConditionViewable;
    EXPECT_EQ(RowOf(list, eActorType::Tirsane)->flags, ordinary) << "a silhouette whose condition shows";
    EXPECT_EQ(RowOf(list, eActorType::Zephra)->flags, LibraryRow::kNotRegistered | LibraryRow::kHidden)
        << "secrets stay hidden until their own silhouettes are allowed";

    // Both flags are added together, so the test shows that the pair is enough, not what either
    // would do alone.
    progress.flags.insert(eGF::chapter_06_s);
    progress.flags.insert(eGF::chapter_06_t);
    list.Build(kLibraryOrder, progress);
    EXPECT_EQ(RowOf(list, eActorType::Zephra)->flags,
              LibraryRow::kNotRegistered | LibraryRow::kConditionViewable);
}

TEST(LibraryList, PlayTimeAndMeetingsUnlockFlags) {
    FakeProgress progress = NewGame();
    progress.flags = {eGF::route_05_clear};
    // One second short of 100 hours, 359999, must not unlock the conditions; the added second
    // reaches 360000 and does.
    progress.playSeconds = 100 * 3600 - 1;
    LibraryList list;
    list.Build(kLibraryOrder, progress);
    EXPECT_EQ(list.GetFlags() & LibraryList::kAllConditionsViewable, 0);
    progress.playSeconds += 1;
    list.Build(kLibraryOrder, progress);
    EXPECT_NE(list.GetFlags() & LibraryList::kAllConditionsViewable, 0);

    FakeProgress met = NewGame();
    met.flags = {eGF::route_01_clear, eGF::route_02_clear};
    // Loops on the entry count, not on the type, because Gelda already has an entry and writing
    // over it would add none. An entry of zeros still counts as a character met.
    for (int type = 1; met.GetActorEntryCount() < 6; ++type) {
        met.entries[type] = {};
    }
    list.Build(kLibraryOrder, met);
    EXPECT_EQ(list.GetFlags(), 0) << "six characters met are not enough";
    // The loop above stops at type 6 at the latest, so type 30 is a seventh entry, the one that
    // brings the silhouettes.
    met.entries[30] = {};
    list.Build(kLibraryOrder, met);
    EXPECT_EQ(list.GetFlags(), LibraryList::kSilhouettes);
}

TEST(LibraryList, StarsNeedLevelUsesAndDefeats) {
    const std::int16_t types[] = {eActorType::Tirsane, eActorType::Minte};
    FakeProgress progress;
    progress.entries[eActorType::Tirsane] = {99, 100, 3000};
    // Each figure is one short of its threshold of 99, 100 or 3000, so a limit set one too low
    // would give a star here.
    progress.entries[eActorType::Minte] = {98, 99, 2999};
    LibraryList list;
    list.Build(types, progress);
    EXPECT_EQ(list.GetRow(0)->stars, 3);
    EXPECT_EQ(list.GetRow(0)->maxLevel, 99);
    EXPECT_EQ(list.GetRow(0)->defeats, 3000);
    EXPECT_EQ(list.GetRow(1)->stars, 0);
    EXPECT_FALSE(list.IsAllComplete());

    progress.entries[eActorType::Minte] = {99, 100, 3000};
    list.Build(types, progress);
    EXPECT_TRUE(list.IsAllComplete());
    // Two types make rows 0 and 1; asking past the end gives nullptr.
    EXPECT_EQ(list.GetRow(2), nullptr);
}

TEST(CharacterLibrary, ListsThePositionsOfTheLibraryOrder) {
    CharacterLibrary library;
    // The argument is a type and the result a position: type 45 comes first in the order, while
    // position 45 belongs to type 53.
    EXPECT_EQ(library.GetLibraryPosition(45), 0);
    EXPECT_EQ(library.GetLibraryPosition(53), 45);
    EXPECT_EQ(library.GetLibraryPosition(eActorType::Bressel), CharacterLibrary::kNotListed);
    EXPECT_EQ(library.GetLibraryPosition(-1), CharacterLibrary::kNotListed);
}

class CharacterLibraryLoad : public GameDataScripts {
protected:
    // The chunks go in by order: conditions first, abilities second. The archive lasts only for
    // this call, so the texts read afterwards have to be kept by the library itself.
    bool Load(const std::vector<std::string>& chunks) {
        ScriptArchive archive({{"library.spk", chunks}});
        return library.Load(archive.Get(), scripts);
    }

    CharacterLibrary library;
};

TEST_F(CharacterLibraryLoad, ConditionTextsDropTheirFirstByteAndTabs) {
    ASSERT_TRUE(Load({"LibraryCondition = { { text = '\\tA\\tB' }, 42, { text = 7 }, { text = '|会える' } }",
                      "LibraryAbility = { [1] = { { 5.9, '人形を呼ぶ' }, 'no line', { 'x', 9 } } }"}));
    // Type 0 reads the first Lua entry, whose index is 1. Its text is tab, A, tab, B: the first
    // byte goes whatever it is, then the remaining tab, which leaves AB.
    EXPECT_EQ(library.GetConditionText(0), "AB");
    EXPECT_EQ(library.GetConditionText(1), "");
    EXPECT_EQ(library.GetConditionText(2), "") << "a text that is no string counts as empty";
    EXPECT_EQ(library.GetConditionText(3), "会える");
    const std::vector<LibraryAbilityEntry>& abilities = library.GetAbilities(0);
    // The plain string 'no line' is skipped, while a table with values of the wrong kind still
    // makes an entry, with number 0 and an empty text. The number 5.9 loses its fraction.
    ASSERT_EQ(abilities.size(), 2u);
    EXPECT_EQ(abilities[0].number, 5);
    EXPECT_EQ(abilities[0].text, "人形を呼ぶ");
    EXPECT_EQ(abilities[1].number, 0);
    EXPECT_EQ(abilities[1].text, "");
    EXPECT_TRUE(library.GetAbilities(92).empty());
}

// Texts are cut at 1023 bytes, never inside a two-byte character.
TEST_F(CharacterLibraryLoad, LongTextsAreCutAtWholeCharacters) {
    const std::string line = "|" + std::string(1021, 'a') + "あい";  // あ would take bytes 1023 and 1024
    ASSERT_TRUE(Load({"LibraryCondition = { { text = '" + line + "' } }",
                      "LibraryAbility = { { { 1, '" + line + "' } } }"}));
    // The bar and the 1021 letters make 1022 bytes, so あ would cross the limit and is dropped
    // whole. The cut comes before the first byte is removed: done the other way round, 1021
    // letters and あ would just fit in 1023.
    EXPECT_EQ(library.GetConditionText(0), std::string(1021, 'a'));
    EXPECT_EQ(library.GetAbilities(0)[0].text, "|" + std::string(1021, 'a'));
}

TEST_F(CharacterLibraryLoad, AFailingChunkLeavesTheTextsEmpty) {
    testing::internal::CaptureStderr();
    // Chunk 0 is well formed but there is no chunk 1, and the load fails as a whole: even the
    // condition text that could be read stays empty.
    EXPECT_FALSE(Load({"LibraryCondition = { { text = '|x' } }"}));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("library.spk#1: no such entry"));
    EXPECT_EQ(library.GetConditionText(0), "");
}

class CharacterLibraryData : public BuiltGameData {};

TEST_F(CharacterLibraryData, TheShippedLibraryDescribesEveryListedCharacter) {
    CharacterLibrary library;
    ASSERT_TRUE(library.Load(archive.get(), scripts));
    // Both getters take the type, not the position, so the loop passes on the values of the order
    // and not their indexes.
    for (const std::int16_t type : kLibraryOrder) {
        EXPECT_FALSE(library.GetConditionText(type).empty()) << eActorType::kNames[type];
        EXPECT_FALSE(library.GetAbilities(type).empty()) << eActorType::kNames[type];
    }
}

// The flags are written as raw bits so that combinations can be tried; left and top are places in
// the portrait sheet, not on the screen.
struct PortraitCase {
    int type;
    std::uint8_t flags;
    float left;  // the cell drawn
    float top;
    float shade;  // the colour's channels
};

// The cell comes from the type's library position, the placeholder for hidden rows and for types
// the library does not list; silhouettes are black, rows out of the party grey unless they lead.
TEST(LibraryPortrait, PicksTheCellAndTheShadeByTheRowFlags) {
    const float grey = 128.0f / 255;
    // Bit 0x08 wins over the silhouette bit 0x01, so 0x09 is grey, not black. Adding 0x10 cancels
    // the grey, and 0x19 falls back to the black silhouette. Position 0 has its cell at 180, 0, so
    // a cell is not simply the position times 90.
    const PortraitCase cases[] = {
        {45, 0, 180, 0, 1},                                  // library position 0
        {53, 0x01, 630, 270, 0},                             // position 45, not registered
        {30, 0x02, 720, 270, 1},                             // hidden: the placeholder
        {11, 0, 720, 270, 1},                                // not listed: the placeholder
        {30, 0x08, 270, 0, grey}, {30, 0x09, 270, 0, grey},  // grey over the silhouette
        {30, 0x18, 270, 0, 1},                               // the leader
        {30, 0x19, 270, 0, 0},
    };
    // No texts are loaded, as drawing a portrait needs only the library order.
    const CharacterLibrary library;
    for (const PortraitCase& c : cases) {
        RecordingSpriteSink sprites;
        const FakeTexture portraits("portraits", 1024, 1024);
        library.DrawPortrait(sprites, portraits, 100, 200, 0.5f, c.type, c.flags);
        ASSERT_EQ(sprites.quads.size(), 1u);
        const DrawnQuad& quad = sprites.quads[0];
        const std::string label = std::to_string(c.type) + " / " + std::to_string(c.flags);
        EXPECT_EQ(quad.source.left, c.left) << label;
        EXPECT_EQ(quad.source.top, c.top) << label;
        EXPECT_EQ(quad.source.right - quad.source.left, 90) << label;
        EXPECT_EQ(quad.destination.left, 100) << label;
        EXPECT_EQ(quad.destination.bottom, 290) << label;
        EXPECT_FLOAT_EQ(quad.color.r, c.shade) << label;
        EXPECT_FLOAT_EQ(quad.color.b, c.shade) << label;
        // An opacity of 0.5 is 127.5 in steps of 255 and is cut down to 127, not rounded up.
        EXPECT_FLOAT_EQ(quad.color.a, 127.0f / 255) << label;
    }
}

class LibraryGrid : public ::testing::Test {
protected:
    LibraryGrid() {
        progress.entries[30] = {99, 100, 3000};
        // With 99 uses this row is one short of the second star's 100 and earns two stars; type 43
        // has no entry and earns none.
        progress.entries[87] = {99, 99, 3000};
        library.GetList().Build(types, progress);
    }

    // Keeps the order in which the quads were drawn, which the comparisons of whole vectors below
    // depend on.
    std::vector<DrawnQuad> QuadsOf(const char* texture) const {
        std::vector<DrawnQuad> found;
        for (const DrawnQuad& quad : screen.fonts.sprites.quads) {
            if (quad.texture == texture) {
                found.push_back(quad);
            }
        }
        return found;
    }

    static constexpr std::array<std::int16_t, 3> types = {30, 87, 43};
    FakeProgress progress;
    CharacterLibrary library;
    FakeMenuScreen screen;
};

// Each row stands at its column and line with its plate, one star per record completed and its
// sequence number; rows past the positions given are not drawn.
TEST_F(LibraryGrid, DrawsEachRowAtItsCellWithPlateStarsAndNumber) {
    const std::array<library_portraits::GridCell, 2> positions = {{{0, 0}, {2, 1}}};
    library.DrawPortraitWithNumber(screen, positions, 212, 1, true);
    const std::vector<DrawnQuad> portraits = QuadsOf("portraits");
    ASSERT_EQ(portraits.size(), 2u);
    EXPECT_EQ(portraits[0].destination.left, 55);
    EXPECT_EQ(portraits[0].destination.top, 212);
    EXPECT_EQ(portraits[1].destination.left, 235);
    EXPECT_EQ(portraits[1].destination.top, 312);
    int plates = 0;
    std::vector<float> stars;
    std::vector<float> digits;
    // Plates and stars are known by their left edge in the skin; whatever else is drawn from it
    // counts as a digit.
    for (const DrawnQuad& quad : QuadsOf("skin")) {
        if (quad.source.left == library_portraits::kNamePlate.left) {
            ++plates;
        } else if (quad.source.left == library_portraits::kPlateStar.left) {
            stars.push_back(quad.destination.left);
        } else {
            digits.push_back(quad.destination.left);
        }
    }
    EXPECT_EQ(plates, 2);
    EXPECT_EQ(stars, (std::vector<float>{76, 90, 104, 256, 270}));  // 3 stars, then 2 (99 uses)
    EXPECT_EQ(digits, (std::vector<float>{67, 247}));
}

TEST_F(LibraryGrid, LeavesOutTheNumbersWhenAskedAndThePortraitsWhileTheirSheetIsLoading) {
    const std::array<library_portraits::GridCell, 3> positions = {{{0, 0}, {1, 0}, {2, 0}}};
    screen.portraits = nullptr;
    library.DrawPortraitWithNumber(screen, positions, 212, 1, false);
    EXPECT_TRUE(QuadsOf("portraits").empty());
    for (const DrawnQuad& quad : QuadsOf("skin")) {
        EXPECT_TRUE(quad.source.left == library_portraits::kNamePlate.left ||
                    quad.source.left == library_portraits::kPlateStar.left);
    }
    // Three plates, and five stars from 3 + 2 + 0. The exact count is needed because the loop
    // above would also pass if nothing had been drawn.
    EXPECT_EQ(QuadsOf("skin").size(), 3u + 5u);
}

}  // namespace

/*
 * Checks how recipe texts become game data: floor recipes turn into Lua chunks, map chip recipes
 * into images, and a staged folder holds the results in place of the recipes. The tests build
 * their input in place, as strings or in a temporary folder, and compare the output or the text of
 * the DataError. Faults are matched by part of their message, which for most cases includes the
 * recipe's name and line.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/TempDirectory.h"
#include "tools/datagen/DataError.h"
#include "tools/datagen/FloorRecipe.h"
#include "tools/datagen/Image.h"
#include "tools/datagen/MapChipRecipe.h"
#include "tools/datagen/Stage.h"

using ::testing::HasSubstr;

namespace {

// Only a DataError becomes text; an exception of another type escapes and fails the test. When
// nothing is thrown, "no error" comes back, so a search for the expected message fails and shows
// why.
template <typename Render>
std::string ErrorOf(Render render) {
    try {
        render();
    } catch (const datagen::DataError& error) {
        return error.what();
    }
    return "no error";
}

struct RecipeFault {
    const char* recipe;
    const char* message;
    // GoogleTest finds this friend through the argument's type and names a failing case by its
    // message instead of dumping the two pointers.
    friend void PrintTo(const RecipeFault& c, std::ostream* out) { *out << c.message; }
};

class FloorRecipeFaults : public ::testing::TestWithParam<RecipeFault> {};

TEST_P(FloorRecipeFaults, NameTheFileAndLine) {
    EXPECT_THAT(ErrorOf([] { datagen::RenderFloorRecipe(GetParam().recipe, "base.floor"); }),
                HasSubstr(GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Recipes, FloorRecipeFaults,
    ::testing::Values(
        RecipeFault{"[cells]\n%%\n[walls]\n", "base.floor:3: unknown section [walls]"},
        RecipeFault{"[cells]\n%%\n%x\n[lua]\n", "base.floor:1: the cells are not a floor"},
        RecipeFault{"[cells]\n%%\n%%\n[rooms]\n..\n...\n[lua]\n", "base.floor:6: a row of 3"},
        RecipeFault{"[cells]\n%%\n[rooms]\n..\n..\n[lua]\n", "base.floor:3: [rooms] has 2 rows, not 1"},
        RecipeFault{"[cells]\n%%\n[legend g]\n. 1\n[layer g]\n..\n[lua]\n", "base.floor:4: a legend line"},
        RecipeFault{"[cells]\n%%\n[layer g]\n..\n[lua]\n", "has no [legend g]"},
        RecipeFault{"[cells]\n%%\n", "the recipe has no [lua] section"}));

TEST(FloorRecipe, TheChunkHoldsTheGridsBeforeItsOwnText) {
    const std::string lua = datagen::RenderFloorRecipe(
        "# a comment\n[cells]\n%.%\n[rooms]\n.1.\n[legend g]\n. 0 0\n[layer g]\n.%.\n[lua]\n[ x ] = 1\n",
        "a.floor");
    EXPECT_THAT(lua, HasSubstr("width = 3,\n    height = 1,"));
    EXPECT_THAT(lua, HasSubstr("g = \""));
    // The bracketed line looks like a section heading, but behind [lua] it must pass through as
    // text and not raise an unknown section.
    EXPECT_THAT(lua, HasSubstr("}\n[ x ] = 1\n")) << "the Lua text is kept as it is";
}

TEST(Png, RoundTripsAndRefusesOtherFiles) {
    datagen::RgbaImage picture(3, 2, {10, 20, 30, 255});
    // One pixel with four different channel values and a partial alpha shows up swapped channels
    // or a lost alpha, which a uniform opaque picture could hide.
    picture.Set(2, 1, {200, 100, 0, 128});
    const std::vector<std::uint8_t> png = datagen::EncodePng(picture);
    const std::optional<datagen::RgbaImage> back = datagen::DecodePng(png.data(), png.size());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->Pixels(), picture.Pixels());
    // Half of a valid file still has the right signature, so this checks that truncated data is
    // refused too.
    EXPECT_FALSE(datagen::DecodePng(png.data(), png.size() / 2).has_value());
    const std::uint8_t bmp[] = {'B', 'M', 0, 0};
    EXPECT_FALSE(datagen::DecodePng(bmp, sizeof bmp).has_value());
}

TEST(MapChipRecipe, DrawsTheSheetsInTheLayoutsOfTheTileLayer) {
    const std::vector<datagen::MapChipFrame> frames = datagen::RenderMapChipRecipe(
        "# set\nframe water water water=#2040ff\nframe walls walls\nframe decor tiles\ntile 9 plant "
        "#20a020\n",
        "a");
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0].image.Width(), 512);
    EXPECT_EQ(frames[0].image.Height(), 256);
    EXPECT_EQ(frames[1].image.Height(), 512);
    EXPECT_EQ(frames[2].image.Width(), 1024);
    EXPECT_EQ(frames[2].image.Height(), 256) << "tile 9 lies on the second row";
    // Tile 9 is on the second row, so this pixel near the top left corner belongs to a tile that
    // the recipe does not list.
    EXPECT_EQ(frames[2].image.At(5, 5).a, 0) << "unlisted tiles are transparent";
    EXPECT_THAT(ErrorOf([] { datagen::RenderMapChipRecipe("frame a walls\ntile 0 floor #ffffff\n", "b"); }),
                HasSubstr("b:2: a tile line belongs to a tiles frame"));
    EXPECT_THAT(ErrorOf([] { datagen::RenderMapChipRecipe("frame a water water=blue\n", "c"); }),
                HasSubstr("c:1: 'blue' is not a colour"));
    EXPECT_THAT(ErrorOf([] { datagen::RenderMapChipRecipe("\n", "d"); }), HasSubstr("makes no frame"));
}

TEST(Stage, CopiesTheFolderWithItsRecipesTurnedIntoMembers) {
    TempDirectory dir;
    dir.Write("src/plain.lua", "x = 1");
    dir.Write("src/.hidden", "-");
    dir.Write("src/pkg/base.floor", "[cells]\n%\n[lua]\nFloorDesc = {}\n");
    dir.Write("src/cat/set.mapchips", "frame w water\nframe t walls\n");
    // Output left by an earlier run must not survive, or a deleted source would stay in the data.
    dir.Write("out/stale", "old");
    datagen::StageDataFolder(dir.Path() / "src", dir.Path() / "out");
    EXPECT_EQ(dir.Read("out/plain.lua"), "x = 1");
    EXPECT_THAT(dir.Read("out/pkg/base.lua"), HasSubstr("FloorDesc = {}"));
    // A map chip recipe becomes a folder of its own name, with one picture per frame numbered from
    // 00 in the recipe's order.
    EXPECT_FALSE(dir.Read("out/cat/set/00_w.png").empty());
    EXPECT_FALSE(dir.Read("out/cat/set/01_t.png").empty());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out/stale"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out/.hidden"));

    // This file and base.floor beside it both lead to pkg/base.lua, so staging must refuse instead
    // of letting one overwrite the other.
    dir.Write("src/pkg/base.lua", "clash");
    EXPECT_THAT(ErrorOf([&] { datagen::StageDataFolder(dir.Path() / "src", dir.Path() / "out"); }),
                HasSubstr("made twice"));
}

}  // namespace

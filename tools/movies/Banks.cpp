/*
 * Chooses the size, length and sound of each movie in a bank, then builds the movies and packs
 * them into one archive. BuildBank follows the order of BankRecipes, so an entry's position is its
 * movie type.
 */
#include "tools/movies/Banks.h"

#include "script/enums/MediaEnums.h"
#include "tools/packer/ArchiveWriter.h"

namespace movies {
namespace {

// Short and at a low frame rate, so that the build stays quick; the opening logo is silent.
constexpr int kFramesPerSecond = 12;
constexpr double kSeconds = 3.0;
constexpr double kLogoSeconds = 2.0;

VideoFormat FormatOf(BankSize size) {
    VideoFormat format;
    if (size == BankSize::Small) {
        // Theora codes frames in blocks of 16, and 360 is not a multiple of that; the 8 spare rows
        // of 368 are split by placing the picture 4 rows in. The large size leaves the frame
        // fields at their defaults.
        format.pictureWidth = 640;
        format.pictureHeight = 360;
        format.frameWidth = 640;
        format.frameHeight = 368;
        format.pictureY = 4;
    } else {
        format.pictureWidth = 1280;
        format.pictureHeight = 720;
    }
    format.fpsNumerator = kFramesPerSecond;
    format.fpsDenominator = 1;
    return format;
}

}  // namespace

std::vector<MovieRecipe> BankRecipes(BankSize size) {
    std::vector<MovieRecipe> recipes;
    for (int type = 0; type < eMovieType::MaxMovie; ++type) {
        MovieRecipe recipe;
        recipe.name = eMovieType::kNames[type];
        recipe.video = FormatOf(size);
        recipe.seconds = type == eMovieType::Logo ? kLogoSeconds : kSeconds;
        // Zero channels makes BuildMovie leave out the sound stream.
        recipe.audioChannels = type == eMovieType::Logo ? 0 : (size == BankSize::Small ? 1 : 2);
        recipe.audioRate = size == BankSize::Small ? 22050 : 44100;
        recipes.push_back(recipe);
    }
    return recipes;
}

std::vector<std::uint8_t> BuildBank(BankSize size, fontbuild::FontFace* face) {
    std::vector<packer::ArchiveEntry> entries;
    for (const MovieRecipe& recipe : BankRecipes(size)) {
        entries.push_back({recipe.name + ".ogv", BuildMovie(recipe, face)});
    }
    return packer::BuildArchive(entries, packer::ArchiveOptions{});
}

}  // namespace movies

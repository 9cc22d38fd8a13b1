// festa-images FONTFILE OUTPUT STORY_OUTPUT: draws the placeholder image catalogues (see
// Placeholders.h) with the labels in the font, into the folder OUTPUT, and the story scenes' pictures
// (StoryPictures.h) into the folder STORY_OUTPUT.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <utility>
#include <vector>

#include "platform/File.h"
#include "tools/images/DungeonEffectSheets.h"
#include "tools/images/ItemPictures.h"
#include "tools/images/LandformPictures.h"
#include "tools/images/Placeholders.h"
#include "tools/images/ResultPictures.h"
#include "tools/images/StoryPictures.h"
#include "tools/images/TitleMenu.h"

namespace {

// Creates the folder with any missing parents first. A failed write is reported here and returned
// as false, while a folder that cannot be created raises an exception that main catches.
bool Write(const std::filesystem::path& folder, const images::NamedCatalogue& catalogue) {
    std::filesystem::create_directories(folder);
    const std::string path = (folder / catalogue.name).string();
    if (!platform::WriteFileAtomically(path, catalogue.bytes.data(), catalogue.bytes.size())) {
        std::fprintf(stderr, "festa-images: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: festa-images FONTFILE OUTPUT STORY_OUTPUT\n");
        // Wrong usage ends with 2, any failure during the work with 1.
        return 2;
    }
    try {
        fontbuild::FontFace face(argv[1]);
        // Everything for OUTPUT is built before the first write, so an exception while drawing
        // these catalogues leaves that folder untouched.
        std::vector<images::NamedCatalogue> catalogues = images::BuildPlaceholderCatalogues(face);
        catalogues.push_back(images::BuildTitleMenuCatalogue(face));
        catalogues.push_back(images::BuildLandformCatalogue(face));
        catalogues.push_back(images::BuildResultPictureCatalogue(face));
        // The reference is not const so that the picture bytes can be moved out; the returned
        // vector lives until the loop ends.
        for (images::NamedCatalogue& items : images::BuildItemCatalogues(face)) {
            catalogues.push_back(std::move(items));
        }
        for (images::NamedCatalogue& effect : images::BuildDungeonEffectCatalogues()) {
            catalogues.push_back(std::move(effect));
        }
        for (const images::NamedCatalogue& catalogue : catalogues) {
            if (!Write(argv[2], catalogue)) {
                return 1;
            }
        }
        // The story catalogue is built only after the others are written, so a failure here leaves
        // OUTPUT already filled.
        if (!Write(argv[3], images::BuildStoryPictureCatalogue(face))) {
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-images: %s\n", error.what());
        return 1;
    }
    return 0;
}

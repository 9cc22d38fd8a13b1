// festa-images FONTFILE OUTPUT: draws the placeholder image catalogues (see Placeholders.h) with
// the labels in the font, into the folder OUTPUT.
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
#include "tools/images/TitleMenu.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: festa-images FONTFILE OUTPUT\n");
        return 2;
    }
    try {
        fontbuild::FontFace face(argv[1]);
        std::filesystem::create_directories(argv[2]);
        std::vector<images::NamedCatalogue> catalogues = images::BuildPlaceholderCatalogues(face);
        catalogues.push_back(images::BuildTitleMenuCatalogue(face));
        catalogues.push_back(images::BuildLandformCatalogue(face));
        catalogues.push_back(images::BuildResultPictureCatalogue(face));
        for (images::NamedCatalogue& items : images::BuildItemCatalogues(face)) {
            catalogues.push_back(std::move(items));
        }
        for (images::NamedCatalogue& effect : images::BuildDungeonEffectCatalogues()) {
            catalogues.push_back(std::move(effect));
        }
        for (const images::NamedCatalogue& catalogue : catalogues) {
            const std::string path = (std::filesystem::path(argv[2]) / catalogue.name).string();
            if (!platform::WriteFileAtomically(path, catalogue.bytes.data(), catalogue.bytes.size())) {
                std::fprintf(stderr, "festa-images: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-images: %s\n", error.what());
        return 1;
    }
    return 0;
}

#pragma once
// Writes image catalogues: "TFR0" archives whose entry n is image n. In a single catalogue each
// entry is one image file; in a grouped one each entry is an archive of its own whose entries are
// the frames of image n, in order. Catalogues are named, stored and scrambled with the game's key,
// as the loaders open them in place.

#include <cstdint>
#include <string>
#include <vector>

#include "tools/packer/ArchiveWriter.h"

namespace catalogue {

struct Image {
    std::string name;  // the entry's name, for those who read the archive
    std::vector<std::uint8_t> file;
};

// A single catalogue of the images, entry n being image n.
std::vector<std::uint8_t> BuildSingleCatalogue(const std::vector<Image>& images);

// A grouped catalogue: entry n is an archive of the frames of group n, named after the group.
struct Group {
    std::string name;
    std::vector<Image> frames;
};
std::vector<std::uint8_t> BuildGroupedCatalogue(const std::vector<Group>& groups);

}  // namespace catalogue

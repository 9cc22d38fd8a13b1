/*
 * Packs lists of named images into archive bytes through packer::BuildArchive. The grouped form
 * nests: BuildSingleCatalogue packs each group, and its bytes become one entry of the outer
 * archive. Input order is kept, since an entry's position is its image number.
 */
#include "tools/catalogue/CatalogueWriter.h"

namespace catalogue {
namespace {

std::vector<packer::ArchiveEntry> EntriesOf(const std::vector<Image>& images) {
    std::vector<packer::ArchiveEntry> entries;
    entries.reserve(images.size());
    for (const Image& image : images) {
        entries.push_back({image.name, image.file});
    }
    return entries;
}

}  // namespace

std::vector<std::uint8_t> BuildSingleCatalogue(const std::vector<Image>& images) {
    return packer::BuildArchive(EntriesOf(images), {});
}

std::vector<std::uint8_t> BuildGroupedCatalogue(const std::vector<Group>& groups) {
    std::vector<packer::ArchiveEntry> entries;
    entries.reserve(groups.size());
    for (const Group& group : groups) {
        entries.push_back({group.name, BuildSingleCatalogue(group.frames)});
    }
    return packer::BuildArchive(entries, {});
}

}  // namespace catalogue

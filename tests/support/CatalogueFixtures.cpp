/*
 * Builds image catalogues in memory from lists of names, then writes a whole set of archives with
 * such catalogues in one of them and opens it for as long as the fixture lives.
 */
#include "support/CatalogueFixtures.h"

#include "support/FakeDrawing.h"
#include "talos/FileArchiver/ResourceArchives.h"

namespace {

// An empty name gives an entry called "broken" whose single byte 'x' is no image, for tests of a
// failing load.
catalogue::Image FakeEntry(const std::string& name) {
    return {name.empty() ? "broken" : name, name.empty() ? std::vector<std::uint8_t>{'x'} : FakeImage(name)};
}

}  // namespace

std::vector<std::uint8_t> FakeSingleCatalogue(const std::vector<std::string>& names) {
    std::vector<catalogue::Image> images;
    for (const std::string& name : names) {
        images.push_back(FakeEntry(name));
    }
    return catalogue::BuildSingleCatalogue(images);
}

std::vector<std::uint8_t> FakeGroupedCatalogue(const std::vector<std::vector<std::string>>& groups) {
    std::vector<catalogue::Group> built;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        catalogue::Group group{"group" + std::to_string(i), {}};
        for (const std::string& name : groups[i]) {
            group.frames.push_back(FakeEntry(name));
        }
        built.push_back(group);
    }
    return catalogue::BuildGroupedCatalogue(built);
}

ResourceSetFixture::ResourceSetFixture(const std::vector<packer::ArchiveEntry>& catalogues, int archive) {
    for (int i = 0; i < Talos::FileArchiver::kResourceArchiveCount; ++i) {
        // The other archives get a one-byte dummy member, so every file of the set exists when it
        // is opened.
        const std::vector<packer::ArchiveEntry> members =
            i == archive ? catalogues : std::vector<packer::ArchiveEntry>{{"unused", {0}}};
        dir_.Write("resource0" + std::to_string(i) + ".dat", packer::BuildArchive(members, {}));
    }
    opened = Talos::FileArchiver::OpenResourceArchives();
}

ResourceSetFixture::~ResourceSetFixture() {
    // The destructor's body runs before the members go, so the archives are closed before the base
    // directory is restored and the files are removed.
    Talos::FileArchiver::CloseResourceArchives();
}

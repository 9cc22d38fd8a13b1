#pragma once
// Resource archive sets for tests of the image catalogues: the seven resource files in a fresh
// directory set as the base directory, one archive (3 unless told) holding the given catalogues, the
// set opened.

#include <cstdint>
#include <string>
#include <vector>

#include "support/TempDirectory.h"
#include "tools/catalogue/CatalogueWriter.h"
#include "tools/packer/ArchiveWriter.h"

// A single catalogue of fake images with these names ("" for an entry that is no image).
std::vector<std::uint8_t> FakeSingleCatalogue(const std::vector<std::string>& names);
// A grouped catalogue: entry n holds fake frames with the names of group n.
std::vector<std::uint8_t> FakeGroupedCatalogue(const std::vector<std::vector<std::string>>& groups);

class ResourceSetFixture {
public:
    // Writes the set with these members in the archive (3 unless told) and opens it; closes it
    // again when it goes.
    explicit ResourceSetFixture(const std::vector<packer::ArchiveEntry>& catalogues, int archive = 3);
    ResourceSetFixture(const ResourceSetFixture&) = delete;
    ResourceSetFixture& operator=(const ResourceSetFixture&) = delete;
    ~ResourceSetFixture();

    bool opened = false;

private:
    TempDirectory dir_;
    ScopedBaseDirectory base_{dir_.Path()};
};

// festa-pack SOURCE OUTPUT [BUILT]: packs the folder tree or manifest SOURCE into the archive
// OUTPUT, taking the top archive's entries that the data builders made from the folder BUILT.
#include <cstdio>
#include <exception>

#include "platform/File.h"
#include "tools/packer/SourcePacker.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: festa-pack SOURCE OUTPUT [BUILT]\n");
        return 2;
    }
    try {
        const std::vector<std::uint8_t> archive = packer::PackSource(argv[1], argc == 4 ? argv[3] : "");
        if (!platform::WriteFileAtomically(argv[2], archive.data(), archive.size())) {
            std::fprintf(stderr, "festa-pack: cannot write %s\n", argv[2]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-pack: %s\n", error.what());
        return 1;
    }
    return 0;
}

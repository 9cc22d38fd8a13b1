// festa-actorimages FONTFILE OUTPUT: draws the actors' placeholder sprite sheets (see ActorSheets.h)
// into OUTPUT/actor_dds.cat and OUTPUT/actor_tga.cat.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/File.h"
#include "tools/actorimages/ActorSheets.h"

// The exit code is 2 for a wrong argument count, 1 for a failure and 0 once both files are
// written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: festa-actorimages FONTFILE OUTPUT\n");
        return 2;
    }
    try {
        fontbuild::FontFace face(argv[1]);
        std::filesystem::create_directories(argv[2]);
        // The whole catalogue is built in memory before either file is written, so an exception
        // while drawing leaves earlier output as it was.
        const std::vector<std::uint8_t> catalogue = actorimages::BuildActorCatalogue(face);
        // Both names receive the same bytes. If the second write fails, the first file has already
        // been replaced.
        for (const char* name : {"actor_dds.cat", "actor_tga.cat"}) {
            const std::string path = (std::filesystem::path(argv[2]) / name).string();
            if (!platform::WriteFileAtomically(path, catalogue.data(), catalogue.size())) {
                std::fprintf(stderr, "festa-actorimages: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-actorimages: %s\n", error.what());
        return 1;
    }
    return 0;
}

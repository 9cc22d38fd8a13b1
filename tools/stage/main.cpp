// festa-stage SOURCE OUTPUT: copies the data folder SOURCE to OUTPUT with its recipes turned into the
// members they describe, ready for festa-pack.
#include <cstdio>
#include <exception>

#include "tools/datagen/Stage.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: festa-stage SOURCE OUTPUT\n");
        return 2;
    }
    try {
        datagen::StageDataFolder(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "festa-stage: %s\n", error.what());
        return 1;
    }
    return 0;
}

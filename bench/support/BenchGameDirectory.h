#pragma once
// The game directory that the tests' fixtures read from FESTA_GAME_DIR: the one the environment
// already names, or else the build's. It is set for the guard's life and put back after, so that a
// benchmark leaves the environment as it found it for the benchmarks run after it.

#include <cstdlib>
#include <string>

#include "support/ScopedEnvironment.h"

class BenchGameDirectory {
public:
    BenchGameDirectory() : environment_("FESTA_GAME_DIR", Chosen()) {}

private:
    static std::string Chosen() {
        const char* named = std::getenv("FESTA_GAME_DIR");
        return named != nullptr ? std::string(named) : std::string(FESTA_BENCH_GAME_DIR);
    }

    ScopedEnvironment environment_;
};

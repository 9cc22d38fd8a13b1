// festa-movies FONTFILE OUTPUT: encodes the sample movie banks "movies_s.mov" and "movies.mov"
// (see Banks.h) into the folder OUTPUT, with their texts drawn in the font.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "platform/File.h"
#include "tools/fonts/FontFace.h"
#include "tools/movies/Banks.h"

// Returns 2 for a wrong argument count, 1 when a step fails and 0 once both banks are written.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: festa-movies FONTFILE OUTPUT\n");
        return 2;
    }
    try {
        fontbuild::FontFace face(argv[1]);
        // Creates missing parent folders too, and accepts a folder that already exists.
        std::filesystem::create_directories(argv[2]);
        const struct {
            const char* name;
            movies::BankSize size;
        } banks[] = {{"movies_s.mov", movies::BankSize::Small}, {"movies.mov", movies::BankSize::Large}};
        for (const auto& bank : banks) {
            const std::vector<std::uint8_t> bytes = movies::BuildBank(bank.size, &face);
            const std::string path = (std::filesystem::path(argv[2]) / bank.name).string();
            // The first bank that cannot be written ends the run; a bank written before it stays
            // in the folder.
            if (!platform::WriteFileAtomically(path, bytes.data(), bytes.size())) {
                std::fprintf(stderr, "festa-movies: cannot write %s\n", path.c_str());
                return 1;
            }
        }
    } catch (const std::exception& error) {
        // Standard exceptions from the font, the folder or the bank building end here as one
        // message.
        std::fprintf(stderr, "festa-movies: %s\n", error.what());
        return 1;
    }
    return 0;
}

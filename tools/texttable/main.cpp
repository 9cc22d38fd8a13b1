// festa-texttable TEXT_FOLDER OUTPUT: checks the game's text tables and writes the C++ source that
// compiles them into the game. Every fault is printed with its file and line; then nothing is written.
#include <cstdio>

#include "platform/File.h"
#include "tools/texttable/TextSource.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: festa-texttable TEXT_FOLDER OUTPUT\n");
        return 2;
    }
    std::vector<texttable::Diagnostic> diagnostics;
    const texttable::GameTexts texts = texttable::ReadGameTexts(argv[1], diagnostics);
    for (const texttable::Diagnostic& diagnostic : diagnostics) {
        std::fprintf(stderr, "%s\n", diagnostic.ToString().c_str());
    }
    if (!diagnostics.empty()) {
        return 1;
    }
    const std::string source = texttable::GenerateTextTableSource(texts);
    if (!platform::WriteFileAtomically(argv[2], source.data(), source.size())) {
        std::fprintf(stderr, "festa-texttable: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

#pragma once
// Why the game's start-up stopped, for the user on standard error: the step that failed and, when
// the step reads a file, that file's path and what is wrong with it.

#include <string>

struct StartupFailure {
    std::string step;    // the start-up step's name; empty while none failed
    std::string file;    // the file's path, or empty when the step reads none
    std::string reason;  // what is wrong ("missing", "corrupt at entry 3 ..."), or empty

    // One line: "start-up step OpenArchives failed: /game/resource03.dat: missing".
    std::string Describe() const;
};

/*
 * Turns a text into one path component in a single pass, writing one byte for each byte read.
 */
#include "platform/FileName.h"

namespace platform {

std::string SafeFileName(std::string_view utf8) {
    std::string name;
    name.reserve(utf8.size());
    for (const char c : utf8) {
        const bool separator = c == '/' || c == '\\';
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        const bool secondDot = c == '.' && !name.empty() && name.back() == '.';
        // The dot already written changes too: "..." becomes "__.", which holds no pair of dots.
        if (secondDot) {
            name.back() = '_';
        }
        name.push_back(separator || control || secondDot ? '_' : c);
    }
    return name.empty() || name == "." ? "_" : name;
}

}  // namespace platform

#pragma once
// File names made from texts that come from outside the program (the user's name, the product
// title, values of the environment), so that they can never name another folder.

#include <string>
#include <string_view>

namespace platform {

// The UTF-8 text as one path component: "/", "\" and control characters become "_", every ".."
// becomes "__", and an empty text or a lone "." becomes "_". Never fails.
std::string SafeFileName(std::string_view utf8);

}  // namespace platform

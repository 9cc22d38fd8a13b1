#pragma once
// The name of the user the program runs for.

#include <string>

namespace platform {

// The login name of the process's user in the game's Shift-JIS text, made safe as one path
// component (platform/FileName.h); "_" when the system knows no name.
std::string UserName();

}  // namespace platform

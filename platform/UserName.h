#pragma once
// The name of the user the game runs for, fit to be the name of one folder of the save tree.

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The name of the user the process runs as, made safe by SanitiseUserName; nothing when the system
// cannot tell it or nothing is left of it.
std::optional<std::string> CurrentUserName();

// The name as one plain folder name (SafeFileName); nothing for an empty name.
std::optional<std::string> SanitiseUserName(std::string_view name);

}  // namespace platform

/*
 * Asks the user database for the effective user's login name and passes it through
 * SanitiseUserName, which makes it fit for a folder name.
 */
#include "platform/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/FileName.h"

namespace platform {
namespace {

// The login name of the effective user from the user database.
std::optional<std::string> LookUpLoginName() {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    // ERANGE means the buffer was too small, so it doubles until the entry fits; any other outcome
    // ends the loop, with found null when there is no entry.
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_name == nullptr) {
        return std::nullopt;
    }
    // The name points into buffer, so it is copied before that goes.
    return std::string(found->pw_name);
}

}  // namespace

std::optional<std::string> CurrentUserName() {
    const std::optional<std::string> name = LookUpLoginName();
    return name ? SanitiseUserName(*name) : std::nullopt;
}

std::optional<std::string> SanitiseUserName(std::string_view name) {
    if (name.empty()) {
        return std::nullopt;
    }
    return SafeFileName(name);
}

}  // namespace platform

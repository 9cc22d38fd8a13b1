#include "platform/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

bool IsUnsafeByte(unsigned char byte) {
    return byte == '/' || byte == '\\' || byte < 0x20 || byte == 0x7F;
}

// The login name of the effective user from the user database.
std::optional<std::string> LookUpLoginName() {
    long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 1024);
    passwd entry{};
    passwd* found = nullptr;
    while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
        buffer.resize(buffer.size() * 2);
    }
    if (found == nullptr || found->pw_name == nullptr) {
        return std::nullopt;
    }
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
    std::string safe(name);
    for (char& byte : safe) {
        if (IsUnsafeByte(static_cast<unsigned char>(byte))) {
            byte = '_';
        }
    }
    for (std::size_t pair = safe.find(".."); pair != std::string::npos; pair = safe.find("..", pair)) {
        safe[pair] = '_';
    }
    if (safe == ".") {
        safe = "_";
    }
    return safe;
}

}  // namespace platform

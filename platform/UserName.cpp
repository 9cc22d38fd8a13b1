#include "platform/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

#include "platform/FileName.h"
#include "platform/Text.h"

namespace platform {
namespace {

std::string LoginName() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_name == nullptr) {
        return {};
    }
    return found->pw_name;
}

}  // namespace

std::string UserName() {
    return Utf8ToSjis(SafeFileName(LoginName()));
}

}  // namespace platform

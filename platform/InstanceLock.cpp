/*
 * Builds a lock file path from a program name, opens the file and takes an exclusive flock on the
 * descriptor without waiting. Take runs these steps in order and gives the descriptor to a new
 * InstanceLock only once the lock is held; when the lock is refused, it closes the descriptor
 * again. The object then owns the descriptor, and its destructor closes it, which drops the lock
 * but leaves the file on disk.
 */
#include "platform/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/FileName.h"
#include "platform/Text.h"
#include "platform/UserName.h"

namespace platform {
namespace {

// The directory an environment variable names, when it is absolute, climbs nowhere and exists.
std::optional<std::string> DirectoryFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr) {
        return std::nullopt;
    }
    const std::filesystem::path path(value);
    std::error_code error;
    if (!path.is_absolute() || !std::filesystem::is_directory(path, error)) {
        return std::nullopt;
    }
    // Compared part by part, so "/run/../tmp" is refused while "/run/a..b" passes.
    for (const auto& part : path) {
        if (part == "..") {
            return std::nullopt;
        }
    }
    return path.string();
}

std::string LockFilePath(std::string_view name) {
    const std::string base = SafeFileName(SjisToUtf8(name));
    if (auto runtime = DirectoryFromEnvironment("XDG_RUNTIME_DIR")) {
        return *runtime + "/" + base + ".lock";
    }
    // The temporary folder is shared by every user: the user's name keeps their locks apart.
    const std::string temp = DirectoryFromEnvironment("TMPDIR").value_or("/tmp");
    return temp + "/" + base + "-" + CurrentUserName().value_or("_") + ".lock";
}

int OpenLockFile(const std::string& path) {
    int descriptor;
    do {
        // O_CLOEXEC keeps a program started by exec from inheriting the descriptor and holding the
        // lock on; O_NOFOLLOW makes the open fail when the file is a symbolic link.
        descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

}  // namespace

InstanceLock::Result InstanceLock::Take(std::string_view name, std::unique_ptr<InstanceLock>& lock) {
    // Releases a lock the caller already holds here first; a second open of the same file would
    // otherwise conflict with it, even within one process.
    lock.reset();
    std::string path = LockFilePath(name);
    const int descriptor = OpenLockFile(path);
    if (descriptor < 0) {
        return Result::Failed;
    }
    int locked;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // errno is read before close, which may overwrite it.
        const Result result = errno == EWOULDBLOCK ? Result::HeldElsewhere : Result::Failed;
        ::close(descriptor);
        return result;
    }
    lock.reset(new InstanceLock(descriptor, std::move(path)));
    return Result::Taken;
}

InstanceLock::~InstanceLock() {
    ::close(descriptor_);
}

}  // namespace platform

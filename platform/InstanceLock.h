#pragma once
// The lock that lets only one instance of the program run for a user: a lock file named after the
// program, held with an exclusive file lock for as long as the lock object lives (the system drops
// it when the process ends in any way).

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class InstanceLock {
public:
    enum class Result {
        Taken,          // the lock is held
        HeldElsewhere,  // another instance holds it
        Failed,         // the lock file cannot be opened or locked
    };

    // Takes the lock named by the Shift-JIS text: its file is "<name>.lock" in $XDG_RUNTIME_DIR,
    // or "<name>-<user>.lock" in the temporary folder ($TMPDIR or /tmp) when that is not set to an
    // absolute directory. Taken: `lock` holds it; otherwise `lock` is left empty.
    static Result Take(std::string_view name, std::unique_ptr<InstanceLock>& lock);

    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    // Releases the lock.
    ~InstanceLock();

    // The lock file (UTF-8).
    const std::string& Path() const { return path_; }

private:
    InstanceLock(int descriptor, std::string path) : descriptor_(descriptor), path_(std::move(path)) {}

    int descriptor_;
    std::string path_;
};

}  // namespace platform

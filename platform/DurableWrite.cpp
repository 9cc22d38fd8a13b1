/*
 * Runs the write as a chain in which a failed step stops the ones after it, except that a created
 * file is still closed. WriteFileDurably holds the order and the clean-up, while SystemSteps maps
 * each step to a POSIX call and reports failure as false or a negative descriptor. SystemSteps has
 * no fields, so the descriptor from CreateNew is handed through writing, flushing and closing.
 */
#include "platform/DurableWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/PosixIo.h"

namespace platform {
namespace {

class SystemSteps : public IFileSteps {
public:
    bool RemoveIfPresent(const std::string& path) override {
        return ::unlink(path.c_str()) == 0 || errno == ENOENT;
    }

    int CreateNew(const std::string& path) override {
        // O_EXCL refuses a name that already exists, even a symbolic link, so a stale work file
        // must be unlinked beforehand.
        return OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    }

    bool WriteAll(int file, const void* bytes, std::size_t size) override {
        std::size_t written = 0;
        return platform::WriteAll(file, bytes, size, written);
    }

    bool SyncFile(int file) override { return ::fsync(file) == 0; }

    bool Close(int file) override { return ::close(file) == 0; }

    bool Rename(const std::string& from, const std::string& to) override {
        return std::rename(from.c_str(), to.c_str()) == 0;
    }

    bool SyncFolder(const std::string& folder) override {
        const int descriptor = OpenRetrying(folder.c_str(), O_RDONLY | O_DIRECTORY);
        if (descriptor < 0) {
            return false;
        }
        // Some file systems take no flush of a folder and say so; their renames need none.
        const bool synced = ::fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
        // The close is evaluated first, so a failed flush cannot skip it and leak the descriptor.
        return (::close(descriptor) == 0) && synced;
    }
};

}  // namespace

IFileSteps& SystemFileSteps() {
    static SystemSteps steps;
    return steps;
}

std::string FolderOfPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    // For "/a" the part before the slash would be empty, hence "/"; "/a/b" gives "/a".
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool WriteFileDurably(const std::string& path, const std::string& work, const void* bytes, std::size_t size,
                      IFileSteps& steps) {
    if (!steps.RemoveIfPresent(work)) {
        return false;
    }
    const int file = steps.CreateNew(work);
    if (file < 0) {
        return false;
    }
    bool complete = steps.WriteAll(file, bytes, size) && steps.SyncFile(file);
    // Close stands left of && so that it runs even after a failed write or flush.
    complete = steps.Close(file) && complete;
    if (!complete || !steps.Rename(work, path)) {
        steps.RemoveIfPresent(work);
        return false;
    }
    return steps.SyncFolder(FolderOfPath(path));
}

}  // namespace platform

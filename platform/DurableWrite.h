#pragma once
// The replacement of a file that survives a power cut: the new contents go to a work file beside the
// target, which is flushed to the disk, renamed over the target, and then the folder holding both is
// flushed, so the rename itself is on the disk when the write reports success. Each system step goes
// through IFileSteps, so a test can watch the order or stop the write at any step.

#include <cstddef>
#include <string>

namespace platform {

class IFileSteps {
public:
    virtual ~IFileSteps() = default;
    // Deletes the file; true when none is left there (also when there was none).
    virtual bool RemoveIfPresent(const std::string& path) = 0;
    // Creates the file new for writing, never through a link in its place; -1 when it cannot.
    virtual int CreateNew(const std::string& path) = 0;
    // Writes all the bytes; false when the system takes fewer.
    virtual bool WriteAll(int file, const void* bytes, std::size_t size) = 0;
    // Flushes the file's contents to the disk; false when the system cannot.
    virtual bool SyncFile(int file) = 0;
    // Closes the file; false when the system reports an error of a late write.
    virtual bool Close(int file) = 0;
    // Renames the file over the target in one step; false when the system refuses.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // Flushes the folder's entries to the disk; true also where the file system keeps no separate
    // folder state to flush. False on a system error.
    virtual bool SyncFolder(const std::string& folder) = 0;
};

// The steps as the system takes them.
IFileSteps& SystemFileSteps();

// The folder part of a path ("." for a bare name, "/" for a file in the root).
std::string FolderOfPath(const std::string& path);

// Writes the bytes to the work file (first deleting a stale one), flushes it, renames it over the
// target and flushes the target's folder. False when any step fails: up to the rename the target is
// unchanged and the work file removed; after it the target holds the new contents, which a power
// cut may still undo.
bool WriteFileDurably(const std::string& path, const std::string& work, const void* bytes, std::size_t size,
                      IFileSteps& steps);

}  // namespace platform

#pragma once
// Files and directories of the disk. Paths are in the file system's encoding (UTF-8) and are used
// as given: making them absolute is the engine's business.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One open file with its own position. Closed when destroyed.
class File {
public:
    // Opens an existing file for reading and writing, or for reading alone when it may not be
    // written; null when it does not exist or cannot be opened. Never creates a file.
    static std::unique_ptr<File> OpenExisting(const std::string& path);

    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    // Reads up to `size` bytes at the position, fewer only at the end of the file; `count` gets the
    // bytes read. False on a system error.
    bool Read(void* buffer, std::size_t size, std::size_t& count);
    // Writes `size` bytes at the position; `count` gets the bytes written. False when the system
    // refuses any of them (a file opened for reading alone refuses all).
    bool Write(const void* buffer, std::size_t size, std::size_t& count);
    // Moves the position to an absolute place, by a distance, or to the end. False when the system
    // refuses (a place before the start).
    bool SeekTo(std::uint64_t position);
    bool SeekBy(std::int64_t distance);
    bool SeekToEnd();
    // The position, or nothing on a system error.
    std::optional<std::uint64_t> Position() const;
    // The file's size, or nothing on a system error.
    std::optional<std::uint64_t> Size() const;
    // Ends the file at the position. False on a system error.
    bool TruncateAtPosition();

private:
    explicit File(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

// Whether anything (file or directory) exists at the path.
bool PathExists(const std::string& path);
// Whether the path names a directory.
bool IsDirectory(const std::string& path);
// Creates the file empty, replacing a file that exists. False when it cannot be created.
bool CreateEmptyFile(const std::string& path);
// Deletes the file. False when it cannot be deleted (also when it does not exist).
bool EraseFile(const std::string& path);
// Creates one directory whose parent exists. False when it cannot be created or already exists.
bool MakeDirectory(const std::string& path);
// The process's current directory, without a trailing separator unless it is the root; empty
// when the system cannot tell it.
std::string CurrentDirectory();
// The whole file, or nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path);
// Writes the bytes to a work file beside the target, flushes it to the disk, renames it over the
// target and flushes the folder, so the target holds either its old or its new contents, also after
// a power cut once this returned true (platform/DurableWrite.h). False when any step fails; the
// target is then unchanged and the work file removed, unless only the folder's flush failed.
bool WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size);
// The same through the named work file (in the target's folder), which is first deleted when a
// stale one is left and then created new, so a link put in its place is never followed.
bool WriteFileAtomically(const std::string& path, const std::string& work, const void* bytes,
                         std::size_t size);

}  // namespace platform

/*
 * Puts POSIX file calls behind an owning class and a few path functions, and reports system errors
 * as false, null or an empty value. A File holds one descriptor, and the offset the kernel keeps
 * for it is the only position: reads, writes, seeks and truncation all work from it, so their
 * order matters. ReadWholeFile builds on File, while both forms of WriteFileAtomically end in
 * WriteFileDurably and open no File.
 */
#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>

#include "platform/DurableWrite.h"
#include "platform/PosixIo.h"

namespace platform {

std::unique_ptr<File> File::OpenExisting(const std::string& path) {
    int descriptor = OpenRetrying(path.c_str(), O_RDWR);
    // Only a refused permission or a read-only file system leads to the second try; a missing file
    // (ENOENT) fails at once.
    if (descriptor < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        descriptor = OpenRetrying(path.c_str(), O_RDONLY);
    }
    if (descriptor < 0) {
        return nullptr;
    }
    struct stat status {};
    // Asks the open descriptor rather than the path, so the answer is about the very file that was
    // opened; a device or pipe is turned away.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return nullptr;
    }
    return std::unique_ptr<File>(new File(descriptor));
}

File::~File() {
    ::close(descriptor_);
}

bool File::Read(void* buffer, std::size_t size, std::size_t& count) {
    auto* bytes = static_cast<std::uint8_t*>(buffer);
    count = 0;
    // One read may deliver less than asked, so it repeats until the size is reached or a read
    // gives 0, the end of the file. With 30 bytes left, a request for 100 gets 30, then 0, and
    // returns true with a count of 30. After an error the count still tells what arrived before
    // it.
    while (count < size) {
        const ssize_t got = ::read(descriptor_, bytes + count, size - count);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return false;
        }
        if (got == 0) {
            break;
        }
        count += static_cast<std::size_t>(got);
    }
    return true;
}

bool File::Write(const void* buffer, std::size_t size, std::size_t& count) {
    return WriteAll(descriptor_, buffer, size, count);
}

bool File::SeekTo(std::uint64_t position) {
    // off_t is signed, so a larger value would turn negative in the cast.
    if (position > static_cast<std::uint64_t>(LLONG_MAX)) {
        return false;
    }
    return ::lseek(descriptor_, static_cast<off_t>(position), SEEK_SET) >= 0;
}

bool File::SeekBy(std::int64_t distance) {
    return ::lseek(descriptor_, distance, SEEK_CUR) >= 0;
}

bool File::SeekToEnd() {
    return ::lseek(descriptor_, 0, SEEK_END) >= 0;
}

std::optional<std::uint64_t> File::Position() const {
    const off_t position = ::lseek(descriptor_, 0, SEEK_CUR);
    if (position < 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(position);
}

std::optional<std::uint64_t> File::Size() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

bool File::TruncateAtPosition() {
    const std::optional<std::uint64_t> position = Position();
    // A position past the end lengthens the file with zeros instead of cutting it.
    return position && ::ftruncate(descriptor_, static_cast<off_t>(*position)) == 0;
}

bool PathExists(const std::string& path) {
    struct stat status {};
    // stat follows links, so a link whose target is gone counts as absent.
    return ::stat(path.c_str(), &status) == 0;
}

bool IsDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

bool CreateEmptyFile(const std::string& path) {
    const int descriptor = OpenRetrying(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (descriptor < 0) {
        return false;
    }
    return ::close(descriptor) == 0;
}

bool EraseFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool MakeDirectory(const std::string& path) {
    return ::mkdir(path.c_str(), 0755) == 0;
}

std::string CurrentDirectory() {
    std::string buffer(256, '\0');
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        // ERANGE means that the path does not fit: the buffer grows to 512, 1024 and so on.
        if (errno != ERANGE) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
    buffer.resize(buffer.find('\0'));
    return buffer;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
    std::unique_ptr<File> file = File::OpenExisting(path);
    const std::optional<std::uint64_t> size = file ? file->Size() : std::nullopt;
    if (!size) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(*size);
    std::size_t count = 0;
    if (!file->Read(bytes.data(), bytes.size(), count)) {
        return std::nullopt;
    }
    // If the file shrank after its size was taken, the read ends early and the unfilled tail is
    // dropped here.
    bytes.resize(count);
    return bytes;
}

bool WriteFileAtomically(const std::string& path, const void* bytes, std::size_t size) {
    return WriteFileAtomically(path, path + ".tmp", bytes, size);
}

bool WriteFileAtomically(const std::string& path, const std::string& work, const void* bytes,
                         std::size_t size) {
    return WriteFileDurably(path, work, bytes, size, SystemFileSteps());
}

}  // namespace platform

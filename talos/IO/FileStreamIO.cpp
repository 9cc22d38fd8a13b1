/*
 * Wraps a platform file as a stream with 32-bit sizes and positions, where an empty file_ means
 * closed and makes the operations fail or return 0. The vector and string methods are built on
 * ReadEx and WriteEx, which report the bytes moved through an out parameter that is reset first.
 * The position belongs to the open file, so each read, write or move starts where the last one
 * ended.
 */
#include "talos/IO/FileStreamIO.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "platform/File.h"
#include "talos/IO/FileUtility.h"
#include "talos/IO/Path.h"

namespace Talos::IO {
namespace {
constexpr std::uint32_t kStringPiece = 256;

// Clamps instead of wrapping: a file of 5 GiB reports 4294967295 rather than the 1 GiB that a
// plain cast would give.
std::uint32_t Saturated(std::uint64_t value) {
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(value, std::numeric_limits<std::uint32_t>::max()));
}
}  // namespace

TaFileStreamIO::TaFileStreamIO() = default;

TaFileStreamIO::~TaFileStreamIO() {
    Close();
}

bool TaFileStreamIO::Open(const std::string& path) {
    std::lock_guard lock(openCloseLock_);
    // An open stream keeps its file and position; it must be closed before it can open another.
    if (file_) {
        return false;
    }
    file_ = platform::File::OpenExisting(GetFullPath(path));
    if (!file_) {
        return false;
    }
    // The path is kept as the caller gave it, not in its absolute form, and only after the open
    // succeeded.
    path_ = path;
    return true;
}

void TaFileStreamIO::Close() {
    std::lock_guard lock(openCloseLock_);
    file_.reset();
    path_.clear();
}

bool TaFileStreamIO::IsOpen() const {
    return file_ != nullptr;
}

std::string TaFileStreamIO::GetPath() const {
    return path_;
}

std::uint32_t TaFileStreamIO::GetSize() const {
    const std::optional<std::uint64_t> size = file_ ? file_->Size() : std::nullopt;
    return size ? Saturated(*size) : 0;
}

bool TaFileStreamIO::ReadToVector(std::vector<std::uint8_t>& bytes, std::uint32_t count,
                                  std::uint32_t& read) {
    read = 0;
    if (!file_) {
        return false;
    }
    // The default is the size of the whole file, not what is left of it. At position 40 of a
    // 100-byte file it asks for 100 bytes, and the vector is then cut to the 60 that were read.
    if (count == 0) {
        count = GetSize();
    }
    if (count == 0) {
        return false;
    }
    bytes.resize(count);
    const bool ok = ReadEx(bytes.data(), count, read);
    bytes.resize(read);
    return ok;
}

bool TaFileStreamIO::ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) {
    read = 0;
    std::size_t count = 0;
    if (!file_ || !file_->Read(buffer, size, count)) {
        return false;
    }
    read = static_cast<std::uint32_t>(count);
    // The end of the file and a failed read both give false with `read` at 0, so a caller cannot
    // tell them apart here.
    return read > 0;
}

bool TaFileStreamIO::WriteVector(const std::vector<std::uint8_t>& bytes, std::uint32_t count,
                                 std::uint32_t& written) {
    written = 0;
    if (!file_ || bytes.empty()) {
        return false;
    }
    const std::uint32_t whole = Saturated(bytes.size());
    // A count of 0 or one beyond the vector means all of it: for 10 bytes, a count of 4 writes 4,
    // while 0 or 12 writes 10.
    return WriteEx(bytes.data(), (count != 0 && count <= whole) ? count : whole, written);
}

bool TaFileStreamIO::WriteEx(const void* buffer, std::uint32_t size, std::uint32_t& written) {
    written = 0;
    if (!file_ || size == 0) {
        return false;
    }
    std::size_t count = 0;
    const bool ok = file_->Write(buffer, size, count);
    // Set even when the write failed, so the caller sees how much was written before the failure.
    written = static_cast<std::uint32_t>(count);
    return ok;
}

bool TaFileStreamIO::Seek(std::uint32_t position) {
    return file_ && file_->SeekTo(position);
}

bool TaFileStreamIO::Tell(std::uint32_t& position) const {
    const std::optional<std::uint64_t> current = file_ ? file_->Position() : std::nullopt;
    if (!current) {
        return false;
    }
    position = Saturated(*current);
    return true;
}

bool TaFileStreamIO::Skip(std::int32_t distance) {
    return file_ && file_->SeekBy(distance);
}

bool TaFileStreamIO::SeekToBegin() {
    return file_ && file_->SeekTo(0);
}

bool TaFileStreamIO::SeekToEnd() {
    return file_ && file_->SeekToEnd();
}

// Compares the full 64-bit values, so files beyond the 32-bit range are judged correctly. A closed
// stream, or a size or position that cannot be had, gives false.
bool TaFileStreamIO::IsEof() const {
    const std::optional<std::uint64_t> position = file_ ? file_->Position() : std::nullopt;
    const std::optional<std::uint64_t> size = file_ ? file_->Size() : std::nullopt;
    return position && size && *position == *size;
}

std::shared_ptr<ITalosStreamIO> TaFileStreamIO::CreateNew() const {
    return std::make_shared<TaFileStreamIO>();
}

bool TaFileStreamIO::CreateEmptyFile(const std::string& path) {
    // The namespace must be named, as the bare name would find this member and call itself.
    return IO::CreateEmptyFile(path);
}

bool TaFileStreamIO::RemoveFile(const std::string& path) {
    return IO::RemoveFile(path);
}

// Reads in pieces and then steps back over what lies behind the zero. `text` changes only when a
// zero is found; without one the pieces read are dropped and the position stays where reading
// stopped.
bool TaFileStreamIO::ReadString(std::string& text) {
    if (!file_) {
        return false;
    }
    std::string collected;
    char piece[kStringPiece];
    std::uint32_t read = 0;
    while (ReadEx(piece, kStringPiece, read)) {
        const char* zero = static_cast<const char*>(std::memchr(piece, '\0', read));
        if (zero != nullptr) {
            const auto used = static_cast<std::uint32_t>(zero - piece);
            collected.append(piece, used);
            text = std::move(collected);
            // If 256 bytes were read and the zero is at index 10, this moves by -(256 - 10 - 1) =
            // -245, to just after the zero.
            return Skip(-static_cast<std::int32_t>(read - used - 1));
        }
        collected.append(piece, read);
    }
    return false;
}

bool TaFileStreamIO::WriteString(const std::string& text, bool withTerminator) {
    if (!file_) {
        return false;
    }
    const std::size_t size = text.size() + (withTerminator ? 1 : 0);
    std::uint32_t written = 0;
    // An empty text without terminator succeeds here because WriteEx refuses a size of 0. The
    // terminator needs no separate write, since c_str() ends in a zero: "abc" with it writes 4
    // bytes.
    return size == 0 || (WriteEx(text.c_str(), Saturated(size), written) && written == size);
}

bool TaFileStreamIO::Truncate() {
    return file_ && file_->TruncateAtPosition();
}

}  // namespace Talos::IO

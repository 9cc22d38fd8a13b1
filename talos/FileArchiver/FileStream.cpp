/*
 * Maps positions within one entry onto an underlying reader by adding or subtracting begin_. The
 * stream stores no position of its own: Tell derives it from the reader, and ReadEx, Skip and
 * IsEof build on Tell. The reader must therefore not be moved by anyone else while the stream is
 * in use.
 */
#include "talos/FileArchiver/FileStream.h"

#include <algorithm>

#include "talos/FileArchiver/ArchiveFormat.h"

namespace Talos::FileArchiver {

std::unique_ptr<TaFileStream> TaFileStream::Create(std::shared_ptr<IO::ITalosStreamReader> source,
                                                   std::uint32_t begin, std::uint32_t length,
                                                   std::optional<std::uint8_t> descrambleKey) {
    if (!source || !source->Seek(begin)) {
        return nullptr;
    }
    return std::unique_ptr<TaFileStream>(new TaFileStream(std::move(source), begin, length, descrambleKey));
}

TaFileStream::TaFileStream(std::shared_ptr<IO::ITalosStreamReader> source, std::uint32_t begin,
                           std::uint32_t length, std::optional<std::uint8_t> descrambleKey)
    : source_(std::move(source)), begin_(begin), length_(length), descrambleKey_(descrambleKey) {}

bool TaFileStream::Open(const std::string&) {
    return false;
}

void TaFileStream::Close() {
    source_.reset();
}

bool TaFileStream::IsOpen() const {
    return source_ != nullptr;
}

std::string TaFileStream::GetPath() const {
    return {};
}

std::uint32_t TaFileStream::GetSize() const {
    return source_ ? length_ : 0;
}

bool TaFileStream::ReadToVector(std::vector<std::uint8_t>&, std::uint32_t, std::uint32_t& read) {
    read = 0;
    return false;
}

bool TaFileStream::ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) {
    read = 0;
    std::uint32_t position = 0;
    if (!Tell(position) || position >= length_) {
        return false;
    }
    // Clamped so that a read cannot run into the next entry: at position 90 of 100, a request for
    // 64 bytes becomes one for 10.
    if (!source_->ReadEx(buffer, std::min(size, length_ - position), read)) {
        return false;
    }
    // Only the bytes that arrived are descrambled. Pieces can start anywhere in the entry, so
    // DescrambleBytes must not depend on the position.
    if (descrambleKey_) {
        DescrambleBytes(static_cast<std::uint8_t*>(buffer), read, *descrambleKey_);
    }
    return true;
}

bool TaFileStream::Seek(std::uint32_t position) {
    // A position equal to length_ is allowed; SeekToEnd needs it, and IsEof then reports true.
    return source_ && position <= length_ && source_->Seek(begin_ + position);
}

bool TaFileStream::Tell(std::uint32_t& position) const {
    std::uint32_t underlying = 0;
    if (!source_ || !source_->Tell(underlying) || underlying < begin_) {
        return false;
    }
    position = underlying - begin_;
    return true;
}

bool TaFileStream::Skip(std::int32_t distance) {
    std::uint32_t position = 0;
    if (!Tell(position)) {
        return false;
    }
    // Worked out in 64 bits so that neither direction wraps: from position 10, a distance of -20
    // gives -10, which is refused without moving the reader.
    const std::int64_t target = std::int64_t{position} + distance;
    return target >= 0 && target <= std::int64_t{length_} && Seek(static_cast<std::uint32_t>(target));
}

bool TaFileStream::SeekToBegin() {
    return Seek(0);
}

bool TaFileStream::SeekToEnd() {
    return Seek(length_);
}

bool TaFileStream::IsEof() const {
    std::uint32_t position = 0;
    return Tell(position) && position >= length_;
}

}  // namespace Talos::FileArchiver

/*
 * Walks a position over a borrowed block of memory: SetBuffer fixes the pointer and size, the
 * seeking calls move the position, and both read calls copy from it and advance it. Each change
 * keeps the position between 0 and the size, and the reads rely on that when they subtract the
 * two. The memory has to stay valid for as long as the reader uses it.
 */
#include "talos/IO/MemoryStreamReader.h"

#include <cstring>

namespace Talos::IO {

bool TaMemoryStreamReader::Open(const std::string&) {
    return false;
}

void TaMemoryStreamReader::Close() {
    buffer_ = nullptr;
    size_ = 0;
    position_ = 0;
}

bool TaMemoryStreamReader::IsOpen() const {
    return buffer_ != nullptr;
}

std::string TaMemoryStreamReader::GetPath() const {
    return {};
}

std::uint32_t TaMemoryStreamReader::GetSize() const {
    return size_;
}

bool TaMemoryStreamReader::ReadToVector(std::vector<std::uint8_t>& bytes, std::uint32_t count,
                                        std::uint32_t& read) {
    read = 0;
    // Tested before the resize, so a refused read leaves the vector as it was.
    if (count == 0 || count > size_ - position_) {
        return false;
    }
    bytes.resize(count);
    return ReadEx(bytes.data(), count, read);
}

bool TaMemoryStreamReader::ReadEx(void* buffer, std::uint32_t size, std::uint32_t& read) {
    read = 0;
    // Subtracting avoids overflow: at position 90 of 100, a size of 4294967290 is compared with
    // 10, whereas position + size would wrap to 84 and pass.
    if (buffer_ == nullptr || size > size_ - position_) {
        return false;
    }
    if (size > 0) {
        std::memcpy(buffer, buffer_ + position_, size);
    }
    position_ += size;
    read = size;
    return true;
}

bool TaMemoryStreamReader::Seek(std::uint32_t position) {
    if (position > size_) {
        return false;
    }
    position_ = position;
    return true;
}

bool TaMemoryStreamReader::Tell(std::uint32_t& position) const {
    position = position_;
    return true;
}

bool TaMemoryStreamReader::Skip(std::int32_t distance) {
    // Computed in 64 bits so that a target before the start shows as negative: position 4 and
    // distance -6 give -2.
    const std::int64_t target = std::int64_t{position_} + distance;
    if (target < 0 || target > std::int64_t{size_}) {
        return false;
    }
    position_ = static_cast<std::uint32_t>(target);
    return true;
}

bool TaMemoryStreamReader::SeekToBegin() {
    position_ = 0;
    return true;
}

bool TaMemoryStreamReader::SeekToEnd() {
    position_ = size_;
    return true;
}

bool TaMemoryStreamReader::IsEof() const {
    return position_ >= size_;
}

bool TaMemoryStreamReader::SetBuffer(const void* buffer, std::uint32_t size) {
    buffer_ = static_cast<const std::uint8_t*>(buffer);
    size_ = size;
    position_ = 0;
    return true;
}

}  // namespace Talos::IO

/*
 * Builds a byte stream in one growing vector and reads it back through a cursor that cannot leave
 * the data. The writer only appends, so fields must be read in the order and widths they were
 * written. Short input raises no exception: integer reads give 0, blobs and counts are clipped,
 * and ReadRaw reports failure.
 */
#include "persist/Serializer.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
constexpr std::size_t kReservedBytes = 1048576;
}

Serializer::Serializer() {
    data_.reserve(kReservedBytes);
}

void Serializer::Clear() {
    data_.clear();
    // Clearing keeps the capacity, so this matters only when a caller has moved or swapped the
    // vector out through Data().
    data_.reserve(kReservedBytes);
}

void Serializer::WriteU8(const std::uint8_t& value) {
    data_.push_back(std::uint8_t{value});
}

void Serializer::WriteU16(const std::uint16_t& value) {
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8)};
    data_.insert(data_.end(), bytes, bytes + 2);
}

void Serializer::WriteU32(const std::uint32_t& value) {
    // The bytes are taken first, so a value inside the stream is read before the stream grows; and
    // they go in with one append rather than four.
    const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                   static_cast<std::uint8_t>(value >> 16),
                                   static_cast<std::uint8_t>(value >> 24)};
    data_.insert(data_.end(), bytes, bytes + 4);
}

void Serializer::WriteBlob(const void* bytes, std::uint32_t length) {
    WriteU32(length);
    WriteRaw(bytes, length);
}

void Serializer::WriteRaw(const void* bytes, std::size_t length) {
    // Leaves early so that an empty write does no arithmetic on a pointer that may be null.
    if (length == 0) {
        return;
    }
    const auto* begin = static_cast<const std::uint8_t*>(bytes);
    data_.insert(data_.end(), begin, begin + length);
}

Deserializer::Deserializer() {
    data_.reserve(kReservedBytes);
}

Deserializer::Deserializer(std::vector<std::uint8_t> data) : data_(std::move(data)) {}

void Deserializer::Assign(std::vector<std::uint8_t> data) {
    data_ = std::move(data);
    position_ = 0;
}

void Deserializer::SetPosition(std::uint32_t position) {
    // Remaining() subtracts the position from an unsigned size, so a position past the end would
    // wrap to a huge count.
    position_ = static_cast<std::uint32_t>(std::min<std::size_t>(position, data_.size()));
}

std::uint32_t Deserializer::ReadLittleEndian(int width) {
    if (Remaining() < static_cast<std::size_t>(width)) {
        // Moving to the end makes later integer reads fail too, instead of resuming inside a
        // half-read field. The 0 looks the same as a stored zero.
        position_ = static_cast<std::uint32_t>(data_.size());
        return 0;
    }
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i) {
        // The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234.
        value |= std::uint32_t{data_[position_ + i]} << (8 * i);
    }
    position_ += width;
    return value;
}

std::uint8_t Deserializer::ReadU8() {
    return static_cast<std::uint8_t>(ReadLittleEndian(1));
}

std::uint16_t Deserializer::ReadU16() {
    return static_cast<std::uint16_t>(ReadLittleEndian(2));
}

std::uint32_t Deserializer::ReadU32() {
    return ReadLittleEndian(4);
}

void Deserializer::ReadBlob(void* destination, std::size_t capacity) {
    std::uint32_t length = 0;
    const std::uint8_t* bytes = ReadSpan(length);
    // A blob shorter than the capacity leaves the tail of the destination untouched.
    const std::size_t copied = std::min<std::size_t>(length, capacity);
    if (copied > 0) {
        std::memcpy(destination, bytes, copied);
    }
}

const std::uint8_t* Deserializer::ReadSpan(std::uint32_t& length) {
    // The length is read first: only the bytes after it are left for the blob.
    const std::uint32_t stored = ReadU32();
    // A stored length of 100 with 10 bytes left becomes 10. The returned pointer points into
    // data_, so it must not be used after Assign or the reader's destruction.
    length = static_cast<std::uint32_t>(std::min<std::size_t>(stored, Remaining()));
    const std::uint8_t* bytes = data_.data() + position_;
    position_ += length;
    return bytes;
}

std::uint32_t Deserializer::ReadCount(std::size_t minimumElementBytes) {
    const std::uint32_t count = ReadU32();
    // With 40 bytes left and 8 per element, a stored count of 1000 becomes 5.
    const std::size_t fitting = Remaining() / std::max<std::size_t>(minimumElementBytes, 1);
    return static_cast<std::uint32_t>(std::min<std::size_t>(count, fitting));
}

bool Deserializer::ReadRaw(void* destination, std::size_t length) {
    if (Remaining() < length) {
        position_ = static_cast<std::uint32_t>(data_.size());
        return false;
    }
    if (length > 0) {
        std::memcpy(destination, data_.data() + position_, length);
    }
    position_ += static_cast<std::uint32_t>(length);
    return true;
}

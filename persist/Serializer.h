#pragma once
// The byte streams every persistent object writes itself into and reads itself back from:
// little-endian integers, length-prefixed blobs, counted lists, no tags and no alignment.

#include <cstddef>
#include <cstdint>
#include <vector>

class Serializer {
public:
    Serializer();
    virtual ~Serializer() = default;

    // Empties the stream.
    virtual void Clear();

    // Append 1, 2 or 4 bytes, least significant first. The value may lie inside this stream.
    void WriteU8(const std::uint8_t& value);
    void WriteU16(const std::uint16_t& value);
    void WriteU32(const std::uint32_t& value);
    // Appends a uint32 length and then the bytes.
    void WriteBlob(const void* bytes, std::uint32_t length);
    // Appends bytes with no length in front.
    void WriteRaw(const void* bytes, std::size_t length);

    const std::vector<std::uint8_t>& Data() const { return data_; }
    std::vector<std::uint8_t>& Data() { return data_; }
    std::size_t Size() const { return data_.size(); }

private:
    std::vector<std::uint8_t> data_;
};

class Deserializer {
public:
    Deserializer();
    explicit Deserializer(std::vector<std::uint8_t> data);
    virtual ~Deserializer() = default;

    // Fixed-width reads at the position. With fewer bytes left than the width they return 0 and
    // leave the position at the end.
    std::uint8_t ReadU8();
    std::uint16_t ReadU16();
    std::uint32_t ReadU32();
    // Reads a blob's length n (clipped to the bytes left), copies min(n, capacity) bytes into the
    // destination and skips the rest of the blob.
    void ReadBlob(void* destination, std::size_t capacity);
    // Reads a blob's length n (clipped to the bytes left) and returns its bytes in place.
    const std::uint8_t* ReadSpan(std::uint32_t& length);
    // Reads a list's uint32 element count, limited to the number of elements the bytes left can
    // hold when each takes at least `minimumElementBytes` (at least 1), so a corrupt count cannot
    // make a reader loop or allocate past the data.
    std::uint32_t ReadCount(std::size_t minimumElementBytes);
    // Reads exactly `length` bytes with no length in front; false (nothing copied, position at
    // the end) when fewer are left.
    bool ReadRaw(void* destination, std::size_t length);

    std::size_t Remaining() const { return data_.size() - position_; }
    bool AtEnd() const { return position_ >= data_.size(); }

    std::uint32_t Position() const { return position_; }
    void SetPosition(std::uint32_t position);
    std::uint32_t Version() const { return version_; }
    void SetVersion(std::uint32_t version) { version_ = version; }
    const std::vector<std::uint8_t>& Data() const { return data_; }
    void Assign(std::vector<std::uint8_t> data);

private:
    std::uint32_t ReadLittleEndian(int width);

    std::vector<std::uint8_t> data_;
    std::uint32_t position_ = 0;
    std::uint32_t version_ = 0;
};

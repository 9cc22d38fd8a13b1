#pragma once
// Records saved as packed little-endian blocks: every field one after another with no padding, in
// the order a record's field list visits them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

template <typename T>
void StoreLittleEndian(std::uint8_t* at, T value) {
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        at[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
}

template <typename T>
T LoadLittleEndian(const std::uint8_t* at) {
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bits |= static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(at[i]) << (8 * i));
    }
    return static_cast<T>(bits);
}

// The record's fields packed into N bytes; `fields(record, visit)` calls visit on each field in order.
template <std::size_t N, typename Record, typename Fields>
std::array<std::uint8_t, N> PackRecord(Record record, Fields fields) {
    std::array<std::uint8_t, N> bytes{};
    std::size_t offset = 0;
    fields(record, [&](auto& field) {
        StoreLittleEndian(bytes.data() + offset, field);
        offset += sizeof field;
    });
    return bytes;
}

// The record's fields read back from N packed bytes.
template <std::size_t N, typename Record, typename Fields>
void UnpackRecord(const std::array<std::uint8_t, N>& bytes, Record& record, Fields fields) {
    std::size_t offset = 0;
    fields(record, [&](auto& field) {
        field = LoadLittleEndian<std::remove_reference_t<decltype(field)>>(bytes.data() + offset);
        offset += sizeof field;
    });
}

// The number of bytes the record's fields take packed (for a static_assert beside the field list).
template <typename Record, typename Fields>
constexpr std::size_t PackedSize(Fields fields) {
    Record record{};
    std::size_t size = 0;
    fields(record, [&](auto& field) { size += sizeof field; });
    return size;
}

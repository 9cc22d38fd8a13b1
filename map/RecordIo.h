#pragma once
// Signed and floating-point fields of saved records over the byte streams (little-endian; floats as
// their IEEE single representation).

#include <bit>
#include <cstdint>

#include "persist/Serializer.h"

inline void WriteI16(Serializer& out, std::int16_t value) {
    out.WriteU16(static_cast<std::uint16_t>(value));
}
inline void WriteI32(Serializer& out, std::int32_t value) {
    out.WriteU32(static_cast<std::uint32_t>(value));
}
inline void WriteF32(Serializer& out, float value) {
    out.WriteU32(std::bit_cast<std::uint32_t>(value));
}

inline std::int16_t ReadI16(Deserializer& in) {
    return static_cast<std::int16_t>(in.ReadU16());
}
inline std::int32_t ReadI32(Deserializer& in) {
    return static_cast<std::int32_t>(in.ReadU32());
}
inline float ReadF32(Deserializer& in) {
    return std::bit_cast<float>(in.ReadU32());
}

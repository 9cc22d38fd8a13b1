/*
 * Builds the description of 16-bit PCM and reads the fields of a WAVE header at their fixed
 * offsets.
 */
#include "media/WaveFormat.h"

#include <cstring>

namespace {

// Put together byte by byte, so neither the alignment nor the byte order of the machine matters:
// 0x44, 0xAC gives 0xAC44 = 44100.
std::uint16_t Read16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

std::uint32_t Read32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(Read16(bytes)) | (static_cast<std::uint32_t>(Read16(bytes + 2)) << 16);
}

// The array of 5 is four characters and the terminator, which is not compared.
bool HasMark(const std::uint8_t* bytes, const char (&mark)[5]) {
    return std::memcmp(bytes, mark, 4) == 0;
}

}  // namespace

WaveFormat Pcm16Format(std::uint16_t channels, std::uint32_t samplesPerSecond) {
    WaveFormat format;
    format.formatTag = kWaveFormatPcm;
    format.channels = channels;
    format.samplesPerSecond = samplesPerSecond;
    // Two bytes per channel: stereo at 44100 gives frames of 4 bytes and 176400 bytes per second.
    format.blockAlign = static_cast<std::uint16_t>(channels * 2);
    format.averageBytesPerSecond = samplesPerSecond * format.blockAlign;
    format.bitsPerSample = 16;
    return format;
}

std::optional<WaveHeader> ParseWaveHeader(const std::uint8_t* bytes, std::size_t size) {
    // The size is tested first, so the marks and fields are read only from a block that holds all
    // 44 bytes.
    if (size < kWaveHeaderSize || !HasMark(bytes, "RIFF") || !HasMark(bytes + 8, "WAVE") ||
        !HasMark(bytes + 12, "fmt ") || Read32(bytes + 16) != 16) {
        return std::nullopt;
    }
    WaveHeader header;
    header.format.formatTag = Read16(bytes + 20);
    header.format.channels = Read16(bytes + 22);
    header.format.samplesPerSecond = Read32(bytes + 24);
    header.format.averageBytesPerSecond = Read32(bytes + 28);
    header.format.blockAlign = Read16(bytes + 32);
    header.format.bitsPerSample = Read16(bytes + 34);
    header.dataSize = Read32(bytes + 40);
    return header;
}

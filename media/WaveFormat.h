#pragma once
// The format of PCM sound as a RIFF WAVE format chunk describes it, and the canonical 44-byte WAVE
// header that the sound-effect table and the WAVE decoder read.

#include <cstddef>
#include <cstdint>
#include <optional>

struct WaveFormat {
    std::uint16_t formatTag = 0;  // 1: integer PCM
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;  // bytes of one frame
    std::uint16_t bitsPerSample = 0;
};

inline constexpr std::uint16_t kWaveFormatPcm = 1;
inline constexpr std::size_t kWaveHeaderSize = 44;

// Interleaved 16-bit PCM with the given channels and rate.
WaveFormat Pcm16Format(std::uint16_t channels, std::uint32_t samplesPerSecond);

struct WaveHeader {
    WaveFormat format;
    std::uint32_t dataSize = 0;  // bytes of sample data, which start at byte 44
};

// The header of a canonical WAVE file: "RIFF" at byte 0, "WAVE" at 8, "fmt " at 12, a format chunk
// size of 16 at 16, the format at 20 and the data size at 40 (the chunk name at 36 is not
// compared). Nothing when `size` is below 44 or a mark or the chunk size differs.
std::optional<WaveHeader> ParseWaveHeader(const std::uint8_t* bytes, std::size_t size);

#pragma once
// Helpers of the sound tests: streams over bytes they own, decoding a whole stream, and the
// samples of generated tones.

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <vector>

#include "media/DecoderBase.h"
#include "talos/IO/MemoryStreamReader.h"

using Bytes = std::vector<std::uint8_t>;

// A memory stream that keeps its bytes.
class OwnedMemoryStream : public Talos::IO::TaMemoryStreamReader {
public:
    explicit OwnedMemoryStream(Bytes bytes) : bytes_(std::move(bytes)) {
        SetBuffer(bytes_.data(), static_cast<std::uint32_t>(bytes_.size()));
    }

private:
    Bytes bytes_;
};

inline std::unique_ptr<Talos::IO::ITalosStreamReader> StreamOf(Bytes bytes) {
    return std::make_unique<OwnedMemoryStream>(std::move(bytes));
}

// The decoder opened over the bytes, or null when it refuses them.
template <typename Decoder>
std::unique_ptr<Decoder> OpenDecoder(Bytes bytes) {
    auto decoder = std::make_unique<Decoder>();
    return decoder->Open(StreamOf(std::move(bytes))) ? std::move(decoder) : nullptr;
}

// Every 16-bit sample the decoder gives until the end of its stream.
inline std::vector<std::int16_t> DecodeAll(DecoderBase& decoder, std::uint32_t capacity = 8192) {
    std::vector<std::int16_t> samples;
    Bytes piece(capacity);
    std::uint32_t written = 0;
    while (decoder.Decode(piece.data(), capacity, written) && written > 0) {
        for (std::uint32_t i = 0; i + 1 < written; i += 2) {
            samples.push_back(static_cast<std::int16_t>(piece[i] | (piece[i + 1] << 8)));
        }
    }
    return samples;
}

// `count` samples of a sine at `frequency` Hz and `rate` samples per second, at `level` of full scale.
inline std::vector<std::int16_t> Sine(std::size_t count, double frequency, int rate, double level = 0.5) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        samples[i] = static_cast<std::int16_t>(
            std::lround(level * 32767.0 * std::sin(2.0 * std::numbers::pi * frequency * i / rate)));
    }
    return samples;
}

// The largest magnitude among the samples from `begin` to `end`.
inline int Peak(const std::vector<std::int16_t>& samples, std::size_t begin, std::size_t end) {
    int peak = 0;
    for (std::size_t i = begin; i < end && i < samples.size(); ++i) {
        peak = std::max(peak, std::abs(static_cast<int>(samples[i])));
    }
    return peak;
}

#pragma once
// The decoder of canonical 44-byte-header RIFF WAVE files of integer PCM: it copies the data chunk.

#include "media/DecoderBase.h"

class WaveDecoder : public DecoderBase {
public:
    // False unless the stream starts with a canonical WAVE header of format tag 1 whose data size
    // fits in the stream.
    bool Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) override;
    void Close() override;
    // Copies whole frames of the data chunk, at most `capacity` bytes; 0 bytes at its end.
    bool Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) override;
    // Always 0.
    double GetTime() override { return 0.0; }
    // Only time 0 is accepted: back to the start of the data.
    bool Seek(double seconds) override;

    std::uint32_t GetDataSize() const { return dataSize_; }

private:
    bool open_ = false;
    std::uint32_t dataSize_ = 0;
};

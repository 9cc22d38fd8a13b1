#pragma once
// The decoder of Ogg Vorbis streams through vorbisfile, reading the engine stream through
// callbacks. Music loops from the time in its comment "LOOP_START=<seconds>"; "LOOP_END" is read
// and has no effect.

#include <vorbis/vorbisfile.h>

#include "media/DecoderBase.h"

class VorbisDecoder : public DecoderBase {
public:
    ~VorbisDecoder() override;

    // False when already open or when the stream is no Ogg Vorbis stream. Reads the loop points.
    bool Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) override;
    void Close() override;
    // 16-bit signed little-endian PCM in reads of 4096 bytes while that much capacity is left.
    // A read that gives nothing ends the stream: later calls give 0 bytes until a Seek.
    bool Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) override;
    double GetTime() override;
    // A time seek; success ends the end of the stream.
    bool Seek(double seconds) override;

private:
    void ReadLoopPoints();

    OggVorbis_File file_{};
    bool open_ = false;
    bool ended_ = false;
};

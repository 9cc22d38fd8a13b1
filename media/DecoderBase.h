#pragma once
// A sound decoder: it reads one encoded sound from an engine stream and hands out 16-bit PCM in
// pieces. Streaming sources call Decode from their feeder thread; a decoder belongs to one thread
// at a time.

#include <cstdint>
#include <memory>

#include "media/WaveFormat.h"
#include "talos/IO/StreamReader.h"

class DecoderBase {
public:
    DecoderBase() = default;
    DecoderBase(const DecoderBase&) = delete;
    DecoderBase& operator=(const DecoderBase&) = delete;
    virtual ~DecoderBase() = default;

    // Takes the stream (kept until the decoder goes, whatever the result) and reads its headers;
    // false when the decoder is already open, there is no stream or it holds no sound of this kind.
    virtual bool Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) = 0;
    // Ends decoding; Decode gives nothing until the next Open.
    virtual void Close() = 0;
    // Writes up to `capacity` bytes of PCM in the output format; `written` 0 is the end of the
    // stream. False when the decoder is not open.
    virtual bool Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) = 0;
    // The decoding position in seconds (0 where the decoder keeps no time).
    virtual double GetTime() = 0;
    // Moves the decoding position to a time in seconds; false when it cannot go there.
    virtual bool Seek(double seconds) = 0;

    // The output format, valid after a successful Open.
    const WaveFormat& GetFormat() const { return format_; }
    // The restart point of a looping stream in seconds, and its end (read but unused); -1 when absent.
    double GetLoopStart() const { return loopStart_; }
    double GetLoopEnd() const { return loopEnd_; }

protected:
    // Reads up to `size` bytes from the stream's position, never past its end; the count read.
    std::uint32_t ReadStream(void* buffer, std::uint32_t size);

    std::unique_ptr<Talos::IO::ITalosStreamReader> stream_;
    WaveFormat format_;
    double loopStart_ = -1.0;
    double loopEnd_ = -1.0;
};

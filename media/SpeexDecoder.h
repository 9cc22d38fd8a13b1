#pragma once
// The decoder of Ogg Speex voice clips: 16-bit mono PCM at the clip's rate.

#include <speex/speex.h>

#include <vector>

#include "media/OggDecoder.h"

class SpeexDecoder : public OggDecoder {
public:
    ~SpeexDecoder() override;

    // False when already open or when the first packet carries no valid Speex header. The comment
    // packet and the extra header packets are skipped.
    bool Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) override;
    void Close() override;
    // The audio packets decoded in order; the end-of-stream packet or the end of the input ends
    // the stream. A damaged packet is cut where the damage starts.
    bool Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) override;
    // Always 0.
    double GetTime() override { return 0.0; }
    // Not supported: always false.
    bool Seek(double) override { return false; }

private:
    bool ReadHeader();
    void DecodePacket(const ogg_packet& packet);

    void* state_ = nullptr;  // the Speex decoder, with its bit reader
    SpeexBits bits_{};
    int frameSize_ = 0;  // samples per frame
    int framesPerPacket_ = 1;
    int extraHeaders_ = 0;
    bool ended_ = false;
    std::vector<std::uint8_t> pending_;  // decoded bytes not yet handed out
    std::size_t pendingRead_ = 0;
};

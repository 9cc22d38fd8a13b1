#pragma once
// The Ogg page reader under the decoders of Ogg streams other than Vorbis: it assembles pages from
// 4096-byte reads of the engine stream and hands out the packets of the first logical stream.

#include <ogg/ogg.h>

#include "media/DecoderBase.h"

class OggDecoder : public DecoderBase {
public:
    ~OggDecoder() override;

protected:
    // Starts reading pages from the stream's position.
    void BeginPages();
    // Drops the page reader's state.
    void EndPages();
    // The next packet, valid until the next call; false at the end of the input.
    bool ReadPacket(ogg_packet& packet);

private:
    bool ReadMore();

    ogg_sync_state sync_{};
    ogg_stream_state logical_{};
    bool reading_ = false;
    bool streamFound_ = false;
};

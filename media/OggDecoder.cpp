/*
 * Turns stream bytes into Ogg packets in stages: reads fill the sync state, pages come out of it,
 * and packets come out of the logical stream. ReadPacket asks the last stage first and goes back
 * for a page, then for more bytes, only when it runs dry. BeginPages has to come before the first
 * packet; EndPages can be repeated, because two flags record which states need clearing.
 */
#include "media/OggDecoder.h"

namespace {

constexpr long kReadSize = 4096;

}  // namespace

OggDecoder::~OggDecoder() {
    EndPages();
}

void OggDecoder::BeginPages() {
    EndPages();
    ogg_sync_init(&sync_);
    reading_ = true;
}

void OggDecoder::EndPages() {
    if (streamFound_) {
        ogg_stream_clear(&logical_);
        streamFound_ = false;
    }
    if (reading_) {
        ogg_sync_clear(&sync_);
        reading_ = false;
    }
}

bool OggDecoder::ReadMore() {
    char* buffer = ogg_sync_buffer(&sync_, kReadSize);
    if (!buffer) {
        return false;
    }
    const std::uint32_t read = ReadStream(buffer, kReadSize);
    ogg_sync_wrote(&sync_, static_cast<long>(read));
    return read > 0;
}

bool OggDecoder::ReadPacket(ogg_packet& packet) {
    if (!reading_) {
        return false;
    }
    for (;;) {
        if (streamFound_) {
            const int result = ogg_stream_packetout(&logical_, &packet);
            if (result == 1) {
                return true;
            }
            if (result < 0) {
                continue;  // a gap in the data: go on with the next packet
            }
        }
        ogg_page page;
        const int paged = ogg_sync_pageout(&sync_, &page);
        if (paged == 0) {
            if (!ReadMore()) {
                return false;
            }
            continue;
        }
        if (paged < 0) {
            continue;  // bytes skipped up to the next page
        }
        if (!streamFound_) {
            // The first page's serial number picks the stream; libogg then refuses pages that
            // carry another one.
            ogg_stream_init(&logical_, ogg_page_serialno(&page));
            streamFound_ = true;
        }
        ogg_stream_pagein(&logical_, &page);
    }
}

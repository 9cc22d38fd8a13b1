/*
 * Serves the data chunk of a WAVE file straight from the stream. Open checks the header and leaves
 * the stream at byte 44; the stream's own position is then the only record of progress, which
 * Decode advances and Seek puts back.
 */
#include "media/WaveDecoder.h"

#include <algorithm>

bool WaveDecoder::Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) {
    if (open_ || !stream) {
        return false;
    }
    stream_ = std::move(stream);
    std::uint8_t bytes[kWaveHeaderSize];
    const bool whole = ReadStream(bytes, sizeof bytes) == sizeof bytes;
    const std::optional<WaveHeader> header = whole ? ParseWaveHeader(bytes, sizeof bytes) : std::nullopt;
    // The subtraction cannot wrap, because a header exists only after all 44 bytes were read.
    if (!header || header->format.formatTag != kWaveFormatPcm ||
        header->dataSize > stream_->GetSize() - kWaveHeaderSize) {
        return false;
    }
    format_ = header->format;
    dataSize_ = header->dataSize;
    open_ = true;
    return true;
}

void WaveDecoder::Close() {
    open_ = false;
}

bool WaveDecoder::Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) {
    written = 0;
    std::uint32_t position = 0;
    if (!open_ || !stream_->Tell(position)) {
        return false;
    }
    const std::uint32_t end = static_cast<std::uint32_t>(kWaveHeaderSize) + dataSize_;
    // A position at or past the end of the data gives 0 rather than a wrapped difference, so
    // chunks after the data are not played.
    std::uint32_t count = std::min(capacity, end > position ? end - position : 0);
    if (format_.blockAlign > 1) {
        // With frames of 4 bytes, 1023 becomes 1020. The test above also keeps a header's block
        // size of 0 out of the division.
        count -= count % format_.blockAlign;
    }
    written = ReadStream(buffer, count);
    return true;
}

bool WaveDecoder::Seek(double seconds) {
    return open_ && seconds == 0.0 && stream_->Seek(static_cast<std::uint32_t>(kWaveHeaderSize));
}

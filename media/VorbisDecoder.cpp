/*
 * Lets vorbisfile pull compressed bytes out of an engine stream through callbacks and hands the
 * sound on as 16-bit PCM. Open takes the stream, sets the format and reads the loop times; until
 * it succeeds, Decode and Seek give false. Decode remembers the end of the stream, and a
 * successful Seek clears it. Close clears vorbisfile's state but keeps the stream object, to which
 * vorbisfile only has a raw pointer.
 */
#include "media/VorbisDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>

namespace {

using Talos::IO::ITalosStreamReader;

constexpr std::uint32_t kReadSize = 4096;
constexpr int kMaxCommentLength = 256;

// vorbisfile's reading callbacks over an engine stream. Reads take whole items only.
std::size_t ReadItems(void* buffer, std::size_t size, std::size_t count, void* source) {
    auto* stream = static_cast<ITalosStreamReader*>(source);
    std::uint32_t position = 0;
    if (size == 0 || !stream->Tell(position) || position >= stream->GetSize()) {
        return 0;
    }
    // Rounds down to the whole items left: with 10 bytes left, items of 4 bytes and a count of 8,
    // it reads 2 items, so 8 bytes.
    const std::size_t items = std::min<std::size_t>(count, (stream->GetSize() - position) / size);
    const auto bytes = static_cast<std::uint32_t>(items * size);
    std::uint32_t read = 0;
    if (bytes == 0 || !stream->ReadEx(buffer, bytes, read) || read != bytes) {
        return 0;
    }
    return items;
}

int SeekStream(void* source, ogg_int64_t offset, int origin) {
    constexpr ogg_int64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    auto* stream = static_cast<ITalosStreamReader*>(source);
    std::uint32_t position = 0;
    // Bounding the offset first keeps the 64-bit sums below from overflowing, whatever vorbisfile
    // passes.
    if (offset < -kLargest || offset > kLargest) {
        return -1;
    }
    ogg_int64_t target = offset;
    if (origin == SEEK_CUR) {
        if (!stream->Tell(position)) {
            return -1;
        }
        target += position;
    } else if (origin == SEEK_END) {
        target += stream->GetSize();
    } else if (origin != SEEK_SET) {
        return -1;
    }
    // The stream seeks by an unsigned 32-bit position: in a stream of 1000 bytes, -100 from the
    // end becomes 900, while -1 from the start is refused.
    if (target < 0 || target > kLargest) {
        return -1;
    }
    return stream->Seek(static_cast<std::uint32_t>(target)) ? 0 : -1;
}

long TellStream(void* source) {
    std::uint32_t position = 0;
    return static_cast<ITalosStreamReader*>(source)->Tell(position) ? static_cast<long>(position) : -1;
}

// The decoder deletes its stream itself.
int CloseNothing(void*) {
    return 0;
}

// A comment "KEY=value": the value read as a number when the key is the one given.
void ReadLoopValue(std::string_view comment, std::string_view key, double& value) {
    const std::size_t equals = comment.find('=');
    if (equals == std::string_view::npos || comment.substr(0, equals) != key) {
        return;
    }
    // strtod needs a terminated string, which a view into the comment does not promise, so the
    // value is copied.
    const std::string text(comment.substr(equals + 1));
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // Text without a leading number leaves the value as it was: "LOOP_START=12.5" gives 12.5,
    // "LOOP_START=abc" keeps the -1 set before the scan.
    if (end != text.c_str()) {
        value = number;
    }
}

}  // namespace

VorbisDecoder::~VorbisDecoder() {
    Close();
}

bool VorbisDecoder::Open(std::unique_ptr<Talos::IO::ITalosStreamReader> stream) {
    if (open_ || !stream) {
        return false;
    }
    stream_ = std::move(stream);
    const ov_callbacks callbacks{ReadItems, SeekStream, CloseNothing, TellStream};
    // A failed open leaves the file cleared.
    if (ov_open_callbacks(stream_.get(), &file_, nullptr, 0, callbacks) != 0) {
        return false;
    }
    open_ = true;
    const vorbis_info* info = ov_info(&file_, -1);
    // The bounds keep both casts below exact, so a format is never built from a cut-off channel
    // count or rate.
    if (!info || info->channels < 1 || info->channels > 255 || info->rate < 1 ||
        info->rate > std::numeric_limits<std::int32_t>::max()) {
        Close();
        return false;
    }
    format_ = Pcm16Format(static_cast<std::uint16_t>(info->channels), static_cast<std::uint32_t>(info->rate));
    ReadLoopPoints();
    ended_ = false;
    return true;
}

void VorbisDecoder::Close() {
    // The flag lets ov_clear run once per successful open, so the destructor may call Close again
    // after an explicit one.
    if (open_) {
        ov_clear(&file_);
        open_ = false;
    }
}

void VorbisDecoder::ReadLoopPoints() {
    loopStart_ = -1.0;
    loopEnd_ = -1.0;
    const vorbis_comment* comments = ov_comment(&file_, -1);
    for (int i = 0; comments && i < comments->comments; ++i) {
        const int length = comments->comment_lengths[i];
        if (length < 0 || length >= kMaxCommentLength) {
            continue;
        }
        const std::string_view comment(comments->user_comments[i], static_cast<std::size_t>(length));
        ReadLoopValue(comment, "LOOP_START", loopStart_);
        ReadLoopValue(comment, "LOOP_END", loopEnd_);
    }
}

bool VorbisDecoder::Decode(std::uint8_t* buffer, std::uint32_t capacity, std::uint32_t& written) {
    written = 0;
    if (!open_) {
        return false;
    }
    // ov_read may give less than it is asked for, so the loop goes on until less than a full read
    // fits. Up to 4095 bytes of the buffer can stay unused, and a capacity below 4096 gives 0
    // bytes without ending the stream.
    while (!ended_ && capacity - written >= kReadSize) {
        int section = 0;
        const long read =
            ov_read(&file_, reinterpret_cast<char*>(buffer + written), kReadSize, 0, 2, 1, &section);
        // Zero is the end of the stream and a negative value an error; both end it here, and
        // Decode still returns true with the bytes read so far.
        if (read < 1) {
            ended_ = true;
            break;
        }
        written += static_cast<std::uint32_t>(read);
    }
    return true;
}

double VorbisDecoder::GetTime() {
    return open_ ? ov_time_tell(&file_) : 0.0;
}

bool VorbisDecoder::Seek(double seconds) {
    if (!open_ || ov_time_seek(&file_, seconds) != 0) {
        return false;
    }
    ended_ = false;
    return true;
}

#include "media/DecoderBase.h"

#include <algorithm>

std::uint32_t DecoderBase::ReadStream(void* buffer, std::uint32_t size) {
    std::uint32_t position = 0;
    if (!stream_ || !stream_->Tell(position) || position >= stream_->GetSize()) {
        return 0;
    }
    // Memory streams read all or nothing, so a read never asks for more than is left.
    const std::uint32_t wanted = std::min(size, stream_->GetSize() - position);
    std::uint32_t read = 0;
    if (wanted == 0 || !stream_->ReadEx(buffer, wanted, read)) {
        return 0;
    }
    return read;
}

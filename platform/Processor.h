#pragma once
// What the processor tells about itself: its time-stamp counter and its name.

#include <cstdint>
#include <string>

namespace platform {

// True when the processor has a time-stamp counter.
bool HasTimeStampCounter();

// The processor's time-stamp counter (cycles since reset); meaningful only when
// HasTimeStampCounter is true.
std::uint64_t ReadTimeStampCounter();

// The processor's brand text with its leading blanks skipped; empty when the processor reports
// none.
std::string ProcessorName();

}  // namespace platform

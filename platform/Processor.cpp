/*
 * Asks the processor about itself through the CPUID and RDTSC instructions, checking that a leaf
 * exists before relying on its registers.
 */
#include "platform/Processor.h"

#include <cpuid.h>
#include <x86intrin.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace platform {
namespace {

constexpr unsigned kTimeStampCounterBit = 1U << 4;  // leaf 1, EDX
constexpr unsigned kFirstBrandLeaf = 0x80000002U;
constexpr unsigned kLastBrandLeaf = 0x80000004U;

}  // namespace

bool HasTimeStampCounter() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) != 0 && (edx & kTimeStampCounterBit) != 0;
}

std::uint64_t ReadTimeStampCounter() {
    return __rdtsc();
}

std::string ProcessorName() {
    // The highest extended leaf: unsigned in one compiler's header, int in another's.
    if (static_cast<unsigned>(__get_cpuid_max(0x80000000U, nullptr)) < kLastBrandLeaf) {
        return {};
    }
    // Three leaves of 16 bytes fill 48 characters; the 49th stays zero and ends the text even when
    // the name uses all 48.
    std::array<char, 49> text{};
    for (unsigned leaf = kFirstBrandLeaf; leaf <= kLastBrandLeaf; ++leaf) {
        std::array<unsigned, 4> registers{};
        __get_cpuid(leaf, &registers[0], &registers[1], &registers[2], &registers[3]);
        // Leaf 0x80000003, the second, lands at offset 16.
        std::memcpy(text.data() + (leaf - kFirstBrandLeaf) * 16, registers.data(), 16);
    }
    std::string name(text.data());
    // For an empty or all-blank name the search gives npos; the min turns that into the size, so
    // substr returns an empty text instead of throwing.
    return name.substr(std::min(name.find_first_not_of(' '), name.size()));
}

}  // namespace platform

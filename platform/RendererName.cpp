/*
 * Searches the name for known software rasterizers, case-sensitively and at any position, so
 * "llvmpipe (LLVM)" matches.
 */
#include "platform/RendererName.h"

namespace platform {

bool IsSoftwareRenderer(std::string_view name) {
    for (const std::string_view software : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"}) {
        if (name.find(software) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace platform

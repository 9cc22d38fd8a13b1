#pragma once
// Whether a pixel stage reads a texture stage only where the quad's texture coordinates fall: a
// quad that samples its texels at their centres then samples that stage's texels at their centres
// too, and the nearest texel draws the same picture as filtered texels.

#include <string_view>

namespace platform {

// True when every mention of the stage's sampler (s0, s1, ...) in the GLSL source, but its
// declaration `uniform sampler2D sN;`, is the read `texture(sN, v_texcoord)` of the interpolated
// coordinates themselves: no offset, scale, swizzle, other coordinates, other texture function or
// use of the sampler. Any source that defines macros
// or declares a name `v_texcoord` of its own is refused, whatever it reads.
bool ReadsOnlyAtTexCoord(std::string_view pixelStage, int stage);

}  // namespace platform

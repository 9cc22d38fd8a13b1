#pragma once
// What the name of an OpenGL renderer (GL_RENDERER) tells of how it draws.

#include <string_view>

namespace platform {

// Whether the renderer rasterizes on the processor (Mesa's llvmpipe and softpipe, also beneath
// another driver, and the other software rasterizers); false for a graphics card or an empty name.
bool IsSoftwareRenderer(std::string_view name);

}  // namespace platform

#pragma once
// What the parts of the OpenGL drawing device (GlDevice.cpp, GlDeviceState.cpp, GlDeviceDraw.cpp)
// share; no other file includes it.

#include <epoxy/gl.h>

namespace platform {

// The quads one indexed draw of a batch of quads covers: their vertex numbers fit 16 bits.
inline constexpr GLsizei kQuadsPerDraw = 16384;

}  // namespace platform

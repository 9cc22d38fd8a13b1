#pragma once
// White text with a dark edge, so that it reads on any colour, for the placeholder pictures.

#include <string>

#include "tools/datagen/Image.h"
#include "tools/fonts/FontFace.h"

namespace images {

inline constexpr datagen::Rgba kOutlineInk{20, 20, 28, 255};

// The UTF-8 text in one line, its top at `top` and centred on `centerX`.
void DrawOutlinedText(fontbuild::FontFace& face, datagen::RgbaImage& image, const std::string& text,
                      int centerX, int top);

}  // namespace images

/*
 * Draws the text four times in dark ink, one pixel to each side, and then once in white, which has
 * to come last so that the ink shows only around the letters.
 */
#include "tools/images/OutlinedText.h"

#include <utility>

namespace images {

void DrawOutlinedText(fontbuild::FontFace& face, datagen::RgbaImage& image, const std::string& text,
                      int centerX, int top) {
    for (const auto& [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        face.DrawCentred(image, text, centerX + dx, top + dy, kOutlineInk);
    }
    face.DrawCentred(image, text, centerX, top, {255, 255, 255, 255});
}

}  // namespace images

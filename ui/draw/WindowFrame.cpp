/*
 * Builds the window skin's two 3 x 3 source grids and stretches such a grid over a rectangle,
 * twice for a full window.
 */
#include "ui/draw/WindowFrame.h"

#include <algorithm>

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

constexpr float kCell = 24;

constexpr NineSliceSet GridAt(float left, float top) {
    NineSliceSet set{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const float x = left + kCell * column;
            const float y = top + kCell * row;
            // Cells are stored row by row, the order DrawNineSliceFrame reads them in: index 5 of
            // the inner set is row 1, column 2, at (304, 96).
            set[row * 3 + column] = TaRect{x, y, x + kCell, y + kCell};
        }
    }
    return set;
}

}  // namespace

const NineSliceSet kWindowFrameInner = GridAt(256, 72);
const NineSliceSet kWindowFrameOuter = GridAt(256, 0);

void DrawNineSliceFrame(const NineSliceSet& set, ISpriteSink& sink, const IDeviceTexture& texture, float x,
                        float y, float w, float h) {
    // A 184 x 44 frame at y 30 has corners 24 wide but only 22 high, so its rows fall at 30, 52,
    // 52 and 74 and the middle row has no height.
    const float cornerWidth = std::min(set[0].right - set[0].left, w / 2);
    const float cornerHeight = std::min(set[0].bottom - set[0].top, h / 2);
    const float columns[4] = {x, x + cornerWidth, x + w - cornerWidth, x + w};
    const float rows[4] = {y, y + cornerHeight, y + h - cornerHeight, y + h};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            sink.DrawTexture(texture, {columns[column], rows[row], columns[column + 1], rows[row + 1]},
                             set[row * 3 + column]);
        }
    }
}

void DrawWindowFrame(ISpriteSink& sink, const IDeviceTexture& texture, float x, float y, float w, float h) {
    // The inner set goes first because the outer one is drawn on top of it.
    DrawNineSliceFrame(kWindowFrameInner, sink, texture, x, y, w, h);
    DrawNineSliceFrame(kWindowFrameOuter, sink, texture, x, y, w, h);
}

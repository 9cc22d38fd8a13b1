#pragma once
// Where the minimap and the sight overlay draw: screen pixels of the 1280 x 720 canvas, filled
// rectangles and pieces of the one texture the canvas was given, drawn in call order.

#include "map/GameObj.h"

struct CanvasColor {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;
};

class IScreenCanvas {
public:
    virtual ~IScreenCanvas() = default;
    virtual void Fill(const CanvasColor& color, const ObjRect& rect) = 0;
    // A piece of the canvas's texture (source in texels) into the destination, in white; nothing
    // while the texture cannot be had.
    virtual void DrawPiece(const ObjRect& destination, const ObjRect& source) = 0;
};

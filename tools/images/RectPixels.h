#pragma once
// A source rectangle's left, top, width and height in whole pixels, for the generators that paint
// the pictures the readers cut.

#include "talos/Graphics/GraphicsTypes.h"

namespace images {

inline int L(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.left);
}
inline int T(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.top);
}
inline int W(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.right - r.left);
}
inline int H(const Talos::Graphics::TaRect& r) {
    return static_cast<int>(r.bottom - r.top);
}

}  // namespace images

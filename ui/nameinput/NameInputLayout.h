#pragma once
// Where the name input cuts its pictures from the window skin: a 42 x 42 character cell and the
// 44 x 44 highlight drawn one pixel around the chosen cell. The data tools draw them there.

#include "talos/Graphics/GraphicsTypes.h"

namespace name_input_layout {

inline constexpr Talos::Graphics::TaRect kCell{528, 936, 570, 978};
inline constexpr Talos::Graphics::TaRect kHighlight{614, 936, 658, 980};

}  // namespace name_input_layout

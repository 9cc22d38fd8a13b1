#pragma once
// The loading screen shown while a floor is being set up, cut from its picture (the loading-screen
// image slot): the background stretched over the screen, the emblem turning once a second and the
// caption strip between two small marks turning once in four seconds.

#include "talos/Graphics/SpriteSink.h"

// Where each piece lies in the picture and on the 1280 x 720 screen.
struct LoadingScreenLayout {
    static constexpr Talos::Graphics::TaRect kBackground{1, 166, 160, 255};
    static constexpr Talos::Graphics::TaRect kEmblem{0, 1, 128, 127};
    static constexpr Talos::Graphics::TaRect kEmblemOnScreen{1068, 582, 1196, 709};
    static constexpr Talos::Graphics::TaRect kCaption{0, 128, 256, 164};
    static constexpr Talos::Graphics::TaRect kCaptionOnScreen{1004, 628, 1260, 664};
    static constexpr Talos::Graphics::TaRect kMark{174, 172, 194, 192};
    static constexpr Talos::Graphics::TaRect kMarksOnScreen[2] = {{1004, 636, 1024, 656},
                                                                  {1240, 636, 1260, 656}};
};

// Draws the screen; `turn` and `slowTurn` are the loading timers in seconds (one and four a turn).
void DrawLoadingScreen(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::IDeviceTexture& picture,
                       float turn, float slowTurn);

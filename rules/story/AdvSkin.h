#pragma once
// The pieces of the window skin that the story scene's text views cut, and the help row of key
// icons with their captions that three of them slide in along the bottom of the screen.

#include <span>

#include "talos/FontLib/BmpFont.h"
#include "talos/Graphics/SpriteSink.h"

namespace AdvSkin {

// Window pieces.
inline constexpr Talos::Graphics::TaRect kBand{280, 96, 304, 120};  // the inner frame's centre
inline constexpr Talos::Graphics::TaRect kPlateCap{148, 0, 196, 95};
inline constexpr Talos::Graphics::TaRect kPlateMiddle{196, 0, 236, 95};
inline constexpr Talos::Graphics::TaRect kHelpCap{148, 0, 196, 95};
inline constexpr Talos::Graphics::TaRect kHelpBar{196, 0, 236, 95};
inline constexpr Talos::Graphics::TaRect kPip{512, 0, 544, 32};
inline constexpr Talos::Graphics::TaRect kCursor{544, 0, 576, 32};
inline constexpr Talos::Graphics::TaRect kArrow{160, 202, 192, 234};  // pointing up
inline constexpr Talos::Graphics::TaRect kThumb{462, 182, 486, 230};

// The game font of the help rows' captions (the small one).
inline constexpr int kHelpFont = 2;

// The key icons of the help rows.
enum class Key { kCancel, kBacklog, kSkip, kLeftRight, kSettings, kAuto, kEnd, kDecide, kDirections };

struct HelpItem {
    Key key;
    float iconX;
    const char* caption;
    float captionX;
};

struct HelpRow {
    float capLeft;  // the rounded piece from capLeft to barLeft, the bar from there to the right edge
    float barLeft;
    float iconY;
    float captionY;
    std::span<const HelpItem> items;
};

// The key's icon (32 or 60 pixels wide, 32 high) with its top left at (x, y).
void DrawKey(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin, Key key,
             float x, float y, float alpha);
// The row's pieces, icons and captions, all moved right by `offset`; the pieces stand from y
// top to top + 40.
void DrawHelpRow(Talos::Graphics::ISpriteSink& sink, const Talos::Graphics::IDeviceTexture& skin,
                 const Talos::FontLib::CBmpFont& font, const HelpRow& row, float top, float offset,
                 float alpha);

}  // namespace AdvSkin

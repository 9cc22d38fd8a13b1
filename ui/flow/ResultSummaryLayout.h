#pragma once
// Where the result screen's pieces are cut and placed: the four title parts and the title's plate
// in the title's own plane, the panels' plates, the guide's strip and keys, and the places of the
// worn pieces' icons. The cuts are of the result sheet (image slot 4) but for the player's picture
// (row 7, a fixed cut of the window skin) and the keys (rows 15 to 17, the window skin's).

#include <array>

#include "talos/Graphics/GraphicsTypes.h"

namespace result_layout {

using Talos::Graphics::TaRect;

inline constexpr int kSheetSlot = 4;

struct Piece {
    TaRect source;
    float x = 0;
    float y = 0;
    int flags = 0;  // 1: cut from another image than the sheet

    constexpr float Right() const { return x + (source.right - source.left); }
    constexpr float Bottom() const { return y + (source.bottom - source.top); }
};

enum Row {
    kTitleParts = 0,  // rows 0 .. 3
    kTitleLeftPlate = 4,
    kTitleRightPlate = 5,
    kPlayerPlate = 6,
    kPlayerPicture = 7,
    kTotalsPlate = 8,
    kWornPlates = 9,  // rows 9 .. 11
    kPartnerPlate = 12,
    kGuideStrip = 13,
    kRunCounterPlate = 14,
    kEndKey = 15,
    kRetryKey = 16,
    kDetailKey = 17,
    kWornIcons = 18,  // rows 18 .. 20
};

inline constexpr std::array<Piece, 21> kPieces = {{
    {{53, 0, 174, 154}, 127, 40, 0},
    {{175, 0, 304, 154}, 235, 40, 0},
    {{305, 0, 428, 154}, 339, 40, 0},
    {{429, 0, 549, 154}, 441, 40, 0},
    {{0, 0, 48, 70}, 82, 41, 0},
    {{550, 83, 598, 154}, 557, 125, 0},
    {{0, 155, 431, 286}, 24, 156, 0},
    {{512, 140, 632, 260}, 35, 161, 1},
    {{0, 286, 777, 463}, 472, 156, 0},
    {{605, 1, 1021, 147}, 6, 346, 0},
    {{605, 1, 1021, 147}, 432, 346, 0},
    {{605, 1, 1021, 147}, 857, 346, 0},
    {{444, 155, 702, 224}, 78, 498, 0},
    {{0, 466, 642, 502}, 528, 516, 0},
    {{463, 234, 704, 277}, 215, 293, 0},
    {{32, 128, 64, 160}, 0, 0, 1},
    {{64, 128, 96, 160}, 0, 0, 1},
    {{96, 128, 128, 160}, 1008, 514, 1},
    {{}, 34, 350, 1},
    {{}, 462, 350, 1},
    {{}, 876, 350, 1},
}};

// The player's 120 x 120 picture on the player panel (row 7's place): where the playable characters'
// pictures lie, on the status images (slot 3) or the window skin (slot 2).
struct PlayerPicture {
    int type;
    int slot;
    float left;
    float top;
};
inline constexpr float kPlayerPictureSide = 120;
inline constexpr PlayerPicture kPlayerPictures[] = {
    {18, 3, 4, 0}, {30, 3, 388, 0}, {40, 3, 260, 0}, {58, 3, 132, 0}, {51, 2, 512, 140}, {60, 2, 632, 140},
};

// The title's plane on the screen: scaled by 0.9 from this origin.
inline constexpr float kTitleScale = 0.9f;
inline constexpr float kTitleOriginX = 330;
inline constexpr float kTitleOriginY = -30;

}  // namespace result_layout

#pragma once
// Where the status panel's pieces lie: source rectangles in the status images (image slot 3,
// 1024 x 512) and the window skin (slot 2), and where they go on the 1280 x 720 screen. The
// generated status images are drawn from the same numbers.

#include "talos/Graphics/GraphicsTypes.h"

namespace hud {

using Talos::Graphics::TaRect;

inline constexpr int kStatusWidth = 1024;
inline constexpr int kStatusHeight = 512;

// The player block's plate (cut clear of the result screen's player pictures at the sheet's top
// left, ui/flow/ResultSummaryLayout.h), drawn at the screen's top left, and, for the six playable
// characters, an ornament in its corner.
inline constexpr TaRect kPlate{600, 140, 960, 300};
inline constexpr TaRect kPlateAt{0, 0, 360, 160};
inline constexpr int kPlayableTypes[] = {18, 30, 40, 51, 58, 60};
inline constexpr TaRect OrnamentSource(int index) {
    return {40.0f * index, 124, 40.0f * index + 40, 164};
}
inline constexpr TaRect kOrnamentAt{8, 6, 48, 46};

// Gauges: white bars tinted when drawn, cut on the right to their fraction.
inline constexpr TaRect kExperienceGauge{0, 168, 210, 174};
inline constexpr TaRect kExperienceGaugeAt{120, 48, 330, 54};
inline constexpr TaRect kHitPointGauge{0, 176, 210, 188};
inline constexpr TaRect kHitPointGaugeAt{120, 84, 330, 96};
inline constexpr TaRect kFullnessGauge{0, 192, 210, 200};
inline constexpr TaRect kFullnessGaugeAt{120, 120, 330, 128};

// One pip per point of power, under the plate.
inline constexpr TaRect kPowerPip{220, 168, 232, 180};
inline constexpr float kPowerPipLeft = 10;
// The pips sit on the plate's lower edge, under its power row and above the message log's rows.
inline constexpr float kPowerPipTop = 154;
inline constexpr int kMaxPowerPips = 15;

// The plate behind the shown condition's name.
inline constexpr TaRect kConditionPlate{240, 168, 400, 192};
inline constexpr TaRect kConditionPlateAt{138, 0, 298, 24};

// Digit rows of the status images: hit points (16 x 22), fullness, power and level (12 x 16).
inline constexpr TaRect HitPointDigit(int d) {
    return {16.0f * d, 208, 16.0f * d + 16, 230};
}
inline constexpr TaRect StatusDigit(int d) {
    return {12.0f * d, 232, 12.0f * d + 12, 248};
}
inline constexpr TaRect kSeparator{160, 208, 176, 230};
inline constexpr TaRect kSeparatorAt{250, 62, 266, 84};
// The same separator, smaller, between fullness or power and its maximum.
inline constexpr TaRect kFullnessSeparatorAt{255, 103, 266, 119};
inline constexpr TaRect kPowerSeparatorAt{103, 137, 113, 153};

// The level's label, printed on the plate in the top row, clear of the hit points' label below it.
inline constexpr TaRect kLevelLabelAt{58, 30, 92, 46};

// The boxes right of the shot panel, each holding its own label and value: money and floor in the
// right column, the party's count and its tactics left of them.
inline constexpr TaRect kMoneyBox{1060, 30, 1244, 74};
inline constexpr TaRect kFloorBox{1060, 82, 1244, 126};
inline constexpr TaRect kPartyBox{868, 30, 1052, 74};
inline constexpr TaRect kTacticsBox{868, 82, 1052, 126};

// The shot panel: its plate, each type's icon (of four playable characters from the status images,
// of the others from the window skin), the selected type's highlight frame and the charge pips.
inline constexpr TaRect kShotPanel{0, 256, 480, 384};
inline constexpr TaRect kShotPanelAt{362, 24, 842, 152};
inline constexpr int kShotIconTypes[] = {18, 30, 40, 58};
inline constexpr TaRect ShotIcon(int character, int shot) {
    return {512.0f + 32 * shot, 384.0f + 32 * character, 544.0f + 32 * shot, 416.0f + 32 * character};
}
inline constexpr TaRect SkinShotIcon(int shot) {
    return {512.0f + 32 * shot, 0, 544.0f + 32 * shot, 32};
}
inline constexpr TaRect kShotHighlight{640, 384, 872, 442};
inline constexpr TaRect kChargePip{880, 384, 892, 396};

}  // namespace hud

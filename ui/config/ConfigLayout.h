#pragma once
// Where the configuration menu's pictures lie: the configuration sheet (image slot 7: the four tab
// icons, their captions, the controller picture and the library's badges) and the window skin's key icons.

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteSink.h"

namespace config_layout {

using Talos::Graphics::TaRect;

inline constexpr int kSheetSlot = 7;

// Backlog, settings, keys (80 wide), library.
inline constexpr TaRect kTabIcons[4] = {
    {0, 0, 54, 54}, {54, 0, 108, 54}, {108, 0, 188, 54}, {188, 0, 242, 54}};
inline constexpr TaRect kTabCaptions[4] = {
    {0, 64, 85, 82}, {85, 64, 170, 82}, {170, 64, 255, 82}, {255, 64, 340, 82}};
inline constexpr TaRect kControllerPicture{0, 128, 752, 500};
// The character library's completion badges: every character registered, and every one with
// three stars too.
inline constexpr TaRect kCompletionBadges[2] = {{760, 128, 880, 172}, {760, 184, 880, 228}};

// On the window skin: the icons of buttons 8 and 10.
inline constexpr TaRect kPreviousTabKey{128, 128, 188, 160};
inline constexpr TaRect kNextTabKey{188, 128, 248, 160};
// The guide icons of the library's pages: the record step (left and right) and the scale step.
inline constexpr TaRect kStepRecordKey{128, 202, 160, 234};
inline constexpr TaRect kStepScaleKey{160, 202, 192, 234};
// The keys of the character library's guides: cancel, button 7, button 4 and decide.
inline constexpr TaRect kCancelKey{0, 128, 32, 160};
inline constexpr TaRect kButton7Key{32, 128, 64, 160};
inline constexpr TaRect kButton4Key{64, 128, 96, 160};
inline constexpr TaRect kDecideKey{96, 128, 128, 160};

// The face sheet (image slot 8), where the library grid's cursor is cut.
inline constexpr int kFaceSheetSlot = 8;

// The tint of a selected row or value box.
inline constexpr Talos::Graphics::DrawColor kSelectionTint{0.945f, 0.996f, 0.306f, 1.0f};

}  // namespace config_layout

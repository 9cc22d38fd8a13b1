/*
 * Draws the loading screen back to front from one picture, so the turning emblem and marks land
 * over the background and the caption.
 */
#include "dungeon/run/LoadingScreen.h"

#include <numbers>

void DrawLoadingScreen(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::IDeviceTexture& picture,
                       float turn, float slowTurn) {
    using Layout = LoadingScreenLayout;
    constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
    sprites.ResetStates();
    sprites.DrawTexture(picture, {0, 0, 1280, 720}, Layout::kBackground);
    sprites.DrawTextureRotated(picture, Layout::kEmblemOnScreen, Layout::kEmblem, turn * kFullTurn);
    sprites.DrawTexture(picture, Layout::kCaptionOnScreen, Layout::kCaption);
    for (const Talos::Graphics::TaRect& mark : Layout::kMarksOnScreen) {
        // At slowTurn 2 the angle is 2 * 0.25 = half a turn.
        sprites.DrawTextureRotated(picture, mark, Layout::kMark, slowTurn * 0.25f * kFullTurn);
    }
}

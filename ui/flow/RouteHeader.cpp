/*
 * Draws the head shared by the route screens and turns a partner rule into its text.
 * DrawRouteHeader lays out the window and four frames, then fills them through the smaller
 * helpers, which a screen can also call on their own. The text helpers fetch their own font and
 * draw nothing without it.
 */
#include "ui/flow/RouteHeader.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "ui/draw/WindowFrame.h"
#include "ui/flow/RouteSprites.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

// The greatest number of partners a rule can ask for; a minimum with it reads as a minimum alone.
constexpr int kMaximumPartyLimit = 30;
constexpr int kStarCount = 5;
constexpr float kStarStep = 44;
constexpr DrawColor kLabelColour{242.0f / 255, 221.0f / 255, 240.0f / 255, 1};
constexpr float kFrameHeight = 46;

std::string WithCount(const char* format, int count) {
    char text[32];
    std::snprintf(text, sizeof text, format, count);
    return text;
}

// Draws a skin region at its own size, so nothing is stretched.
void DrawPiece(ISpriteSink& sprites, const IDeviceTexture& skin, const TaRect& source, float x, float y) {
    sprites.DrawTexture(skin, {x, y, x + (source.right - source.left), y + (source.bottom - source.top)},
                        source);
}

void DrawFrame(ISpriteSink& sprites, const IDeviceTexture& skin, float x, float y, float width) {
    DrawNineSliceFrame(kWindowFrameOuter, sprites, skin, x, y, width, kFrameHeight);
}

}  // namespace

std::string FormatPartyLimit(int maximum, int mode, int minimum) {
    if (mode == PartnerMode::kNone) {
        return "不可";
    }
    // Mode 2 or 3 ends here whatever its bounds, so the tests below see counted partners alone.
    if (mode != PartnerMode::kCounted) {
        return "特殊";
    }
    if (minimum == 0) {
        return maximum != 0 ? WithCount("%d人以下", maximum) : "制限なし";
    }
    // Minimum 2 with maximum 0 or 30 gives "2人以上", while minimum 2 with maximum 4 falls through to
    // "特殊".
    if (maximum == 0 || maximum == kMaximumPartyLimit) {
        return WithCount("%d人以上", minimum);
    }
    return "特殊";
}

// Rounds down, so 0.5 becomes 127/255 and a ratio under 1/255 becomes 0, which a caller can take
// as nothing to draw.
float QuantisedAlpha(float openRatio) {
    return std::floor(openRatio * 255.0f) / 255.0f;
}

void DrawRouteLabel(IMenuScreen& screen, std::string_view text, float x, float y, float alpha) {
    if (const auto* font = screen.GetFont(2)) {
        font->DrawText(text, x, y, {kLabelColour.r, kLabelColour.g, kLabelColour.b, alpha}, UINT32_MAX, 2, 0);
    }
}

void DrawCentredText(IMenuScreen& screen, std::string_view text, float left, float right, float y,
                     float alpha) {
    if (const auto* font = screen.GetFont(0)) {
        const float width = static_cast<float>(font->GetTextWidth(text, 0));
        // Rounding down puts the text on a whole pixel: a width of 25 between 947 and 1067 starts
        // at 994, not 994.5.
        font->DrawText(text, std::floor((left + right - width) / 2), y, {1, 1, 1, alpha}, UINT32_MAX, 0, 0);
    }
}

void DrawFloorCount(IMenuScreen& screen, int floorCount, bool secret, float left, float right, float y,
                    float alpha) {
    DrawCentredText(screen, secret ? std::string("？？？") : WithCount("%d", floorCount), left, right, y,
                    alpha);
}

void DrawDifficultyStars(ISpriteSink& sprites, const IDeviceTexture& skin, float x, float y, int difficulty,
                         float alpha) {
    sprites.SetColor({1, 1, 1, alpha});
    for (int star = 0; star < kStarCount; ++star) {
        DrawPiece(sprites, skin, route_sprites::kEmptyStar, x + kStarStep * star, y);
    }
    // The full stars cover the empty ones from the left. The second test holds a difficulty above
    // 5 to five stars, and 0 or less draws none.
    for (int star = 0; star < difficulty && star < kStarCount; ++star) {
        DrawPiece(sprites, skin, route_sprites::kFullStar, x + kStarStep * star, y);
    }
}

void DrawRouteHeaderLabels(IMenuScreen& screen, float alpha) {
    DrawRouteLabel(screen, "難易度", 802, 52, alpha);
    DrawRouteLabel(screen, "フロア数", 970, 52, alpha);
    DrawRouteLabel(screen, "パートナー数", 1090, 52, alpha);
}

void DrawRouteHeader(IMenuScreen& screen, const RouteHeader& route, float alpha) {
    const Talos::Graphics::TextureRef skin = screen.TryGetWindowSkin();
    const auto* nameFont = screen.GetFont(0);
    if (skin == nullptr || nameFont == nullptr) {
        return;
    }
    ISpriteSink& sprites = screen.GetSprites();
    sprites.SetColor({1, 1, 1, alpha});
    DrawWindowFrame(sprites, *skin, 27, 23, 1226, 671);
    // The frames share their edges: 57 + 660 = 717, 717 + 230 = 947, 947 + 120 = 1067. The floor
    // count and the rule are centred between these same edges, so a frame and its text must move
    // together.
    DrawFrame(sprites, *skin, 57, 85, 660);
    DrawFrame(sprites, *skin, 717, 85, 230);
    DrawFrame(sprites, *skin, 947, 85, 120);
    DrawFrame(sprites, *skin, 1067, 85, 147);
    if (route.cleared) {
        DrawPiece(sprites, *skin, route_sprites::kClearedStamp, 64, 88);
    }
    nameFont->DrawText(route.name, 113, 86, {1, 1, 1, alpha}, UINT32_MAX, 1, 0);
    DrawDifficultyStars(sprites, *skin, 717, 88, route.difficulty, alpha);
    DrawFloorCount(screen, route.floorCount, route.floorCountSecret, 947, 1067, 94, alpha);
    const std::string rule =
        FormatPartyLimit(route.maximumPartners, route.partnerMode, route.minimumPartners);
    DrawCentredText(screen, rule, 1067, 1214, 94, alpha);
    // The sprite colour outlasts a draw, so it goes back to opaque white for whatever comes next.
    sprites.SetColor({1, 1, 1, 1});
}

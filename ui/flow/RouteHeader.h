#pragma once
// The head of a route's screens (the challenge screen and the ranking): the route's name with its
// cleared stamp, its difficulty stars, its floor count and its partner rule in their frames, and
// the texts of the partner rules.

#include <string>
#include <string_view>

#include "talos/Graphics/GraphicsTypes.h"
#include "talos/Graphics/SpriteSink.h"
#include "ui/menu/MenuScreen.h"

// A route's partner modes: the partners counted, none allowed; the pair bit adds the rule on the
// two paired characters.
namespace PartnerMode {
inline constexpr int kCounted = 0;
inline constexpr int kNone = 1;
inline constexpr int kPairRule = 0x02;
}  // namespace PartnerMode

// The text of a partner rule: "不可" in mode 1; in mode 0 "N人以下" for a maximum alone, "制限なし"
// with no bound, "N人以上" for a minimum with no maximum (or the greatest, 30); "特殊" otherwise.
std::string FormatPartyLimit(int maximum, int mode, int minimum);

// What the head shows of a route, the rule of the run kind (first run or after clearing) chosen by
// the caller.
struct RouteHeader {
    std::string_view name;
    int difficulty = 0;  // 0 .. 5 stars
    int floorCount = 0;
    bool floorCountSecret = false;  // shown as "？？？"
    bool cleared = false;
    int partnerMode = PartnerMode::kCounted;
    int minimumPartners = 0;
    int maximumPartners = 0;
};

// The open ratio as the alpha of a screen's colours, in steps of 1/255.
float QuantisedAlpha(float openRatio);

// The screen's window over (27, 23), 1226 x 671, and the head in it: the name frame with the name
// and the cleared stamp, the stars, the floor count and the partner rule. Nothing while the window
// skin or the fonts cannot be had at once.
void DrawRouteHeader(IMenuScreen& screen, const RouteHeader& route, float alpha);
// The column labels over the head: "難易度", "フロア数", "パートナー数".
void DrawRouteHeaderLabels(IMenuScreen& screen, float alpha);
// A label of the route screens: the third font in their label colour, letter spacing 2.
void DrawRouteLabel(IMenuScreen& screen, std::string_view text, float x, float y, float alpha);
// `difficulty` full stars over five empty ones, 44 pixels apart from x.
void DrawDifficultyStars(Talos::Graphics::ISpriteSink& sprites, const Talos::Graphics::IDeviceTexture& skin,
                         float x, float y, int difficulty, float alpha);
// The floor count ("？？？" when secret) centred between left and right.
void DrawFloorCount(IMenuScreen& screen, int floorCount, bool secret, float left, float right, float y,
                    float alpha);
// The text centred between left and right in the first font, white.
void DrawCentredText(IMenuScreen& screen, std::string_view text, float left, float right, float y,
                     float alpha);

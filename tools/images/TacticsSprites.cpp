/*
 * Adds the tactics display's sprites to a skin image that the caller owns: a round icon, a panel
 * quarter, the direction marks and a plain white bar. Places come from the shared sprite
 * rectangles, and Label writes the text for both the icon and the marks.
 */
#include "tools/images/TacticsSprites.h"

#include <string_view>

#include "ui/party/TacticsSprites.h"

namespace images {
namespace {

using Talos::Graphics::TaRect;

constexpr datagen::Rgba kPanel{24, 32, 64, 216};
constexpr datagen::Rgba kEdge{200, 210, 240, 255};
constexpr datagen::Rgba kMark{70, 90, 150, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};

int L(const TaRect& r) {
    return static_cast<int>(r.left);
}
int T(const TaRect& r) {
    return static_cast<int>(r.top);
}
// Subtracts before dropping the fraction, so edges at 1.5 and 4.5 give a width of 3.
int W(const TaRect& r) {
    return static_cast<int>(r.right - r.left);
}
int H(const TaRect& r) {
    return static_cast<int>(r.bottom - r.top);
}

void Label(fontbuild::FontFace& face, datagen::RgbaImage& skin, const TaRect& r, std::u8string_view text,
           int pixels) {
    face.SetPixelSize(pixels);
    const std::string_view utf8(reinterpret_cast<const char*>(text.data()), text.size());
    // Half of the spare height goes above the line: 40 high with a line of 16 starts 12 down.
    face.DrawCentred(skin, utf8, L(r) + W(r) / 2, T(r) + (H(r) - face.LineHeight()) / 2, kWhite);
}

// The top left quarter of the panel: filled, with the light edge along its top and left sides so
// that the mirrored four make one framed panel.
void PanelQuarter(datagen::RgbaImage& skin) {
    const TaRect& r = tactics_sprites::kPanelQuarter;
    skin.Fill(L(r), T(r), W(r), H(r), kPanel);
    // The right and bottom sides get no edge, because the mirrored quarters meet there and a line
    // would cross the finished panel.
    skin.Fill(L(r), T(r), W(r), 2, kEdge);
    skin.Fill(L(r), T(r), 2, H(r), kEdge);
}

}  // namespace

void DrawTacticsSprites(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    const TaRect& icon = tactics_sprites::kIcon;
    // Radii 1 and 3 short of half the width leave a ring 2 pixels wide. Dividing by 2.0f keeps the
    // half pixel of an odd size, which an integer division would lose.
    skin.Disc(L(icon) + W(icon) / 2.0f, T(icon) + H(icon) / 2.0f, W(icon) / 2.0f - 1, kEdge);
    skin.Disc(L(icon) + W(icon) / 2.0f, T(icon) + H(icon) / 2.0f, W(icon) / 2.0f - 3, kMark);
    Label(face, skin, icon, u8"作", 22);
    PanelQuarter(skin);
    constexpr std::u8string_view kMarks[] = {u8"▲同行", u8"◀応戦", u8"▼待機", u8"▶探索"};
    // Labels and rectangles pair up by index, in the order up, left, down, right; kMarks needs an
    // entry for each rectangle, or the loop reads past its end.
    for (std::size_t i = 0; i < tactics_sprites::kDirectionMarks.size(); ++i) {
        const TaRect& mark = tactics_sprites::kDirectionMarks[i];
        skin.Fill(L(mark), T(mark), W(mark), H(mark), kMark);
        Label(face, skin, mark, kMarks[i], 14);
    }
    const TaRect& bar = tactics_sprites::kOrderBar;
    skin.Fill(L(bar), T(bar), W(bar), H(bar), kWhite);
}

}  // namespace images

/*
 * Paints the configuration screen's sheet: tab icons with captions, a numbered controller picture
 * and two completion badges, one after the other onto a single transparent image. Positions come
 * from the rectangles in config_layout, so a change there moves the artwork too. Text is centred
 * using the face's current line height, so the painters set the pixel size before they write.
 */
#include "tools/images/ConfigSheet.h"

#include <string>
#include <string_view>

#include "tools/images/RectPixels.h"
#include "ui/config/ConfigLayout.h"

namespace images {
namespace {

using Talos::Graphics::TaRect;

constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};
constexpr datagen::Rgba kBody{70, 80, 110, 255};
constexpr datagen::Rgba kButton{200, 205, 225, 255};

void Text(fontbuild::FontFace& face, datagen::RgbaImage& image, std::u8string_view text, int centreX,
          int centreY, datagen::Rgba colour) {
    // The UTF-8 literals are char8_t, while the face takes char; viewing the same bytes as char is
    // allowed and copies nothing.
    const std::string_view utf8(reinterpret_cast<const char*>(text.data()), text.size());
    face.DrawCentred(image, utf8, centreX, centreY - face.LineHeight() / 2, colour);
}

void TabIcons(fontbuild::FontFace& face, datagen::RgbaImage& sheet) {
    // The glyphs, captions, colours and both layout tables share the tab index, so they must be
    // reordered together.
    constexpr std::u8string_view kGlyphs[4] = {u8"ログ", u8"音", u8"キー", u8"図鑑"};
    constexpr std::u8string_view kCaptions[4] = {u8"ログ", u8"せってい", u8"キー", u8"ライブラリ"};
    constexpr datagen::Rgba kColours[4] = {
        {80, 150, 230, 255}, {90, 190, 120, 255}, {220, 160, 70, 255}, {190, 110, 210, 255}};
    for (int tab = 0; tab < 4; ++tab) {
        const TaRect& icon = config_layout::kTabIcons[tab];
        // Leaves a 2-pixel transparent margin around the icon; the coloured fill then leaves a
        // 2-pixel ink border.
        sheet.Fill(L(icon) + 2, T(icon) + 2, W(icon) - 4, H(icon) - 4, kInk);
        sheet.Fill(L(icon) + 4, T(icon) + 4, W(icon) - 8, H(icon) - 8, kColours[tab]);
        face.SetPixelSize(20);
        Text(face, sheet, kGlyphs[tab], L(icon) + W(icon) / 2, T(icon) + H(icon) / 2, kWhite);
        const TaRect& caption = config_layout::kTabCaptions[tab];
        // Set again for each tab, because the icon's text uses a larger size than the caption.
        face.SetPixelSize(14);
        Text(face, sheet, kCaptions[tab], L(caption) + W(caption) / 2, T(caption) + H(caption) / 2, kWhite);
    }
}

// A pad seen from above: the body, the cross on the left, four buttons on the right, the shoulder
// buttons along the top and two small buttons in the middle, each with its number.
void ControllerPicture(fontbuild::FontFace& face, datagen::RgbaImage& sheet) {
    const TaRect& area = config_layout::kControllerPicture;
    const int left = L(area);
    const int top = T(area);
    sheet.Fill(left + 100, top + 90, 552, 220, kBody);
    // The discs round off the body's ends: their centres lie at its mid-height (90 + 110) and
    // their radius is half its height, so they meet its top and bottom edges. They sit 20 pixels
    // inside each end, which keeps the pad symmetrical.
    sheet.Disc(left + 120.0f, top + 200, 110, kBody);
    sheet.Disc(left + 632.0f, top + 200, 110, kBody);
    struct Button {
        int x;
        int y;
        const char8_t* label;
    };
    // Centres relative to the picture's top left corner. Each group of four runs top, left,
    // bottom, right around its middle, (140, 200) or (612, 200). The shoulder buttons at y 40
    // reach down to 64 and so stay clear of the body, which starts at 90.
    constexpr Button kButtons[] = {
        {140, 150, u8"1"},  {90, 200, u8"2"},   {140, 250, u8"3"},  {190, 200, u8"4"},  {180, 40, u8"5"},
        {280, 40, u8"6"},   {470, 40, u8"7"},   {570, 40, u8"8"},   {612, 150, u8"9"},  {562, 200, u8"10"},
        {612, 250, u8"11"}, {662, 200, u8"12"}, {330, 250, u8"13"}, {420, 250, u8"14"},
    };
    face.SetPixelSize(18);
    for (const Button& button : kButtons) {
        sheet.Disc(static_cast<float>(left + button.x), static_cast<float>(top + button.y), 24, kInk);
        // Three pixels smaller than the ink disc beneath, which leaves a dark rim.
        sheet.Disc(static_cast<float>(left + button.x), static_cast<float>(top + button.y), 21, kButton);
        Text(face, sheet, button.label, left + button.x, top + button.y, kInk);
    }
}

// The character library's two completion badges: gold for every character met, with a star for
// every character at three stars.
void CompletionBadges(fontbuild::FontFace& face, datagen::RgbaImage& sheet) {
    constexpr std::u8string_view kLabels[2] = {u8"コンプリート", u8"★パーフェクト"};
    constexpr datagen::Rgba kColours[2] = {{200, 160, 40, 255}, {220, 80, 120, 255}};
    // Once is enough here, as both labels use the same size.
    face.SetPixelSize(16);
    for (int badge = 0; badge < 2; ++badge) {
        const TaRect& area = config_layout::kCompletionBadges[badge];
        sheet.Fill(L(area), T(area), W(area), H(area), kInk);
        // The inset of 3 pixels leaves the ink below showing as a border.
        sheet.Fill(L(area) + 3, T(area) + 3, W(area) - 6, H(area) - 6, kColours[badge]);
        Text(face, sheet, kLabels[badge], L(area) + W(area) / 2, T(area) + H(area) / 2, kWhite);
    }
}

}  // namespace

datagen::RgbaImage ConfigSheet(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(1024, 512, {0, 0, 0, 0});
    TabIcons(face, sheet);
    ControllerPicture(face, sheet);
    CompletionBadges(face, sheet);
    return sheet;
}

}  // namespace images

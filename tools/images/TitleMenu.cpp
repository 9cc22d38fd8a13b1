/*
 * Draws the four pictures of the title screen and packs them, as PNG files, into one catalogue.
 * Each picture begins as a transparent canvas that a helper paints in order, later strokes over
 * earlier ones. The pictures with text share one font face whose pixel size is lasting state, so
 * each sets its own size before it measures or draws.
 */
#include "tools/images/TitleMenu.h"

#include <cmath>
#include <string_view>

#include "tools/catalogue/CatalogueWriter.h"

namespace images {
namespace {

constexpr int kCanvasWidth = 1280;
constexpr int kCanvasHeight = 720;
constexpr int kMenuWidth = 400;
constexpr int kMenuHeight = 160;
constexpr int kCursorSide = 64;
constexpr datagen::Rgba kTransparent{0, 0, 0, 0};
constexpr datagen::Rgba kLit{255, 255, 255, 255};
constexpr datagen::Rgba kDim{140, 140, 150, 255};
constexpr datagen::Rgba kShadow{10, 10, 20, 220};
constexpr datagen::Rgba kHighlight{255, 150, 40, 120};
constexpr datagen::Rgba kCursor{255, 150, 40, 255};
// The font draws UTF-8 (narrow literals hold the game's code page).
constexpr std::u8string_view kTitle = u8"ころころ大迷宮フェスタEX";
constexpr std::u8string_view kStart = u8"ゲームスタート";
constexpr std::u8string_view kQuit = u8"ゲーム終了";

// The text with a shadow below and to the right of it.
void ShadowedText(fontbuild::FontFace& face, datagen::RgbaImage& image, std::u8string_view text, int centerX,
                  int top, datagen::Rgba colour, int shadow) {
    // The u8 literals are char8_t while the font takes char; the view reads the same bytes without
    // copying them.
    const std::string_view utf8(reinterpret_cast<const char*>(text.data()), text.size());
    // The shadow goes first so that the text covers it where the two overlap.
    face.DrawCentred(image, utf8, centerX + shadow, top + shadow, kShadow);
    face.DrawCentred(image, utf8, centerX, top, colour);
}

datagen::RgbaImage TitleLayer(fontbuild::FontFace& face) {
    datagen::RgbaImage layer(kCanvasWidth, kCanvasHeight, kTransparent);
    face.SetPixelSize(72);
    ShadowedText(face, layer, kTitle, kCanvasWidth / 2, 110, kLit, 4);
    return layer;
}

datagen::RgbaImage BandLayer() {
    datagen::RgbaImage layer(kCanvasWidth, kCanvasHeight, kTransparent);
    layer.BlendRect(0, 450, kCanvasWidth, 200, {10, 10, 30, 150});
    layer.BlendRect(0, 450, kCanvasWidth, 3, {255, 255, 255, 160});
    // The band fills rows 450 to 649, so a line of three rows from 647 ends exactly on its last
    // row.
    layer.BlendRect(0, 647, kCanvasWidth, 3, {255, 255, 255, 160});
    return layer;
}

// One menu: the two entries, the one at `lit` (0 or 1) highlighted.
void Menu(fontbuild::FontFace& face, datagen::RgbaImage& sheet, int top, int lit) {
    const int row = kMenuHeight / 2;
    // The bar is inset 8 pixels within its 80-pixel row: in the lower menu (top 160, lit 1) it
    // covers rows 248 to 311.
    sheet.BlendRect(0, top + lit * row + 8, kMenuWidth, row - 16, kHighlight);
    face.SetPixelSize(40);
    // The line height depends on the pixel size, so this must follow SetPixelSize.
    const int textTop = (row - face.LineHeight()) / 2;
    ShadowedText(face, sheet, kStart, kMenuWidth / 2, top + textTop, lit == 0 ? kLit : kDim, 2);
    ShadowedText(face, sheet, kQuit, kMenuWidth / 2, top + row + textTop, lit == 1 ? kLit : kDim, 2);
}

datagen::RgbaImage MenuSheet(fontbuild::FontFace& face) {
    datagen::RgbaImage sheet(kMenuWidth, 2 * kMenuHeight, kTransparent);
    Menu(face, sheet, 0, 0);
    Menu(face, sheet, kMenuHeight, 1);
    return sheet;
}

// A triangle pointing right.
datagen::RgbaImage Cursor() {
    datagen::RgbaImage cursor(kCursorSide, kCursorSide, kTransparent);
    const int margin = 14;
    for (int y = margin; y < kCursorSide - margin; ++y) {
        const int half = kCursorSide / 2 - margin;
        // Half is 18, so the bar is 1 pixel wide at row 14, 37 at row 32, where the tip reaches
        // column 50, and 3 at row 49.
        const int reach = half - std::abs(y - kCursorSide / 2);
        cursor.Fill(margin, y, 2 * reach + 1, 1, kCursor);
    }
    return cursor;
}

}  // namespace

NamedCatalogue BuildTitleMenuCatalogue(fontbuild::FontFace& face) {
    // The order matches the entry numbers given in the header, so inserting a picture in the
    // middle shifts those after it.
    const std::vector<catalogue::Image> images = {
        {"title.png", datagen::EncodePng(TitleLayer(face))},
        {"band.png", datagen::EncodePng(BandLayer())},
        {"menu.png", datagen::EncodePng(MenuSheet(face))},
        {"cursor.png", datagen::EncodePng(Cursor())},
    };
    return {"menu_title.cat", catalogue::BuildSingleCatalogue(images)};
}

}  // namespace images

#include "tools/images/WindowSkin.h"

#include "tools/images/PlayerPictures.h"

#include <string_view>

#include "tools/images/InventorySprites.h"
#include "tools/images/ItemEntrySprites.h"
#include "tools/images/LibrarySprites.h"
#include "tools/images/RouteSprites.h"
#include "tools/images/TacticsSprites.h"
#include "ui/inventory/MerchandiseSprites.h"
#include "ui/party/PartnerCrossSprites.h"

namespace images {
namespace {

constexpr int kWindowSkinSlot = 2;
constexpr datagen::Rgba kPanel{24, 32, 64, 216};
constexpr datagen::Rgba kEdge{200, 210, 240, 255};
constexpr datagen::Rgba kKey{236, 236, 244, 255};
constexpr datagen::Rgba kInk{20, 20, 28, 255};
constexpr datagen::Rgba kGlow{255, 255, 255, 160};
constexpr datagen::Rgba kWhite{255, 255, 255, 255};

// A 3 x 3 grid of 24-pixel cells: a filled panel with a one-pixel light edge around it.
void FrameSet(datagen::RgbaImage& skin, int left, int top, bool filled) {
    constexpr int kSide = 72;
    if (filled) {
        skin.Fill(left, top, kSide, kSide, kPanel);
    }
    skin.Fill(left + 3, top + 3, kSide - 6, 1, kEdge);
    skin.Fill(left + 3, top + kSide - 4, kSide - 6, 1, kEdge);
    skin.Fill(left + 3, top + 3, 1, kSide - 6, kEdge);
    skin.Fill(left + kSide - 4, top + 3, 1, kSide - 6, kEdge);
}

// A light key cap with a dark symbol (UTF-8, as the font face reads it), so that a button reads on
// the dark panels.
void KeyIcon(fontbuild::FontFace& face, datagen::RgbaImage& skin, int left, int top, int width,
             std::u8string_view symbol) {
    skin.Fill(left + 1, top + 1, width - 2, 30, kInk);
    skin.Fill(left + 2, top + 2, width - 4, 28, kKey);
    face.SetPixelSize(20);
    const std::string_view utf8(reinterpret_cast<const char*>(symbol.data()), symbol.size());
    face.DrawCentred(skin, utf8, left + width / 2, top + (32 - face.LineHeight()) / 2, kInk);
}

void ChoiceRow(datagen::RgbaImage& skin) {
    skin.Fill(148, 0, 88, 95, kPanel);
    skin.Fill(148, 4, 88, 2, kEdge);
    skin.Fill(148, 89, 88, 2, kEdge);
    skin.Fill(154, 4, 2, 87, kEdge);  // the cap's outer edge
    skin.Fill(462, 182, 42, 48, kGlow);
}

// A 120-pixel icon of the menus held open with the menu button: a disc with the name of what its
// direction opens.
void HoldMenuIcon(fontbuild::FontFace& face, datagen::RgbaImage& skin, int left, int top,
                  std::u8string_view name, datagen::Rgba colour) {
    face.SetPixelSize(34);
    skin.Disc(left + 60.0f, top + 60.0f, 57, kInk);
    skin.Disc(left + 60.0f, top + 60.0f, 53, colour);
    const std::string_view utf8(reinterpret_cast<const char*>(name.data()), name.size());
    face.DrawCentred(skin, utf8, left + 60, top + 60 - face.LineHeight() / 2, kWhite);
}

// The cross menu's four icons in a row from (512, 392), and the partner cross menu's two.
void CrossIcons(fontbuild::FontFace& face, datagen::RgbaImage& skin) {
    constexpr std::u8string_view kNames[] = {u8"道具", u8"仲間", u8"足元", u8"設定"};
    constexpr datagen::Rgba kColours[] = {
        {70, 140, 230, 255}, {90, 190, 110, 255}, {220, 170, 60, 255}, {180, 110, 210, 255}};
    for (int i = 0; i < 4; ++i) {
        HoldMenuIcon(face, skin, 512 + 120 * i, 392, kNames[i], kColours[i]);
    }
    const auto& partners = partner_cross_sprites::kPartnersIcon;
    const auto& back = partner_cross_sprites::kBackIcon;
    HoldMenuIcon(face, skin, static_cast<int>(partners.left), static_cast<int>(partners.top), u8"仲間",
                 kColours[1]);
    HoldMenuIcon(face, skin, static_cast<int>(back.left), static_cast<int>(back.top), u8"戻る",
                 {150, 150, 160, 255});
}

// A confirmation picture of the merchant counter: a panel edged and named in the deal's colour.
void DealPicture(fontbuild::FontFace& face, datagen::RgbaImage& skin, const Talos::Graphics::TaRect& place,
                 std::u8string_view name, datagen::Rgba colour) {
    const int left = static_cast<int>(place.left);
    const int top = static_cast<int>(place.top);
    const int width = static_cast<int>(place.right - place.left);
    const int height = static_cast<int>(place.bottom - place.top);
    skin.Fill(left, top, width, height, kPanel);
    skin.Fill(left + 3, top + 3, width - 6, 2, colour);
    skin.Fill(left + 3, top + height - 5, width - 6, 2, colour);
    face.SetPixelSize(28);
    const std::string_view utf8(reinterpret_cast<const char*>(name.data()), name.size());
    face.DrawCentred(skin, utf8, left + width / 2, top + (height - face.LineHeight()) / 2, colour);
}

void GuideStrip(datagen::RgbaImage& skin) {
    skin.Fill(416, 384, 27, 40, kPanel);
    skin.Fill(416, 384, 27, 2, kEdge);
    skin.Fill(466, 384, 1, 40, kPanel);
    skin.Fill(466, 384, 1, 2, kEdge);
}

}  // namespace

datagen::RgbaImage WindowSkin(fontbuild::FontFace& face) {
    datagen::RgbaImage skin(1024, 1024, {0, 0, 0, 0});
    FrameSet(skin, 256, 72, true);
    FrameSet(skin, 256, 0, false);
    // The message window's keys: cancel, a second key, the menu key, decide.
    KeyIcon(face, skin, 0, 128, 32, u8"×");
    KeyIcon(face, skin, 32, 128, 32, u8"□");
    KeyIcon(face, skin, 64, 128, 32, u8"△");
    KeyIcon(face, skin, 96, 128, 32, u8"○");
    // The guide bar's keys.
    KeyIcon(face, skin, 64, 96, 32, u8"＋");
    KeyIcon(face, skin, 128, 128, 60, u8"L");
    KeyIcon(face, skin, 188, 128, 60, u8"R");
    KeyIcon(face, skin, 128, 96, 60, u8"M");
    KeyIcon(face, skin, 188, 96, 60, u8"P");
    KeyIcon(face, skin, 0, 202, 32, u8"持");
    KeyIcon(face, skin, 32, 202, 32, u8"足");
    KeyIcon(face, skin, 64, 202, 32, u8"仲");
    KeyIcon(face, skin, 96, 202, 32, u8"設");
    KeyIcon(face, skin, 128, 202, 32, u8"←");
    KeyIcon(face, skin, 160, 202, 32, u8"↑");
    // The shot icons of characters without their own, in a row from (512, 0).
    KeyIcon(face, skin, 512, 0, 32, u8"●");
    KeyIcon(face, skin, 544, 0, 32, u8"◆");
    KeyIcon(face, skin, 576, 0, 32, u8"▲");
    KeyIcon(face, skin, 608, 0, 32, u8"■");
    ChoiceRow(skin);
    CrossIcons(face, skin);
    GuideStrip(skin);
    DealPicture(face, skin, merchandise_sprites::kBuyImage, u8"購入", {250, 210, 90, 255});
    DealPicture(face, skin, merchandise_sprites::kSellImage, u8"売却", {120, 220, 150, 255});
    DrawItemEntrySprites(face, skin);
    DrawInventorySprites(face, skin);
    DrawRouteSprites(face, skin);
    DrawLibrarySprites(face, skin);
    DrawPlayerPictures(face, skin, kWindowSkinSlot);
    DrawTacticsSprites(face, skin);
    return skin;
}

}  // namespace images

/*
 * Runs four tab windows of which one at a time is open, and draws the tab header above it. Open
 * chooses the tab and SelectTab swaps the windows, closing the old one before opening the new.
 * Each frame the open window's Update comes first and can keep the input from the menu;
 * UpdateTransition runs the window's Tick and the marker's clock. The key configuration can hide
 * the header through a callback.
 */
#include "ui/config/ConfigurationMenu.h"

#include <cmath>

#include "ui/config/BacklogMessageWindow.h"
#include "ui/config/ConfigLayout.h"
#include "ui/config/GameSettingWindow.h"
#include "ui/config/KeyConfigWindow.h"
#include "ui/draw/UiSprite.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;
using Talos::Graphics::TaRect;

constexpr int kPreviousTab = 8;
constexpr int kNextTab = 10;
constexpr int kCancelSe = 1;
constexpr int kCursorSe = 2;
constexpr float kMarkerPeriod = 0.8f;

struct Place {
    float x;
    float y;
};
constexpr Place kTabIconPlaces[ConfigurationMenu::kTabCount] = {{340, 54}, {515, 54}, {698, 53}, {895, 53}};
constexpr Place kCaptionPlaces[ConfigurationMenu::kTabCount] = {
    {323, 106}, {504, 106}, {699, 106}, {884, 106}};

// The periodic wiggle of the tweens: 0 at both ends of a period, extremes of about +-1.
float Wiggle(float t) {
    // The cubic is u(2u - 1)(u - 1), zero at 0, 0.5 and 1. The factor, 6 times the square root of
    // 3, brings its peaks near u = 0.21 and 0.79 to +1 and -1.
    const float u = t - std::floor(t);
    return 10.392304f * u * (2 * u * u - 3 * u + 1);
}

// Gives the source's size to a place, so pictures are drawn unscaled: the 80 by 54 keys icon at
// (698, 53) fills {698, 53, 778, 107}.
TaRect Box(Place at, const TaRect& source) {
    return {at.x, at.y, at.x + source.right - source.left, at.y + source.bottom - source.top};
}

}  // namespace

ConfigurationMenu::ConfigurationMenu(IMenuScreen& screen, IConfigServices& services, MenuManager& manager,
                                     std::unique_ptr<MenuWindow> library)
    : screen_(screen), services_(services) {
    windows_[kBacklog] = std::make_unique<BacklogMessageWindow>(screen, services);
    windows_[kSettings] = std::make_unique<GameSettingWindow>(screen, services);
    // The callback captures this menu's address, so the menu must stay in place for as long as the
    // window can call it.
    windows_[kKeys] = std::make_unique<KeyConfigWindow>(screen, services, manager,
                                                        [this](bool shown) { headerHidden_ = !shown; });
    windows_[kLibrary] = std::move(library);
}

void ConfigurationMenu::Open(int argument) {
    if (!services_.GetSettings().remindSelect) {
        rememberedTab_ = argument < 0 ? 0 : argument;
    }
    Menu::Open(argument);
    headerHidden_ = false;
    // Cleared first so that SelectTab does not close a window left from before; at an opening
    // there is none to leave.
    current_ = nullptr;
    SelectTab(rememberedTab_);
}

void ConfigurationMenu::SelectTab(int tab) {
    // Wraps one step past either end, -1 to 3 and 4 to 0. Any other value out of range lands on
    // the same two tabs, so the index into windows_ is valid.
    tab = tab < 0 ? kTabCount - 1 : tab >= kTabCount ? 0 : tab;
    tab_ = tab;
    rememberedTab_ = tab;
    markerTimer_ = 0;
    if (current_ != nullptr) {
        current_->Close();
    }
    current_ = windows_[tab].get();
    current_->Open();
}

void ConfigurationMenu::Close() {
    Menu::Close();
    if (current_ != nullptr) {
        current_->Close();
    }
    current_ = nullptr;
    // Slides the guide bar out whichever tab was open, without relying on that tab's window to do
    // it.
    screen_.SlideGuideBarOut();
}

int ConfigurationMenu::Update(float dt) {
    // A result of 0 or more means the window has taken this frame's input. Cancel and the tab
    // buttons are then not looked at, which is how a modal library page holds the menu open.
    if (current_ != nullptr && current_->Update(dt) >= 0) {
        return MenuResult::kStay;
    }
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(kCancelSe);
        return MenuResult::kCloseAll;
    }
    if (keys.IsPressed(kPreviousTab) || keys.IsPressed(kNextTab)) {
        screen_.PlaySe(kCursorSe);
        // With both buttons pressed in one frame the previous tab wins.
        SelectTab(tab_ + (keys.IsPressed(kPreviousTab) ? -1 : 1));
    }
    return MenuResult::kStay;
}

bool ConfigurationMenu::UpdateTransition(float dt) {
    markerTimer_ = std::fmod(markerTimer_ + dt, kMarkerPeriod);
    if (current_ != nullptr) {
        current_->Tick(dt);
    }
    return Menu::UpdateTransition(dt);
}

void ConfigurationMenu::Draw() {
    if (openRatio_ <= 0) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    sprites.ResetStates();
    // The dimming follows the opening and ends at half black.
    sprites.FillRect({0, 0, 0, openRatio_ / 2}, {0, 0, 1280, 720});
    if (!headerHidden_) {
        DrawTabHeader();
    }
    if (current_ != nullptr) {
        current_->Draw();
    }
    sprites.ResetStates();
}

void ConfigurationMenu::DrawTabHeader() {
    auto& sprites = screen_.GetSprites();
    const DrawColor colour{1, 1, 1, openRatio_};
    if (const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin()) {
        DrawWindowFrame(sprites, *skin, 228, 12, 829, 124);
        sprites.SetColor(colour);
        sprites.DrawTexture(*skin, Box({246, 23}, config_layout::kPreviousTabKey),
                            config_layout::kPreviousTabKey);
        sprites.DrawTexture(*skin, Box({977, 23}, config_layout::kNextTabKey), config_layout::kNextTabKey);
    }
    if (const Talos::Graphics::TextureRef sheet = screen_.TryGetImage(config_layout::kSheetSlot)) {
        sprites.SetColor(colour);
        for (int tab = 0; tab < kTabCount; ++tab) {
            const TaRect& icon = config_layout::kTabIcons[tab];
            // The selected icon starts at 1.14 and swings between about 1.0 and 1.28 in each 0.8
            // second period; SelectTab restarts the swing.
            const float scale = tab == tab_ ? 1.14f - 0.14f * Wiggle(markerTimer_ / kMarkerPeriod) : 1.0f;
            DrawRectScaled(Box(kTabIconPlaces[tab], icon), sprites, *sheet, icon, scale);
            const TaRect& caption = config_layout::kTabCaptions[tab];
            sprites.DrawTexture(*sheet, Box(kCaptionPlaces[tab], caption), caption);
        }
    }
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(0)) {
        font->DrawText("項目きりかえ", 591, 26, colour, UINT32_MAX, 2, 0);
    }
}

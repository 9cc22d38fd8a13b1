/*
 * Emphasises the minimap and shows the partners' faces while the button is held, and settles the
 * pin of the faces only at the end. Open pins the strip if it was not pinned, Update flips the
 * wish kept in pin_, and Close unpins the strip when that wish is false. Until then the strip and
 * pin_ may disagree.
 */
#include "ui/flow/MiniMapAccentMenu.h"

#include <cstdint>

#include "map/MiniMap.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kHoldButton = 12;
constexpr Talos::Graphics::TaRect kDecideIcon{96, 128, 128, 160};
constexpr int kFaceSlot = 8;

}  // namespace

void CMiniMapAccentMenu::Open(int argument) {
    Menu::Open(argument);
    if (CMiniMap* minimap = run_.GetMiniMap()) {
        minimap->SetDimBackground(true);
        minimap->SetShown(true);
    }
    FacecutStrip& strip = run_.GetFaceStrip();
    // Read before the strip is pinned below; otherwise the pin made just for this menu would pass
    // for the player's own and outlast it.
    pin_ = strip.IsPinned();
    if (!pin_) {
        strip.SetPinned(true, FacecutStrip::kPinStagger, run_.GetPartyFaces());
    }
}

int CMiniMapAccentMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        pin_ = !pin_;
        screen_.PlaySe(0);
    }
    // Tested after the decide button, so a press in the same frame as the release still counts.
    if (keys.IsDown(kHoldButton)) {
        return MenuResult::kStay;
    }
    screen_.PlaySe(1);
    return MenuResult::kCloseAll;
}

void CMiniMapAccentMenu::Close() {
    screen_.GetKeys().IgnoreUntilReleased();
    if (CMiniMap* minimap = run_.GetMiniMap()) {
        // Only the emphasis ends here; the minimap that Open switched on stays shown.
        minimap->SetDimBackground(false);
    }
    if (!pin_) {
        run_.GetFaceStrip().SetPinned(false, 0, run_.GetPartyFaces());
    }
    Menu::Close();
}

void CMiniMapAccentMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    if (const Talos::Graphics::TextureRef faces = screen_.TryGetImage(kFaceSlot)) {
        run_.GetFaceStrip().Draw(sprites, *faces, run_.GetPartyFaces(), false, run_.SharesTactics(), 1);
    }
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(2);
    if (skin == nullptr || font == nullptr) {
        return;
    }
    sprites.SetColor(Talos::Graphics::kWhite);
    sprites.DrawTexture(*skin, {530, 516, 562, 548}, kDecideIcon);
    // The label names what the next press does, so a pinned strip offers to hide the faces.
    font->DrawText(pin_ ? "パートナー表示を隠す" : "パートナー表示を固定する", 562, 520,
                   Talos::Graphics::kWhite, UINT32_MAX, 2, 0);
    sprites.ResetStates();
}

/*
 * Runs a two-icon menu that lasts only while the menu button is held: letting go closes it without
 * a choice, a direction ends it with one. Open checks once whether any party member stands, and
 * that answer decides for the whole opening whether the directions work and how bright the icons
 * are. The pick stays in choice_, which the transition and Draw read.
 */
#include "ui/party/PartnerCrossMenu.h"

#include "ui/draw/UiSprite.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/PartnerCrossSprites.h"

namespace {

constexpr int kMenuButton = 4;
constexpr int kOpenSound = 235;
constexpr int kGuideSet = 16;
// Both boxes are 120 by 120 and keep 58 pixels from x 640.
constexpr Talos::Graphics::TaRect kPartnersBox{462, 300, 582, 420};
constexpr Talos::Graphics::TaRect kBackBox{698, 300, 818, 420};

}  // namespace

void CPartnerCrossMenu::Open(int argument) {
    Menu::Open(argument);
    pop_ = {};
    choice_ = kNone;
    partyAble_ = run_.AnyPartyMemberStanding();
    screen_.PlaySe(kOpenSound);
    screen_.ShowGuideSet(kGuideSet);
}

void CPartnerCrossMenu::Close() {
    Menu::Close();
    // Only the animation is reset; choice_ keeps its value until the next Open.
    pop_ = {};
}

int CPartnerCrossMenu::Choose(Choice choice, int result) {
    choice_ = choice;
    screen_.PlaySe(0);
    screen_.GetKeys().IgnoreUntilReleased();
    return result;
}

int CPartnerCrossMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    // Tested before the directions, so a release in the same frame as a press closes with no
    // choice.
    if (!keys.IsDown(kMenuButton)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    if (partyAble_ && keys.IsPressed(MenuButton::kLeft)) {
        return Choose(kBack, MenuResult::kCloseAll);
    }
    if (partyAble_ && keys.IsPressed(MenuButton::kRight)) {
        return Choose(kPartners, kPartnerSelect);
    }
    return MenuResult::kStay;
}

bool CPartnerCrossMenu::UpdateTransition(float dt) {
    return hold_menu_pop::Advance(state_, pop_, choice_ != kNone, dt);
}

void CPartnerCrossMenu::Draw() {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (skin == nullptr || state_ == MenuState::Closed) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    // Halves the colour but not the alpha, so disabled icons look darker, not more transparent.
    const float shade = partyAble_ ? 1.0f : 0.5f;
    const struct {
        const Talos::Graphics::TaRect& box;
        const Talos::Graphics::TaRect& source;
        Choice choice;
    } icons[] = {{kPartnersBox, partner_cross_sprites::kPartnersIcon, kPartners},
                 {kBackBox, partner_cross_sprites::kBackIcon, kBack}};
    for (const auto& icon : icons) {
        const hold_menu_pop::IconLook look =
            hold_menu_pop::LookOf(state_, pop_, partyAble_ && choice_ == icon.choice);
        sprites.SetColor({shade, shade, shade, look.alpha});
        DrawRectScaled(icon.box, sprites, *skin, icon.source, look.scale);
    }
    sprites.ResetStates();
}

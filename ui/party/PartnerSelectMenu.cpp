/*
 * Moves a cursor along the party's face strip and steps the tactic of the partner under it.
 * cursor_ is an index into the list from GetPartners, which is fetched again at each use, and it
 * is also the argument handed to the partner's page. Open pins the strip if it was not pinned yet,
 * and Close releases it only in that case, so the two must stay paired.
 */
#include "ui/party/PartnerSelectMenu.h"

#include <array>
#include <cmath>
#include <utility>

#include "actor/Actor.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/PartyWalk.h"

namespace {

using Talos::Graphics::TaRect;

constexpr int kFaceSlot = 8;
constexpr int kTextFont = 2;
// Only the first members of the party list take the cursor.
constexpr int kWalkLimit = 30;
constexpr float kFaceWidth = 42, kCursorLeft = 6, kCursorTop = 547;
constexpr Talos::Graphics::DrawColor kCursorTint{1, 0.937255f, 0.333333f, 1};
// One key hint: where the icon goes on screen, its piece of the window skin, and the text with its
// left edge.
struct Hint {
    TaRect icon;
    TaRect iconSource;
    const char* text;
    float x;
};
constexpr std::array<Hint, 4> kHints = {
    {{{346, 516, 378, 548}, {128, 202, 160, 234}, "パートナー選択", 383},
     {{506, 516, 538, 548}, {160, 202, 192, 234}, "個別さくせん変更", 542},
     {{677, 516, 709, 548}, {96, 128, 128, 160}, "詳細ステータス表示", 712},
     {{873, 516, 905, 548}, {0, 128, 32, 160}, "キャンセル", 909}}};
constexpr float kHintY = 520;

// The alpha in steps of 1/255.
float Quantised(float alpha) {
    // Rounds down, so 0.5 becomes 127 / 255.
    return std::floor(alpha * 255) / 255;
}

}  // namespace

void CPartnerSelectMenu::Open(int argument) {
    Menu::Open(argument);
    cancelled_ = false;
    const std::vector<CActor*> partners = tactics_.GetPartners();
    cursor_ = argument < 0 ? party_walk::FirstStandingFrom(partners, 0) : argument;
    FacecutStrip& strip = run_.GetFaceStrip();
    // Remembered for Close: a strip that was already pinned belongs to someone else and must stay
    // pinned afterwards.
    stripWasPinned_ = strip.IsPinned();
    if (!stripWasPinned_) {
        // The faces come in staggered only when no particular partner was asked for.
        strip.SetPinned(true, argument < 0 ? FacecutStrip::kPinStagger : 0, run_.GetPartyFaces());
    }
    screen_.GetKeys().IgnoreUntilReleased();
}

void CPartnerSelectMenu::Close() {
    if (!stripWasPinned_) {
        run_.GetFaceStrip().SetPinned(false, 0, run_.GetPartyFaces());
    }
    screen_.GetKeys().IgnoreUntilReleased();
    Menu::Close();
}

int CPartnerSelectMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(MenuButton::kDecide)) {
        screen_.PlaySe(0);
        // The result is the type of the menu to open next; GetNextArgument supplies the cursor for
        // it.
        return kPartnerMenu;
    }
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        // Makes Draw show the strip at full strength while the rest of the menu fades out.
        cancelled_ = true;
        return MenuResult::kCloseAll;
    }
    for (const auto& [button, step] : {std::pair{MenuButton::kUp, -1}, std::pair{MenuButton::kDown, +1}}) {
        if (keys.IsPressed(button)) {
            StepTactic(step);
            screen_.PlaySe(0);
        }
    }
    const bool left = keys.IsRepeated(MenuButton::kLeft);
    if (left || keys.IsRepeated(MenuButton::kRight)) {
        // Left wins when both directions are held.
        cursor_ = party_walk::NextStanding(tactics_.GetPartners(), cursor_, left ? -1 : +1, kWalkLimit);
        screen_.PlaySe(0);
    }
    return MenuResult::kStay;
}

void CPartnerSelectMenu::StepTactic(int step) {
    const std::vector<CActor*> partners = tactics_.GetPartners();
    // Open takes an index unchecked, and the cursor may be kNone, so both ends are tested before
    // indexing.
    if (cursor_ < 0 || cursor_ >= static_cast<int>(partners.size())) {
        return;
    }
    CActor& partner = *partners[static_cast<std::size_t>(cursor_)];
    ActorEntry* entry = tactics_.GetProgress().FindActorEntry(partner.GetStatus().type);
    if (entry == nullptr) {
        return;
    }
    // Cycles through 0 to 3; the added 4 keeps the sum from going negative: tactic 0 stepped by -1
    // gives 3, and 3 stepped by +1 gives 0.
    entry->tactic = static_cast<std::uint8_t>((entry->tactic + step + 4) % 4);
    // While the party shares an order, only the stored entry changes and the partner's current
    // tactics are left alone.
    if (!run_.SharesTactics()) {
        partner.GetStatus().tactics = entry->tactic;
    }
}

void CPartnerSelectMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    sprites.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    if (const Talos::Graphics::TextureRef faces = screen_.TryGetImage(kFaceSlot)) {
        run_.GetFaceStrip().Draw(sprites, *faces, run_.GetPartyFaces(), true, run_.SharesTactics(),
                                 cancelled_ ? 1 : openRatio_);
        if (cursor_ >= 0) {
            // Each face is 42 wide, so cursor 3 puts the mark at 3 * 42 + 6 = 132.
            const float x = static_cast<float>(cursor_) * kFaceWidth + kCursorLeft;
            Talos::Graphics::DrawColor tint = kCursorTint;
            tint.a = Quantised(openRatio_);
            sprites.SetColor(tint);
            sprites.DrawTexture(*faces, {x, kCursorTop, x + 52, kCursorTop + 24},
                                library_portraits::kGridCursor);
        }
    }
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kTextFont);
    for (const Hint& hint : kHints) {
        if (skin != nullptr) {
            sprites.SetColor(Talos::Graphics::kWhite);
            sprites.DrawTexture(*skin, hint.icon, hint.iconSource);
        }
        if (font != nullptr) {
            font->DrawText(hint.text, hint.x, kHintY, Talos::Graphics::kWhite, UINT32_MAX, 0, 0);
        }
    }
    sprites.ResetStates();
}

/*
 * Takes one party order from a button press and carries it out when the menu closes. Update only
 * records the order in chosen_ and asks to be closed; Close then runs ApplyChosenOrder, which
 * passes it to the party run. The kNoOrder set by Open makes that step return at once, so a plain
 * cancel changes no tactic. Drawing uses current_, taken at opening, and not the pending order.
 */
#include "ui/party/OperationSelectMenu.h"

#include <array>
#include <cstdint>

#include "actor/Actor.h"
#include "ui/draw/UiSprite.h"
#include "ui/menu/MenuButtons.h"
#include "ui/party/TacticsOrders.h"
#include "ui/party/TacticsSprites.h"

namespace {

using Talos::Graphics::TaRect;

constexpr int kMenuButton = 4;
// Close asks for this set on every exit, cancel included.
constexpr int kGuideSetAfterOrder = 12;
constexpr int kFaceSlot = 8;
// The smaller label font: the label and the hints fit their places on the panel and the screen.
constexpr int kTextFont = 2;

// The direction buttons and the tactic each gives, tested in this order.
constexpr std::array<std::pair<int, int>, 4> kDirectionOrders = {
    {{MenuButton::kUp, tactics::kFollow},
     {MenuButton::kLeft, tactics::kFightAlongside},
     {MenuButton::kRight, tactics::kActFreely},
     {MenuButton::kDown, tactics::kStay}}};
// The voice variant that names each order when the coin falls heads.
constexpr std::array<int, tactics::kCount> kOrderVoiceVariants = {1, 2, 4, 3};

constexpr TaRect kIcon{1050, 81, 1086, 117};
using tactics_sprites::kDirectionMarks;
using tactics_sprites::kPanelQuarter;
// The panel's quarter mirrored into the four corners of (832, 89)-(1126, 181), and the direction
// marks on it: up, left, down, right.
constexpr std::array<UiSprite, 8> kPanel = {{
    {&kPanelQuarter, 832, 89, 147, 46, 0},
    {&kPanelQuarter, 979, 89, 147, 46, UiSprite::kMirrorX},
    {&kPanelQuarter, 832, 135, 147, 46, UiSprite::kMirrorY},
    {&kPanelQuarter, 979, 135, 147, 46, UiSprite::kMirrorX | UiSprite::kMirrorY},
    {&kDirectionMarks[0], 952, 92, 54, 22, 0},
    {&kDirectionMarks[1], 835, 124, 54, 22, 0},
    {&kDirectionMarks[2], 952, 156, 54, 22, 0},
    {&kDirectionMarks[3], 1069, 124, 54, 22, 0},
}};
constexpr TaRect kBar{897, 120, 1061, 150};
constexpr float kLabelCentre = 974, kLabelTop = 124;
// One help line: the text starts at kHintX and y, beside an icon cut from the skin. Icon and
// source are both 32 by 32, so nothing is scaled.
struct Hint {
    const char* text;
    float y;
    TaRect icon;
    TaRect iconSource;
};
constexpr std::array<Hint, 3> kHints = {
    {{"全体さくせんを設定", 164, {1070, 158, 1102, 190}, {64, 96, 96, 128}},
     {"個別さくせんに戻す", 195, {1070, 190, 1102, 222}, {64, 128, 96, 160}},
     {"キャンセル", 226, {1070, 220, 1102, 252}, {0, 128, 32, 160}}}};
// One pixel right of the hint icons, which end at x 1102.
constexpr float kHintX = 1103;

}  // namespace

void COperationSelectMenu::Open(int argument) {
    // An order left over from the last opening would make the first Update close the menu and
    // Close give it again.
    chosen_ = kNoOrder;
    current_ = player_ != nullptr ? player_->GetStatus().tactics : 0;
    screen_.PlaySe(0);
    FacecutStrip& strip = run_.GetFaceStrip();
    // Remembered so that Close unpins the strip only if this menu pinned it; a strip pinned by
    // someone else stays pinned.
    stripWasPinned_ = strip.IsPinned();
    if (!stripWasPinned_) {
        strip.SetPinned(true, 0, run_.GetPartyFaces());
    }
    Menu::Open(argument);
}

int COperationSelectMenu::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    // There is no return here, so a direction pressed in the same frame is still tested below and
    // replaces kBackOrder.
    if (keys.IsPressed(kMenuButton)) {
        chosen_ = kBackOrder;
        screen_.PlaySe(0);
    }
    // The first pressed button in table order wins: up and down together give kFollow.
    for (const auto& [button, tactic] : kDirectionOrders) {
        if (keys.IsPressed(button)) {
            chosen_ = static_cast<std::uint8_t>(tactic);
            screen_.PlaySe(0);
            return MenuResult::kCloseAll;
        }
    }
    if (keys.IsPressed(MenuButton::kCancel)) {
        screen_.PlaySe(1);
        return MenuResult::kCloseAll;
    }
    // Closes here when the menu button set kBackOrder above; with nothing pressed the menu stays.
    return chosen_ == kNoOrder ? MenuResult::kStay : MenuResult::kCloseAll;
}

void COperationSelectMenu::Close() {
    ApplyChosenOrder();
    screen_.ShowGuideSet(kGuideSetAfterOrder);
    if (!stripWasPinned_) {
        run_.GetFaceStrip().SetPinned(false, 0, run_.GetPartyFaces());
    }
    // The button that closed the menu may still be down; without this, the same press could act on
    // whatever reads the keys next.
    screen_.GetKeys().IgnoreUntilReleased();
    Menu::Close();
}

void COperationSelectMenu::ApplyChosenOrder() {
    if (chosen_ == kNoOrder || player_ == nullptr) {
        return;
    }
    // Cuts an order voice still playing, so that it does not run into the one started below.
    tactics_.StopVoices(*player_, kOrderVoices);
    const std::vector<CActor*> partners = tactics_.GetPartners();
    // kBackOrder is not a tactic and must return here: the code below hands chosen_ to everyone
    // and uses it as an index into kOrderVoiceVariants, which lists no variant for it.
    if (chosen_ == kBackOrder) {
        tactics::RestoreStandingOrders(partners, tactics_.GetProgress());
        tactics_.AddLogLine("全体さくせんの指示前の個別さくせんに戻った！");
        tactics_.SetSharesTactics(false);
        tactics_.PlayVoice(*player_, kOrderVoices, 0);
        return;
    }
    tactics::GiveEveryone(chosen_, *player_, partners);
    tactics_.AddLogLine(tactics::OrderLine(chosen_, player_->GetDisplayName()));
    tactics_.SetSharesTactics(true);
    // With chosen_ 2, heads plays variant 4 and tails variant 0, the one also used for kBackOrder.
    const int variant = tactics_.FlipCoin() ? kOrderVoiceVariants[chosen_] : 0;
    tactics_.PlayVoice(*player_, kOrderVoices, variant);
}

void COperationSelectMenu::Draw() {
    auto& sprites = screen_.GetSprites();
    // The dimming follows the opening: black at alpha 0.25 when openRatio_ is 0.5, and at 0.5 when
    // it is 1.
    sprites.FillRect({0, 0, 0, 0.5f * openRatio_}, {0, 0, 1280, 720});
    if (const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin()) {
        DrawPanel(*skin);
        DrawHints(*skin);
    }
    // The skin and the face image are fetched separately, so a missing one leaves out only its own
    // part.
    if (const Talos::Graphics::TextureRef faces = screen_.TryGetImage(kFaceSlot)) {
        run_.GetFaceStrip().Draw(sprites, *faces, run_.GetPartyFaces(), false, run_.SharesTactics(), 1);
    }
    sprites.ResetStates();
}

void COperationSelectMenu::DrawPanel(const Talos::Graphics::IDeviceTexture& skin) const {
    auto& sprites = screen_.GetSprites();
    sprites.SetColor(Talos::Graphics::kWhite);
    sprites.DrawTexture(skin, kIcon, tactics_sprites::kIcon);
    UiSprite::DrawRange(kPanel, 0, static_cast<int>(kPanel.size()) - 1, sprites, skin);
    const tactics::Tint tint = tactics::TintOf(current_);
    // Only the bar takes the tactic's tint; the colour goes back to white right after it.
    sprites.SetColor({tint.red, tint.green, tint.blue, 1});
    sprites.DrawTexture(skin, kBar, tactics_sprites::kOrderBar);
    sprites.SetColor(Talos::Graphics::kWhite);
    if (const Talos::FontLib::CBmpFont* font = screen_.GetFont(kTextFont)) {
        const std::string_view label = tactics::Label(current_);
        // Centred by measured width: a label 100 wide starts at 974 - 50 = 924.
        font->DrawText(label, kLabelCentre - static_cast<float>(font->GetTextWidth(label, 0)) / 2, kLabelTop,
                       Talos::Graphics::kWhite, UINT32_MAX, 0, 0);
    }
}

void COperationSelectMenu::DrawHints(const Talos::Graphics::IDeviceTexture& skin) const {
    auto& sprites = screen_.GetSprites();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kTextFont);
    for (const Hint& hint : kHints) {
        sprites.SetColor(Talos::Graphics::kWhite);
        sprites.DrawTexture(skin, hint.icon, hint.iconSource);
        // Without the font the icons are still drawn.
        if (font != nullptr) {
            font->DrawText(hint.text, kHintX, hint.y, Talos::Graphics::kWhite, UINT32_MAX, 0, 0);
        }
    }
}

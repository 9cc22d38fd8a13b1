/*
 * Runs and draws a settings panel whose values live in the game's settings, not in the panel.
 * Update advances the help slide, then moves the selected row, then changes that row's value, and
 * it reports only switch changes to the caller. Draw reads the same settings back each time, so a
 * change shows without any copy to refresh. The slide is held in two flags and timer_, which both
 * the input side and the drawing side use.
 */
#include "rules/story/AdvSettingsOverlay.h"

#include <string>

#include "rules/story/AdvSkin.h"
#include "talos/Utility/Easing.h"
#include "ui/draw/ColourMath.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::kWhite;
namespace Easing = Talos::Utility::Easing;

namespace {

constexpr int kCursorSe = 2;
constexpr int kVolumeStep = 10;
// Rows up to this one are volumes and those after it are switches. ChangeRow and Draw both split
// on it, so a row added or moved must stay on the right side and keep its place in kLabels.
constexpr int kVoiceRow = 2;
constexpr int kVoiceWaitRow = 3;
constexpr int kRubyRow = 4;
constexpr int kHelpRow = 5;
constexpr float kRowPitch = 71;
// Far enough to clear the screen: the row's left edge at 704 moves to 1410, past the 1280 pixel
// width.
constexpr float kHelpTravel = 706;
constexpr DrawColor kRowTint{0.945f, 0.996f, 0.306f, 1};

struct Label {
    const char* text;
    float x;
};
constexpr Label kLabels[AdvSettingsOverlay::kRowCount] = {
    {"BGM", 335},      {"SE", 350},         {"ボイス", 332}, {"ボイスウェイト", 278},
    {"ルビ表示", 319}, {"ヘルプ表示", 305},
};

constexpr AdvSkin::HelpItem kHelpItems[] = {
    {AdvSkin::Key::kDirections, 728, "カーソルいどう", 764},
    {AdvSkin::Key::kLeftRight, 918, "せっていへんこう", 954},
    {AdvSkin::Key::kCancel, 1130, "キャンセル", 1166},
};
constexpr AdvSkin::HelpRow kHelpRowLayout{704, 754, 688, 690, kHelpItems};

// Expects a switch row, 3 to 5; any other number ends up at the help setting. The result is a
// reference, so writing to it changes the game's settings directly.
bool& SwitchOf(GameSetting& settings, int row) {
    return row == kVoiceWaitRow ? settings.voiceWait
           : row == kRubyRow    ? settings.showRuby
                                : settings.helpShowing;
}

float RowTop(int row) {
    return kRowPitch * static_cast<float>(row);
}

}  // namespace

void AdvSettingsOverlay::Reset() {
    row = 0;
    flags = 0;
    timer_ = 0;
}

void AdvSettingsOverlay::Show() {
    row = 0;
    // Plain assignment also wipes a slide left over from an earlier showing.
    flags = kShown;
    timer_ = 0;
    if (services_ != nullptr && services_->GetSettings().helpShowing) {
        flags |= kHelpShown | kHelpSlidingIn;
    }
}

bool AdvSettingsOverlay::Update(float dt) {
    if (services_ == nullptr) {
        return false;
    }
    // The slide advances before the input is read, so one started by this frame's key is first
    // drawn at its starting point. MoveRow comes before ChangeRow, so a sideways key acts on the
    // row just selected.
    UpdateHelpSlide(dt);
    MoveRow();
    return ChangeRow();
}

void AdvSettingsOverlay::UpdateHelpSlide(float dt) {
    if ((flags & (kHelpSlidingIn | kHelpSlidingOut)) == 0) {
        return;
    }
    timer_ += dt;
    if (timer_ < kHelpSlideSeconds) {
        return;
    }
    // Sliding out keeps kHelpShown until the time is up, since Draw needs it to show the row
    // leaving.
    if ((flags & kHelpSlidingOut) != 0) {
        flags &= ~kHelpShown;
    }
    flags &= ~(kHelpSlidingIn | kHelpSlidingOut);
    timer_ = 0;
}

void AdvSettingsOverlay::MoveRow() {
    auto& keys = screen_.GetKeys();
    if (keys.IsRepeated(MenuButton::kUp)) {
        // Adding kRowCount keeps the sum from going negative: from row 0, (0 + 6 - 1) % 6 gives 5,
        // the last row.
        row = static_cast<std::uint8_t>((row + kRowCount - 1) % kRowCount);
    } else if (keys.IsRepeated(MenuButton::kDown)) {
        row = static_cast<std::uint8_t>((row + 1) % kRowCount);
    } else {
        return;
    }
    screen_.PlaySe(kCursorSe);
}

bool AdvSettingsOverlay::ChangeRow() {
    auto& keys = screen_.GetKeys();
    // Left wins when both directions repeat in the same frame. It lowers a volume but turns a
    // switch on, matching ON being drawn to the left of OFF.
    const bool left = keys.IsRepeated(MenuButton::kLeft);
    if (!left && !keys.IsRepeated(MenuButton::kRight)) {
        return false;
    }
    // Volumes take effect inside ChangeVolume, so the caller has nothing to apply and gets false.
    if (row <= kVoiceRow) {
        ChangeVolume(!left);
        return false;
    }
    return Switch(left);
}

int AdvSettingsOverlay::Volume(int volumeRow) const {
    const GameSetting& settings = services_->GetSettings();
    return volumeRow == 0   ? settings.bgmVolume
           : volumeRow == 1 ? settings.seVolume
                            : settings.adventureVoiceVolume;
}

// Steps of ten; a value of ten or less goes down to 0.
void AdvSettingsOverlay::ChangeVolume(bool raise) {
    const int volume = Volume(row);
    // At the limit nothing changes, so no sound plays and the voice sample does not start again.
    if (raise ? volume >= 100 : volume <= 0) {
        return;
    }
    // Values off the ten grid are clamped at the ends: 95 goes up to 100, and 5 goes down to 0.
    const int changed = raise ? std::min(volume + kVolumeStep, 100) : std::max(volume - kVolumeStep, 0);
    GameSetting& settings = services_->GetSettings();
    if (row == 0) {
        settings.SetBgmVolume(changed);
    } else if (row == 1) {
        settings.SetSeVolume(changed);
    } else {
        settings.adventureVoiceVolume = static_cast<std::uint8_t>(changed);
    }
    if (row < kVoiceRow) {
        services_->ApplySettings(IConfigServices::kApplyVolumes);
    }
    // The scene's voices keep the scene's own volume.
    services_->SetVoiceChannelVolume(static_cast<float>(settings.adventureVoiceVolume) / 100);
    // Running voices are stopped first, so that the sample at the new volume is not mixed with
    // them.
    if (row == kVoiceRow) {
        services_->StopVoices();
        sampleVoice_ = services_->PlayRouteSampleVoice(-1);
    }
    screen_.PlaySe(kCursorSe);
}

bool AdvSettingsOverlay::Switch(bool on) {
    bool& setting = SwitchOf(services_->GetSettings(), row);
    // Pressing towards the side already chosen is silent and reports no change, and does not
    // restart the help slide.
    if (setting == on) {
        return false;
    }
    setting = on;
    if (row == kHelpRow) {
        SlideHelp(on);
    }
    screen_.PlaySe(kCursorSe);
    return true;
}

void AdvSettingsOverlay::SlideHelp(bool in) {
    const bool sliding = (flags & (kHelpSlidingIn | kHelpSlidingOut)) != 0;
    // Turning round in mid-slide mirrors the time: 0.05 s into a slide, the reverse one starts at
    // 0.10 s and needs just the 0.05 s already spent. From rest it starts at 0.
    timer_ = sliding ? kHelpSlideSeconds - timer_ : 0;
    flags &= ~(kHelpSlidingIn | kHelpSlidingOut);
    // kHelpShown is set for both directions, because the row must stay drawn while it leaves.
    flags |= kHelpShown | (in ? kHelpSlidingIn : kHelpSlidingOut);
}

void AdvSettingsOverlay::Draw() const {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const CBmpFont* font = screen_.GetFont(0);
    if ((flags & kShown) == 0 || services_ == nullptr || skin == nullptr || font == nullptr) {
        return;
    }
    ISpriteSink& sink = screen_.GetSprites();
    sink.ResetStates();
    DrawWindowFrame(sink, *skin, 228, 105, 829, 452);
    // The highlight goes down before the labels, which are then drawn over it.
    sink.SetColor(kRowTint);
    sink.DrawTexture(*skin, {271, 130 + RowTop(row), 489, 178 + RowTop(row)}, AdvSkin::kThumb);
    for (int r = 0; r < kRowCount; ++r) {
        font->DrawText(kLabels[r].text, kLabels[r].x, 132 + RowTop(r), kWhite, CBmpFont::kNoBound, 0, 0);
        if (r <= kVoiceRow) {
            DrawVolume(sink, *skin, *font, r);
        } else {
            DrawSwitch(*font, r);
        }
    }
    const CBmpFont* helpFont = screen_.GetFont(AdvSkin::kHelpFont);
    if ((flags & kHelpShown) != 0 && helpFont != nullptr) {
        DrawHelp(sink, *skin, *helpFont);
    }
}

void AdvSettingsOverlay::DrawVolume(ISpriteSink& sink, const IDeviceTexture& skin, const CBmpFont& font,
                                    int volumeRow) const {
    const int volume = Volume(volumeRow);
    const float top = 128 + RowTop(volumeRow);
    for (int segment = 0; segment < 10; ++segment) {
        const float left = 514 + 43 * static_cast<float>(segment);
        // Whole tens light a segment: 45 / 10 is 4, so segments 0 to 3 are white and the other six
        // dark.
        sink.SetColor(segment < volume / 10 ? kWhite : DrawColor{0.3f, 0.3f, 0.3f, 1});
        sink.DrawTexture(skin, {left, top, left + 39, top + 54}, AdvSkin::kPip);
    }
    const std::string value = std::to_string(volume);
    const auto width = static_cast<float>(font.GetTextWidth(value, 0));
    // Half the text width is taken off so that the number stays centred on x 999 whether it has
    // one digit or three.
    font.DrawText(value, 999 - width / 2, 132 + RowTop(volumeRow), kWhite, CBmpFont::kNoBound, 0, 0);
}

void AdvSettingsOverlay::DrawSwitch(const CBmpFont& font, int switchRow) const {
    const bool on = SwitchOf(services_->GetSettings(), switchRow);
    const float y = 132 + RowTop(switchRow);
    font.DrawText("ON", 610, y, WithAlpha(kWhite, on ? 1 : 0.5f), CBmpFont::kNoBound, 0, 0);
    font.DrawText("OFF", 806, y, WithAlpha(kWhite, on ? 0.5f : 1), CBmpFont::kNoBound, 0, 0);
}

void AdvSettingsOverlay::DrawHelp(ISpriteSink& sink, const IDeviceTexture& skin, const CBmpFont& font) const {
    // timer_ is 0 at rest, and with neither slide flag set the offset stays 0, the row's final
    // place.
    const float t = timer_ / kHelpSlideSeconds;
    float offset = 0;
    if ((flags & kHelpSlidingIn) != 0) {
        offset = Easing::Lerp(kHelpTravel, 0, Easing::EaseOut(t));
    } else if ((flags & kHelpSlidingOut) != 0) {
        offset = Easing::Lerp(0, kHelpTravel, Easing::EaseIn(t));
    }
    AdvSkin::DrawHelpRow(sink, skin, font, kHelpRowLayout, 682, offset, 1);
}

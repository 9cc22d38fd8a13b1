/*
 * Edits three volumes and the minimap's place directly in the game's settings. Update moves the
 * row or hands a step to ChangeVolume or MoveMinimap, and both put the change into effect at once,
 * so it can be heard or seen while the tab is open. Saving waits until Close. Draw reads the
 * settings afresh every frame and keeps no copy of them.
 */
#include "ui/config/GameSettingWindow.h"

#include <string>

#include "ui/config/ConfigLayout.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;

constexpr int kGuideSet = 1;
constexpr int kCursorSe = 2;
constexpr int kVolumeStep = 10;
constexpr int kVoiceRow = 2;
constexpr int kLastMinimapPlace = 2;

constexpr float kRowLeft = 256;
constexpr float kRowTop = 174;
constexpr float kRowPitch = 71;
constexpr float kRowHeight = 43;
constexpr float kLabelWidth = 230;
constexpr float kRowRight = 1034;
constexpr float kSegmentLeft = 500;
constexpr float kSegmentPitch = 44;
constexpr float kSegmentWidth = 36;
constexpr float kValueLeft = 954;
constexpr float kValueWidth = 80;
// Row order is shared by the labels, Volume and ChangeVolume; moving a label means changing the
// row tests too.
constexpr const char* kLabels[GameSettingWindow::kRowCount] = {"BGM", "SE", "ボイス", "マップ表示"};
constexpr float kPlaceX[] = {515, 660, 870};
constexpr const char* kPlaces[] = {"ひだり", "ちゅうおう", "みぎ"};

constexpr DrawColor kLit{0.4f, 0.8f, 1.0f, 1.0f};
constexpr DrawColor kUnlit{0.2f, 0.4f, 0.5f, 1.0f};
constexpr DrawColor kLabelBox{0.1f, 0.14f, 0.3f, 0.9f};
constexpr DrawColor kDim{0.5f, 0.5f, 0.5f, 1.0f};

float RowTop(int row) {
    return kRowTop + kRowPitch * static_cast<float>(row);
}

}  // namespace

void GameSettingWindow::Open() {
    row_ = 0;
    Screen().ShowGuideSet(kGuideSet);
}

void GameSettingWindow::Close() {
    Screen().SlideGuideBarOut();
    services_.GetSettings().Save();
}

int GameSettingWindow::Volume(int row) const {
    const GameSetting& settings = services_.GetSettings();
    // Every row other than 0 and 1 reads the voice volume, so callers keep the minimap row away
    // from here.
    return row == 0 ? settings.bgmVolume : row == 1 ? settings.seVolume : settings.voiceVolume;
}

void GameSettingWindow::ChangeVolume(int step) {
    const int volume = Volume(row_) + step;
    // A step that would leave 0 to 100 is refused whole and not clamped: from 95 a step of 10
    // gives 105, and the volume stays at 95 without a sound.
    if (volume < 0 || volume > 100) {
        return;
    }
    GameSetting& settings = services_.GetSettings();
    if (row_ == 0) {
        settings.SetBgmVolume(volume);
    } else if (row_ == 1) {
        settings.SetSeVolume(volume);
    } else {
        settings.SetVoiceVolume(volume);
    }
    Screen().PlaySe(kCursorSe);
    services_.ApplySettings(IConfigServices::kApplyVolumes);
    if (row_ == kVoiceRow) {
        // The last sample's source id goes in so that it is stopped before the new one plays;
        // repeated steps do not pile up voices.
        sampleVoice_ = services_.PlayRouteSampleVoice(sampleVoice_);
    }
}

void GameSettingWindow::MoveMinimap(int step) {
    GameSetting& settings = services_.GetSettings();
    // Computed as an int, so a step left from 0 gives -1 and fails the range test instead of
    // wrapping to 255 in the byte. The places do not wrap around.
    const int place = settings.minimapPosition + step;
    if (place >= 0 && place <= kLastMinimapPlace) {
        settings.minimapPosition = static_cast<std::uint8_t>(place);
        Screen().PlaySe(kCursorSe);
    }
    // Runs even when the place did not change.
    services_.RelayoutMinimap();
}

int GameSettingWindow::Update(float dt) {
    (void)dt;
    auto& keys = Screen().GetKeys();
    if (keys.IsRepeated(MenuButton::kUp) || keys.IsRepeated(MenuButton::kDown)) {
        // Adding kRowCount - 1 steps back by one without a negative remainder, so up from row 0
        // reaches the last row. Up wins when both keys report.
        row_ = (row_ + (keys.IsRepeated(MenuButton::kUp) ? kRowCount - 1 : 1)) % kRowCount;
        Screen().PlaySe(kCursorSe);
    } else if (row_ == kMinimapRow) {
        if (keys.IsPressed(MenuButton::kLeft) || keys.IsPressed(MenuButton::kRight)) {
            MoveMinimap(keys.IsPressed(MenuButton::kLeft) ? -1 : 1);
        }
    } else if (keys.IsRepeated(MenuButton::kLeft) || keys.IsRepeated(MenuButton::kRight)) {
        ChangeVolume(keys.IsRepeated(MenuButton::kLeft) ? -kVolumeStep : kVolumeStep);
    }
    return -1;
}

void GameSettingWindow::DrawRow(int row) const {
    auto& sprites = Screen().GetSprites();
    const Talos::FontLib::CBmpFont* font = Screen().GetFont(0);
    const float top = RowTop(row);
    sprites.FillRect(kLabelBox, {kRowLeft, top, kRowLeft + kLabelWidth, top + kRowHeight});
    if (font == nullptr) {
        // Without a font the row ends at its label box, the volume segments left out too.
        return;
    }
    const float textTop = top + (kRowHeight - static_cast<float>(font->GetLineHeight())) / 2;
    const auto centred = [&](const std::string& text, float left, float width, const DrawColor& colour) {
        const float x = left + (width - static_cast<float>(font->GetTextWidth(text, 0))) / 2;
        font->DrawText(text, x, textTop, colour, UINT32_MAX, 0, 0);
    };
    centred(kLabels[row], kRowLeft, kLabelWidth, Talos::Graphics::kWhite);
    if (row == kMinimapRow) {
        const int place = services_.GetSettings().minimapPosition;
        for (int i = 0; i <= kLastMinimapPlace; ++i) {
            font->DrawText(kPlaces[i], kPlaceX[i], textTop, i == place ? config_layout::kSelectionTint : kDim,
                           UINT32_MAX, 0, 0);
        }
        return;
    }
    const int volume = Volume(row);
    for (int i = 0; i < 10; ++i) {
        const float left = kSegmentLeft + kSegmentPitch * static_cast<float>(i);
        // A segment lights when the volume exceeds its lower bound: 35 lights four (0, 10, 20,
        // 30), 0 lights none and 100 lights all ten.
        sprites.FillRect(10 * i < volume ? kLit : kUnlit,
                         {left, top + 6, left + kSegmentWidth, top + kRowHeight - 6});
    }
    sprites.FillRect(kLabelBox, {kValueLeft, top, kValueLeft + kValueWidth, top + kRowHeight});
    centred(std::to_string(volume), kValueLeft, kValueWidth, Talos::Graphics::kWhite);
}

void GameSettingWindow::Draw() {
    auto& sprites = Screen().GetSprites();
    sprites.ResetStates();
    if (const Talos::Graphics::TextureRef skin = Screen().TryGetWindowSkin()) {
        DrawWindowFrame(sprites, *skin, 228, 148, 829, 312);
    }
    DrawColor mark = config_layout::kSelectionTint;
    mark.a = 0.35f;
    // Drawn before the rows, so their boxes and texts lie over the highlight.
    sprites.FillRect(mark, {kRowLeft, RowTop(row_), kRowRight, RowTop(row_) + kRowHeight});
    for (int row = 0; row < kRowCount; ++row) {
        DrawRow(row);
    }
    sprites.ResetStates();
}

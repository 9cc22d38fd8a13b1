/*
 * Paints the chart and handles its buttons. Enter fixes the row count and restarts the growth,
 * Tick advances it, Update changes the figure or the scale or names the page to switch to, and
 * Draw lays down the frame, the guide lines, the bars and the portraits in that order. All of them
 * work from mode_ and scale_, and scale_ must index a non-negative entry of kThresholds[mode_],
 * because the bars and guide lines divide by that entry.
 */
#include "ui/config/LibraryChartPage.h"

#include <algorithm>
#include <cmath>

#include "ui/config/ConfigLayout.h"
#include "ui/draw/WindowFrame.h"
#include "ui/library/LibraryPortraits.h"
#include "ui/menu/MenuButtons.h"

namespace {

using Talos::Graphics::DrawColor;

constexpr int kToCharacters = 9;
constexpr int kToStatistics = 11;
constexpr int kSe = 0;
constexpr int kSmallFont = 2;

constexpr const char* kModeLabels[] = {"最大レベル", "使用回数", "撃破数"};
constexpr float kModeLabelX[] = {593, 600, 613};
constexpr float kChartLeft = 80;
constexpr float kBaseline = 545;
// A value equal to the scale's maximum gives a bar 229 high. Larger values may rise to 243, which
// ends them at y 302, just inside the frame that starts at 300.
constexpr float kBarSpan = 229;
constexpr float kBarLimit = 243;
constexpr float kBarWidth = 13.5f;
// Under each bar its character's portrait, small; the placeholder for one not met.
constexpr float kIconSide = 22;
constexpr float kIconTop = kBaseline + 4;
constexpr DrawColor kBarTop{237 / 255.0f, 95 / 255.0f, 113 / 255.0f, 1};
constexpr DrawColor kBarBottom{158 / 255.0f, 24 / 255.0f, 24 / 255.0f, 1};
constexpr DrawColor kGuideColour{242 / 255.0f, 221 / 255.0f, 240 / 255.0f, 1};

DrawColor WithAlpha(DrawColor colour, float alpha) {
    colour.a *= alpha;
    return colour;
}

}  // namespace

// Figure and scale are kept, so a return to the page shows the same chart growing anew. The row
// count taken here sets the column width until the next Enter.
void LibraryChartPage::Enter() {
    growth_ = 0;
    shownRows_ = list_.GetRowCount();
}

void LibraryChartPage::Tick(float dt) {
    // Held at 1 because growth_ multiplies the bar heights; DrawBars also waits for 1 before it
    // writes the values.
    growth_ = std::min(growth_ + dt, 1.0f);
}

int LibraryChartPage::RowValue(const LibraryRow& row) const {
    return mode_ == kMaxLevel ? row.maxLevel : mode_ == kTimesUsed ? row.timesUsed : row.defeats;
}

int LibraryChartPage::FitScale() const {
    int largest = 0;
    for (int i = 0; i < list_.GetRowCount(); ++i) {
        largest = std::max(largest, RowValue(*list_.GetRow(i)));
    }
    int last = 0;
    // The thresholds of a figure ascend, so the first one that reaches the largest value is the
    // tightest fit. For times used, a largest value of 320 passes over 100 and gives index 1
    // (500), while 1200 exceeds all three and ends at index 2.
    for (int scale = 0; scale < kScaleCount; ++scale) {
        const int threshold = kThresholds[mode_][scale];
        if (threshold < 0) {
            continue;
        }
        if (threshold >= largest) {
            return scale;
        }
        last = scale;
    }
    return last;
}

void LibraryChartPage::StepScale(int direction) {
    int scale = scale_;
    for (int tries = 0; tries < kScaleCount; ++tries) {
        // Adding kScaleCount keeps the remainder from going negative: 0 - 1 + 3 gives 2. Entries
        // of -1 are stepped over. For the highest level the search comes round to 0 again, so
        // nothing changes and no sound plays.
        scale = (scale + direction + kScaleCount) % kScaleCount;
        if (kThresholds[mode_][scale] >= 0) {
            break;
        }
    }
    if (scale != scale_) {
        scale_ = scale;
        screen_.PlaySe(kSe);
    }
}

int LibraryChartPage::Update(float dt) {
    (void)dt;
    auto& keys = screen_.GetKeys();
    if (keys.IsPressed(kToCharacters) || keys.IsPressed(kToStatistics)) {
        screen_.PlaySe(kSe);
        return keys.IsPressed(kToCharacters) ? GameLibraryWindow::kCharacterPage
                                             : GameLibraryWindow::kStatisticsPage;
    }
    if (keys.IsPressed(MenuButton::kUp) || keys.IsPressed(MenuButton::kDown)) {
        StepScale(keys.IsPressed(MenuButton::kUp) ? -1 : 1);
    } else if (keys.IsPressed(MenuButton::kLeft) || keys.IsPressed(MenuButton::kRight)) {
        // Left adds 2 instead of subtracting 1, so 0 wraps to 2 without a negative remainder. The
        // scale is fitted after mode_ has changed, since an index of 2 carried over to the highest
        // level would select -1.
        mode_ = (mode_ + (keys.IsPressed(MenuButton::kLeft) ? kModeCount - 1 : 1)) % kModeCount;
        scale_ = FitScale();
        growth_ = 0;
        screen_.PlaySe(kSe);
    }
    return -1;
}

void LibraryChartPage::DrawBars(float alpha) const {
    if (shownRows_ <= 0) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kSmallFont);
    const float scaleMax = static_cast<float>(kThresholds[mode_][scale_]);
    // The rows share 1150 pixels, and columns wider than 27 centre their bar by a larger inset.
    // With 25 rows a column is 46 wide and the inset 5 + 9.5, so the first bar starts at 94.5.
    // With 50 rows the column is 23 and the inset stays 5.
    const float column = 1150.0f / static_cast<float>(shownRows_);
    const float inset = 5 + std::max(0.0f, (column - 27) / 2);
    // The smaller of both counts keeps GetRow in range if the list has shrunk since Enter.
    for (int i = 0; i < std::min(shownRows_, list_.GetRowCount()); ++i) {
        const int value = RowValue(*list_.GetRow(i));
        const float height = std::min(static_cast<float>(value) / scaleMax * kBarSpan, kBarLimit) * growth_;
        const float left = kChartLeft + static_cast<float>(i) * column + inset;
        // The gradient in two halves, the lighter on top.
        sprites.FillRect(WithAlpha(kBarTop, alpha),
                         {left, kBaseline - height, left + kBarWidth, kBaseline - height / 2});
        sprites.FillRect(WithAlpha(kBarBottom, alpha),
                         {left, kBaseline - height / 2, left + kBarWidth, kBaseline});
        if (growth_ >= 1 && font != nullptr) {
            font->DrawNumber(value, left - 4, kBaseline - height - 16,
                             WithAlpha(Talos::Graphics::kWhite, alpha), -4);
        }
    }
}

void LibraryChartPage::DrawIcons(float alpha) const {
    const Talos::Graphics::TextureRef portraits = screen_.TryGetImage(library_portraits::kPortraitSlot);
    if (shownRows_ <= 0 || portraits == nullptr) {
        return;
    }
    auto& sprites = screen_.GetSprites();
    sprites.SetColor(WithAlpha(Talos::Graphics::kWhite, alpha));
    // Column and inset must be computed as in DrawBars, or the portraits drift away from their
    // bars.
    const float column = 1150.0f / static_cast<float>(shownRows_);
    const float inset = 5 + std::max(0.0f, (column - 27) / 2);
    for (int i = 0; i < std::min(shownRows_, list_.GetRowCount()); ++i) {
        const LibraryRow& row = *list_.GetRow(i);
        const auto* listed = std::find(kLibraryOrder.begin(), kLibraryOrder.end(), row.type);
        // A row's portrait cell is the position of its type in kLibraryOrder, so a type that is
        // not listed there has no cell and takes the placeholder as well.
        const bool unknown = (row.flags & LibraryRow::kNotRegistered) != 0 || listed == kLibraryOrder.end();
        const int cell =
            unknown ? library_portraits::kPlaceholderCell : static_cast<int>(listed - kLibraryOrder.begin());
        const float centre = kChartLeft + static_cast<float>(i) * column + inset + kBarWidth / 2;
        sprites.DrawTexture(*portraits,
                            {centre - kIconSide / 2, kIconTop, centre + kIconSide / 2, kIconTop + kIconSide},
                            library_portraits::CellSource(cell));
    }
}

void LibraryChartPage::DrawThresholds(float alpha) const {
    auto& sprites = screen_.GetSprites();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kSmallFont);
    const float scaleMax = static_cast<float>(kThresholds[mode_][scale_]);
    for (const int threshold : kThresholds[mode_]) {
        const float share = static_cast<float>(threshold) / scaleMax;
        // A negative threshold needs its own test, as its share is below 1 and would pass the
        // second one.
        if (threshold < 0 || share > 1) {
            continue;
        }
        // With the scale at 500, the line for 100 lies floor(45.8) = 45 above the baseline at y
        // 500, the line for 500 at y 316, and 999 is skipped.
        const float y = kBaseline - std::floor(share * kBarSpan);
        sprites.FillRect(WithAlpha(Talos::Graphics::kWhite, alpha),
                         {kChartLeft, y, kChartLeft + 1160, y + 1});
        if (font != nullptr) {
            font->DrawNumberRightAligned(threshold, 76, y - 9 - static_cast<float>(font->GetLineHeight()) / 2,
                                         WithAlpha(Talos::Graphics::kWhite, alpha), 0);
        }
    }
}

void LibraryChartPage::Draw(float alpha) {
    auto& sprites = screen_.GetSprites();
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(kSmallFont);
    if (skin == nullptr || font == nullptr) {
        return;
    }
    sprites.SetColor(WithAlpha(Talos::Graphics::kWhite, alpha));
    // The highest level has a single scale, so the hint for changing it is left out.
    if (mode_ != kMaxLevel) {
        sprites.DrawTexture(*skin, {1048, 210, 1080, 242}, config_layout::kStepScaleKey);
        font->DrawText("表示倍率きりかえ", 1084, 214, WithAlpha(kGuideColour, alpha), UINT32_MAX, 0, 0);
    }
    sprites.SetColor(WithAlpha(Talos::Graphics::kWhite, alpha));
    sprites.DrawTexture(*skin, {1048, 245, 1080, 277}, config_layout::kStepRecordKey);
    font->DrawText("データ選択", 1084, 249, WithAlpha(kGuideColour, alpha), UINT32_MAX, 0, 0);
    DrawWindowFrame(sprites, *skin, 265, 238, 754, 53);
    font->DrawText(kModeLabels[mode_], kModeLabelX[mode_], 251, WithAlpha(Talos::Graphics::kWhite, alpha),
                   UINT32_MAX, 0, 0);
    DrawWindowFrame(sprites, *skin, kChartLeft, 300, 1160, 245);
    DrawThresholds(alpha);
    DrawBars(alpha);
    DrawIcons(alpha);
}

/*
 * Shows one page of the message log and moves it between older and newer rows. Open takes the row
 * count once and starts at the newest page; Scroll moves offset_, and Draw turns it into a place
 * in the backlog, with the scroll bar computed from the same two numbers. Update returns -1 every
 * time, which leaves cancel and the tab buttons to the configuration menu.
 */
#include "ui/config/BacklogMessageWindow.h"

#include <algorithm>

#include "text/RichTextBuffer.h"
#include "ui/draw/WindowFrame.h"
#include "ui/menu/MenuButtons.h"

namespace {

constexpr int kGuideSet = 0;
constexpr int kCursorSe = 2;

constexpr float kBarX = 1211;
constexpr float kBarWidth = 13;
constexpr float kTrackBottom = 631;
constexpr float kTrackLength = 444;
constexpr float kCap = 13;
constexpr Talos::Graphics::DrawColor kTrackColour{0.15f, 0.18f, 0.3f, 0.8f};
constexpr Talos::Graphics::DrawColor kThumbColour{0.8f, 0.84f, 0.95f, 1.0f};

}  // namespace

void BacklogMessageWindow::Open() {
    offset_ = 0;
    rowCount_ = static_cast<int>(services_.GetBacklog().GetTotalRows());
    Screen().ShowGuideSet(kGuideSet);
}

void BacklogMessageWindow::Close() {
    Screen().SlideGuideBarOut();
}

void BacklogMessageWindow::Scroll(int rows) {
    Screen().PlaySe(kCursorSe);
    if (rowCount_ > kPageRows) {
        // Positive steps go back to older rows. With 20 rows the offset ends at 11, so a page step
        // from 8 lands on 11 and the page stays full.
        offset_ = std::clamp(offset_ + rows, 0, rowCount_ - kPageRows);
    }
}

int BacklogMessageWindow::Update(float dt) {
    (void)dt;
    auto& keys = Screen().GetKeys();
    if (keys.IsRepeated(MenuButton::kUp)) {
        Scroll(1);
    } else if (keys.IsRepeated(MenuButton::kDown)) {
        Scroll(-1);
    } else if (keys.IsPressed(MenuButton::kLeft)) {
        Scroll(kPageRows);
    } else if (keys.IsPressed(MenuButton::kRight)) {
        Scroll(-kPageRows);
    }
    return -1;
}

void BacklogMessageWindow::DrawScrollBar() {
    auto& sprites = Screen().GetSprites();
    sprites.FillRect(kTrackColour, {kBarX, kTrackBottom - kTrackLength, kBarX + kBarWidth, kTrackBottom});
    if (rowCount_ <= 0) {
        return;
    }
    const float count = static_cast<float>(rowCount_);
    const float shown = static_cast<float>(std::min(rowCount_, kPageRows));
    const float offset = static_cast<float>(offset_);
    // The thumb's length is the shown share of the track, caps included. With 18 rows it is 222
    // long, its top at 409 for offset 0 and at 187, the track's top, for offset 9.
    const float middle = shown * kTrackLength / count - 2 * kCap;
    if (middle > 0) {
        const float top = kTrackBottom - (shown + offset) * kTrackLength / count;
        sprites.FillRect(kThumbColour, {kBarX, top, kBarX + kBarWidth, top + middle + 2 * kCap});
        return;
    }
    // From 154 rows on the share is no longer than the two caps, so the thumb stays 26 long and
    // travels the remaining 418. Here count exceeds shown, so the divisor is not zero.
    const float top = kTrackBottom - 2 * kCap - offset * (kTrackLength - 2 * kCap) / (count - shown);
    sprites.FillRect(kThumbColour, {kBarX, top, kBarX + kBarWidth, top + 2 * kCap});
}

void BacklogMessageWindow::Draw() {
    auto& sprites = Screen().GetSprites();
    if (const Talos::Graphics::TextureRef skin = Screen().TryGetWindowSkin()) {
        sprites.ResetStates();
        DrawWindowFrame(sprites, *skin, 40, 160, 1200, 490);
    }
    DrawScrollBar();
    const RichTextBuffer& backlog = services_.GetBacklog();
    if (rowCount_ > 0 && backlog.IsSetUp()) {
        // The page's top row lies this many rows back, counted from the newest; a log shorter than
        // a page starts at its oldest row.
        const int rows = std::min(rowCount_, offset_ + kPageRows);
        const RichTextBuffer::RowPosition start = backlog.FindRow(static_cast<std::uint32_t>(rows));
        backlog.DrawPage(start.age, start.rowsToSkip);
    }
    sprites.ResetStates();
}

/*
 * Keeps the position in the backlog and draws it with its scroll bar and help row. Show sets the
 * starting line, MoveSelection turns buttons into a line for Select, and Select moves the visible
 * window just far enough to contain it. Draw only reads this state, so the help row slides only
 * while Update is called. Line numbers grow with age, so a larger number lies further up the
 * scroll bar.
 */
#include "rules/story/AdvBacklogView.h"

#include <algorithm>

#include "rules/story/AdvSkin.h"
#include "talos/Utility/Easing.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
namespace Easing = Talos::Utility::Easing;

namespace {

constexpr float kTrackLeft = 1214;
constexpr float kTrackRight = 1246;
constexpr float kTrackSpan = 597;
constexpr float kCap = 13;
constexpr float kHelpTravel = 590;

constexpr AdvSkin::HelpItem kHelpItems[] = {
    {AdvSkin::Key::kDirections, 710, "スクロール", 745},
    {AdvSkin::Key::kLeftRight, 862, "ページおくり", 898},
    {AdvSkin::Key::kDecide, 1035, "声をきく", 1070},
    {AdvSkin::Key::kCancel, 1168, "もどる", 1202},
};
constexpr AdvSkin::HelpRow kHelpRow{690, 740, 688, 690, kHelpItems};

}  // namespace

void AdvBacklogView::Reset() {
    lowestLine = firstVisible = selected = 0;
    timer_ = 0;
    // Masking with kHelpHidden keeps that flag alone, which also ends a slide in progress.
    flags &= kHelpHidden;
}

void AdvBacklogView::Show(int line) {
    lowestLine = firstVisible = selected = line;
    timer_ = 0;
    if ((flags & kHelpHidden) == 0) {
        flags |= kHelpSlidingIn;
    }
}

void AdvBacklogView::MoveSelection() {
    auto& keys = screen_.GetKeys();
    // One direction is handled per call, with up tested first, then down, left and right.
    if (keys.IsRepeated(MenuButton::kUp)) {
        Select(selected + 1);
    } else if (keys.IsRepeated(MenuButton::kDown)) {
        Select(selected - 1);
    } else if (keys.IsRepeated(MenuButton::kLeft)) {
        Select(selected + kShownLines);
    } else if (keys.IsRepeated(MenuButton::kRight)) {
        Select(selected - kShownLines);
    }
}

void AdvBacklogView::Select(int line) {
    const int oldest = text_ != nullptr ? text_->GetCount() - 1 : lowestLine;
    // The upper bound is raised to lowestLine because std::clamp needs its bounds in order, and an
    // empty or short ring would put oldest below it. With lowestLine 2 and 10 lines, the selection
    // stays within 2 to 9.
    selected = std::clamp(line, lowestLine, std::max(lowestLine, oldest));
    if (selected < firstVisible) {
        firstVisible = selected;
    } else if (selected >= firstVisible + kShownLines) {
        firstVisible = selected - (kShownLines - 1);
    }
}

void AdvBacklogView::Update(float dt) {
    if ((flags & kHelpSlidingIn) == 0) {
        return;
    }
    timer_ += dt;
    if (timer_ >= kHelpSlideSeconds) {
        flags &= ~kHelpSlidingIn;
        timer_ = 0;
    }
}

int AdvBacklogView::VisibleCount() const {
    const int viewable = text_ != nullptr ? text_->GetCount() - lowestLine : 0;
    // Never returns 0, even for an empty ring, so DrawThumb checks the line count for itself.
    return viewable <= 1 ? 1 : std::min(viewable, kShownLines);
}

void AdvBacklogView::Draw() const {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (text_ == nullptr || skin == nullptr) {
        return;
    }
    ISpriteSink& sink = screen_.GetSprites();
    sink.ResetStates();
    // The dimming goes down first so that the frame, help, thumb and text stay at full brightness.
    sink.FillRect({0, 0, 0, 0.5f}, {0, 0, 1280, 720});
    DrawFrame(sink, *skin);
    if ((flags & kHelpHidden) == 0) {
        DrawHelp(sink, *skin);
    }
    DrawThumb(sink, *skin);
    text_->DrawStoryBacklog(VisibleCount(), firstVisible, selected);
}

void AdvBacklogView::DrawFrame(ISpriteSink& sink, const IDeviceTexture& skin) const {
    sink.SetColor(Talos::Graphics::kWhite);
    sink.DrawTexture(skin, {624, 8, 684, 40}, AdvSkin::kArrow);
    sink.DrawTexture(skin, {624, 712, 684, 680}, AdvSkin::kArrow);  // flipped: pointing down
    sink.DrawTexture(skin, {kTrackLeft, 40, kTrackRight, 680}, AdvSkin::kBand);
}

// The thumb's share of the track is the share of lines shown; its caps are 13 pixels each.
void AdvBacklogView::DrawThumb(ISpriteSink& sink, const IDeviceTexture& skin) const {
    const int viewable = text_->GetCount() - lowestLine;
    // Also keeps the divisions by g below away from zero.
    if (viewable <= 0) {
        return;
    }
    const auto g = static_cast<float>(viewable);
    const auto h = static_cast<float>(VisibleCount());
    // The length is that of the middle part, without the two caps. With 10 lines and 3 shown it is
    // 179.1 - 26 = 153.1.
    const float length = h * kTrackSpan / g - 2 * kCap;
    const auto above = static_cast<float>(firstVisible - lowestLine);
    sink.SetColor(Talos::Graphics::kWhite);
    if (length <= 0) {
        // From 69 lines on, with 3 shown, the share no longer exceeds the caps, so a fixed thumb
        // of 26 pixels is used. Its top runs from 633 at the newest lines to 62 at the oldest; g
        // exceeds h here, so the divisor is not zero.
        const float top = 633 - above * (kTrackSpan - 2 * kCap) / (g - h);
        sink.DrawTexture(skin, {kTrackLeft, top, kTrackRight, top + 2 * kCap}, AdvSkin::kThumb);
        return;
    }
    // Measured up from the bottom at 659. With 10 lines and 3 shown, the top is 479.9 at the
    // newest position and 62 at the oldest, where above is 7.
    const float top = 659 - (above + h) * kTrackSpan / g;
    sink.DrawTexture(skin, {kTrackLeft, top, kTrackRight, top + kCap}, AdvSkin::kThumb);
    sink.DrawTexture(skin, {kTrackLeft, top + kCap, kTrackRight, top + kCap + length}, AdvSkin::kThumb);
    sink.DrawTexture(skin, {kTrackLeft, top + kCap + length, kTrackRight, top + 2 * kCap + length},
                     AdvSkin::kThumb);
}

void AdvBacklogView::DrawHelp(ISpriteSink& sink, const IDeviceTexture& skin) const {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(AdvSkin::kHelpFont);
    if (font == nullptr) {
        return;
    }
    // The offset starts from kHelpTravel and eases towards 0. Update clears the flag once the time
    // is reached, after which the row rests at 0.
    const float offset = (flags & kHelpSlidingIn) != 0
                             ? Easing::Lerp(kHelpTravel, 0, Easing::EaseOut(timer_ / kHelpSlideSeconds))
                             : 0;
    AdvSkin::DrawHelpRow(sink, skin, *font, kHelpRow, 682, offset, 1);
}

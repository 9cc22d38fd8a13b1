#include "text/LogDisplay.h"

#include <algorithm>

namespace {

constexpr float kScreenWidth = 1280;
constexpr std::uint8_t kRightSide = 1;  // LogPosition of a log at the right edge
constexpr float kBrightUpTo = 0.7f;     // rows in the lower 70 % of the slots keep their colour
constexpr float kDarkest = 0.4f;        // the colour left in the top slot

}  // namespace

LogDisplay::LogDisplay(RichTextBuffer& buffer, const GameSetting& settings, TurnSource turns)
    : buffer_(buffer),
      settings_(settings),
      turns_(std::move(turns)),
      scrollInterval_(settings.logLineScrollTime),
      displayTime_(settings.logDisplayTime),
      originX_(settings.logOriginX),
      originY_(settings.logOriginY),
      skipWait_(settings.logSkipWait) {}

void LogDisplay::OnLinesAdded(int n, bool immediate) {
    if (n == 0) {
        return;
    }
    const std::uint32_t turn = CurrentTurn();
    if (!immediate) {
        if (scrollTimer_ > 0 && (turn == lastTurn_ || !skipWait_)) {
            queued_ += n;
            if (queued_ >= RichTextBuffer::kCapacity) {
                queued_ = 0;
                ShowAtOnce(n);
            }
        } else {
            queued_ = 0;
            ShowAtOnce(n);
        }
        shownTime_ = 0;
    }
    lastTurn_ = turn;
}

void LogDisplay::ShowAtOnce(int n) {
    shown_ += n;
    scrollTimer_ = scrollInterval_;
}

void LogDisplay::Update(float dt) {
    if (scrollTimer_ > 0) {
        scrollTimer_ -= dt;
        // A step that ends exactly at 0 ends too, so that a waiting record never stays hidden.
        if (scrollTimer_ <= 0 && queued_ > 0) {
            ++shown_;
            --queued_;
            scrollTimer_ = scrollInterval_;
        }
    } else if (displayTime_ > 0 && shownTime_ < displayTime_) {
        shownTime_ += dt;
    }
}

void LogDisplay::Draw() const {
    const float p =
        scrollTimer_ > 0 && scrollInterval_ > 0 ? std::min(scrollTimer_ / scrollInterval_, 1.0f) : 0;
    // With no rows set, one row still shows; the darkening below divides by the slots above it.
    const int slots = std::max<int>(settings_.logRowCount, 1) + 1;
    // The on-screen log may have been emptied under the display (a new floor): only the records it
    // still holds are drawn, never the oldest again in the slots of those gone.
    const int held = std::max(static_cast<int>(buffer_.GetCount()) - queued_, 0);
    const int visible = std::min({shown_, slots, held});
    const float lineStep = buffer_.lineStep;
    float x = originX_;
    if (settings_.logPosition == kRightSide) {
        x = kScreenWidth - originX_ - static_cast<float>(buffer_.GetWidthLimit());
    }
    for (int i = 0; i < visible; ++i) {
        const float height = static_cast<float>(i) / static_cast<float>(slots - 1);
        const float level =
            height <= kBrightUpTo ? 1 : 1 - (1 - kDarkest) * (height - kBrightUpTo) / (1 - kBrightUpTo);
        float alpha = 1;
        if (i == 0) {
            alpha = 1 - p * p;
        } else if (i == slots - 1) {
            alpha = p * p;
        }
        const float y = originY_ + lineStep * static_cast<float>(slots - 1 - i) + p * lineStep;
        buffer_.DrawLine(queued_ + i, x, y, {level, level, level, alpha});
    }
}

void LogDisplay::Reset() {
    shown_ = 0;
    queued_ = 0;
    buffer_.Clear();
}

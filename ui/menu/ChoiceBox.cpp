/*
 * Holds a short list of texts with a cursor and draws them as framed rows centred on a 1280 pixel
 * wide screen. One timer drives everything: before a decision it loops for the pulse of the chosen
 * row, and after Decide it runs once through flash, pause and fade-out. Draw only reads that
 * state, so the animation advances only through Tick. The decision counts as made for callers once
 * IsDecided turns true, not at Decide itself.
 */
#include "ui/menu/ChoiceBox.h"

#include <cmath>

#include "talos/Utility/Easing.h"

using Talos::FontLib::CBmpFont;
using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;
namespace Easing = Talos::Utility::Easing;

namespace {

constexpr float kRowHeight = 95;
constexpr float kRowPitch = 116;
constexpr float kCapWidth = 48;
constexpr int kTextSpacing = 3;

constexpr TaRect kNormalCap{148, 0, 196, 95};
constexpr TaRect kNormalMiddle{196, 0, 236, 95};
constexpr TaRect kHighlightCap{462, 182, 486, 230};
constexpr TaRect kHighlightMiddle{484, 182, 504, 230};

constexpr DrawColor kDimmed{0.3f, 0.3f, 0.3f, 0.9f};

DrawColor WithAlpha(DrawColor color, float alpha) {
    color.a = alpha;
    return color;
}

}  // namespace

// Empties the list for new choices but keeps the image, the cursor and the hidden and narrow
// flags; Release drops more.
void ChoiceBox::Clear() {
    for (std::string& choice : choices_) {
        choice.clear();
    }
    count_ = 0;
    flags_ &= ~kDecided;
    timer_ = 0;
}

// A null text or one beyond kMaxChoices is ignored. Each choice added puts the cursor back on the
// first row, so a preselected row must be set after the last one.
void ChoiceBox::AddChoice(const char* text) {
    if (text == nullptr || count_ >= kMaxChoices) {
        return;
    }
    choices_[count_++] = text;
    flags_ &= ~kDecided;
    cursor_ = 0;
}

// Wraps at both ends, so callers may pass the cursor plus or minus one: with three choices -1
// selects row 2 and 3 selects row 0. The timer restarts so that the pulse begins anew on the
// chosen row.
void ChoiceBox::SetCursor(int n) {
    timer_ = 0;
    if (n < 0) {
        cursor_ = count_ > 0 ? count_ - 1 : 0;
    } else if (n >= count_) {
        cursor_ = 0;
    } else {
        cursor_ = static_cast<std::uint8_t>(n);
    }
}

void ChoiceBox::Decide() {
    // The timer must restart here, as the looping time of the pulse would otherwise skip part of
    // the flash.
    flags_ |= kDecided;
    timer_ = 0;
}

void ChoiceBox::Tick(float dt) {
    timer_ += dt;
    if ((flags_ & kDecided) != 0) {
        // Stops at the end value, so IsDecided stays true and the time does not grow while the
        // owner takes up the decision.
        timer_ = std::fmin(timer_, kDecisionSeconds);
    } else {
        // Keeps the time within one second, the period over which the pulse repeats.
        timer_ = std::fmod(timer_, 1.0f);
    }
}

bool ChoiceBox::IsDecided() const {
    return (flags_ & kDecided) != 0 && timer_ >= kDecisionSeconds;
}

void ChoiceBox::Release() {
    for (std::string& choice : choices_) {
        // Swapping with an empty temporary gives up the string's memory, which clear() would keep.
        std::string().swap(choice);
    }
    image_ = nullptr;
    count_ = 0;
    cursor_ = 0;
    timer_ = 0;
    // Only the narrow layout survives; the hidden and decided flags are dropped.
    flags_ &= kNarrow;
}

float ChoiceBox::RowTop(int k) const {
    // The fewer the rows, the lower they start: two stand at 164 and 280, three at 112, 228 and
    // 344, and four at 48, 164, 280 and 396.
    const float first = count_ <= 2 ? 164.0f : count_ == 3 ? 112.0f : 48.0f;
    return first + kRowPitch * static_cast<float>(k);
}

void ChoiceBox::Draw(ISpriteSink& sink, const CBmpFont& font) const {
    // A single choice is not drawn, although it can still be decided.
    if ((flags_ & kHidden) != 0 || count_ < 2 || image_ == nullptr) {
        return;
    }
    const Talos::Graphics::TextureRef skin = image_->TryGetTexture(0);
    if (skin == nullptr) {
        return;
    }
    sink.ResetStates();
    if ((flags_ & kDecided) == 0) {
        // The other rows come first, so the chosen one lies on top when it grows.
        DrawOthers(sink, font, *skin, kDimmed.a);
        DrawRow(sink, font, *skin, cursor_,
                {1 + 0.049999952f * Easing::PulseWave(timer_), Talos::Graphics::kWhite});
    } else if (timer_ < 0.5f) {
        DrawOthers(sink, font, *skin, kDimmed.a);
        DrawDecisionFlash(sink, font, *skin);
    } else if (timer_ < 0.7f) {
        DrawOthers(sink, font, *skin, kDimmed.a);
        DrawRow(sink, font, *skin, cursor_, {1, Talos::Graphics::kWhite});
    } else {
        // The fade starts slowly because v is squared: at 0.8 seconds v is 0.25, so the chosen row
        // has alpha 0.75 and the others 0.675. It reaches zero at 0.9 seconds.
        const float v = std::pow((timer_ - 0.7f) / 0.2f, 2.0f);
        DrawOthers(sink, font, *skin, kDimmed.a * (1 - v));
        DrawRow(sink, font, *skin, cursor_, {1, WithAlpha(Talos::Graphics::kWhite, 1 - v)});
    }
}

void ChoiceBox::DrawOthers(ISpriteSink& sink, const CBmpFont& font, const IDeviceTexture& skin,
                           float alpha) const {
    for (int k = 0; k < count_; ++k) {
        if (k != cursor_) {
            DrawRow(sink, font, skin, k, {0.9f, WithAlpha(kDimmed, alpha)});
        }
    }
}

// The first half second after a decision: the chosen row, a fading highlight over it, and a
// fading copy growing to one and a half times its size with the highlight again over it.
void ChoiceBox::DrawDecisionFlash(ISpriteSink& sink, const CBmpFont& font, const IDeviceTexture& skin) const {
    // Stretches the half second to 0 .. 1, the range in which both curves run.
    const float u = 2 * timer_;
    const float highlightAlpha = 1 - Easing::Smoothstep(u);
    const float e = Easing::EaseOut(u);
    const float top = RowTop(cursor_);
    const RowLook chosen{1, Talos::Graphics::kWhite};
    DrawRow(sink, font, skin, cursor_, chosen);
    DrawRowFrame(sink, skin, top, {1, WithAlpha(Talos::Graphics::kWhite, highlightAlpha)}, true);
    const RowLook copy{1 + 0.5f * e, WithAlpha(Talos::Graphics::kWhite, 1 - e)};
    DrawRow(sink, font, skin, cursor_, copy);
    // The highlight follows the copy's scale but fades on its own curve, so the two need not
    // vanish at the same rate.
    DrawRowFrame(sink, skin, top, {copy.scale, WithAlpha(Talos::Graphics::kWhite, highlightAlpha)}, true);
}

void ChoiceBox::DrawRow(ISpriteSink& sink, const CBmpFont& font, const IDeviceTexture& skin, int k,
                        const RowLook& look) const {
    const float top = RowTop(k);
    DrawRowFrame(sink, skin, top, look, false);
    DrawRowText(font, k, top, look);
}

void ChoiceBox::DrawRowFrame(ISpriteSink& sink, const IDeviceTexture& skin, float top, const RowLook& look,
                             bool highlight) const {
    const float s = look.scale;
    // Half the added height goes above and half below, so the row keeps its centre: scale 1.1
    // gives 4.75 pixels each way. A scale below 1 makes this negative and the row shrinks inwards.
    const float grow = (s - 1) * kRowHeight / 2;
    const float rowTop = top - grow;
    const float rowBottom = top + kRowHeight + grow;
    const bool narrow = (flags_ & kNarrow) != 0;
    // The three pieces must meet without a gap, so each edge is derived from the one before. At
    // scale 1 the wide frame has its edges at 96, 144, 1136 and 1184, the narrow one at 288, 336,
    // 947 and 995.
    const float left = 640 - (narrow ? 352.0f : 544.0f) * s;
    const float middleEnd = 640 + (narrow ? 307.0f : 496.0f) * s;
    const float right = middleEnd + kCapWidth * s;
    const TaRect& cap = highlight ? kHighlightCap : kNormalCap;
    const TaRect& middle = highlight ? kHighlightMiddle : kNormalMiddle;
    sink.SetColor(look.color);
    sink.DrawTexture(skin, {left, rowTop, left + kCapWidth * s, rowBottom}, cap);
    sink.DrawTexture(skin, {left + kCapWidth * s, rowTop, middleEnd, rowBottom}, middle);
    sink.DrawTexture(skin, {right, rowTop, middleEnd, rowBottom}, cap);  // the left cap mirrored
}

void ChoiceBox::DrawRowText(const CBmpFont& font, int k, float top, const RowLook& look) const {
    const std::string& text = choices_[k];
    const int width = static_cast<int>(font.GetTextWidth(text, 0));
    const int lineHeight = font.GetLineHeight();
    // Exact comparison is enough, as the resting looks pass a literal 1. Integer halving here
    // keeps unscaled text on whole pixels if the row top is whole: a width of 301 starts at 489,
    // not 489.5.
    if (look.scale == 1.0f) {
        const float x = static_cast<float>((1280 - width) / 2);
        const float y = top + static_cast<float>((93 - lineHeight) / 2);
        font.DrawText(text, x, y, look.color, UINT32_MAX, kTextSpacing, 0);
        return;
    }
    const float x = (1280 - static_cast<float>(width) * look.scale) / 2;
    // The 1 subtracted matches the 93 used above in place of the row height of 95. For a line
    // height of 32 the offset is 30 unscaled and 30.5 here at a scale near 1, so the text hardly
    // jumps when scaling sets in.
    const float y = top + (kRowHeight - look.scale * static_cast<float>(lineHeight)) / 2 - 1;
    font.DrawTextScaled(text, x, y, look.color, look.scale, kTextSpacing, 0);
}

/*
 * Runs a bar of button hints that slides in from the right edge and out again, one set at a time.
 * Show only records a wish; Update turns it into movement, so a new set waits until the old one
 * has slid out and the state has passed through Hidden. Draw reads the state, the timer and the
 * current set without changing them and places everything from the set's measured width.
 * MeasureSet and DrawEntries must therefore step through the entries alike.
 */
#include "ui/hud/GuideBar.h"

#include <algorithm>
#include <cstdint>

#include "talos/Utility/Easing.h"

using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::TaRect;

namespace Easing = Talos::Utility::Easing;

namespace {

constexpr float kScreenWidth = 1280;
constexpr float kIconTop = 688;
constexpr float kLabelTop = 690;
constexpr float kLabelGap = 4;
constexpr float kEntryGap = 16;
constexpr int kLabelSpacing = 2;
constexpr TaRect kCap{416, 384, 443, 424};
constexpr TaRect kBody{466, 384, 467, 424};

float IconWidth(const GuideEntry& entry) {
    return entry.icon != nullptr ? entry.icon->right - entry.icon->left : 0;
}

float LabelWidth(const GuideEntry& entry, const Talos::FontLib::CBmpFont& font) {
    return entry.label != nullptr ? static_cast<float>(font.GetTextWidth(entry.label, kLabelSpacing)) : 0;
}

}  // namespace

GuideBar::GuideBar(Talos::Graphics::ISpriteSink& sink, const Talos::FontLib::CBmpFont* font,
                   const bool& enabled)
    : sink_(sink), font_(font), enabled_(enabled) {}

// A later request replaces one that is still waiting, and asking for the set already shown makes
// it slide out and in again.
void GuideBar::Show(int set) {
    if (enabled_ && set >= 0 && set < kSetCount) {
        requested_ = set;
    }
}

void GuideBar::Hide() {
    if (state_ != State::Hidden) {
        state_ = State::SlidingOut;
        timer_ = 0;
        requested_ = -1;
    }
}

void GuideBar::Update(float dt) {
    switch (state_) {
        case State::Hidden:
            if (requested_ >= 0) {
                state_ = State::SlidingIn;
                current_ = requested_;
                timer_ = 0;
                requested_ = -1;
            }
            return;
        case State::SlidingIn:
            if (timer_ >= kSlideSeconds) {
                state_ = State::Shown;
            }
            timer_ += dt;
            return;
        case State::SlidingOut:
            // current_ is cleared after the slide, not before, because Draw still needs the set
            // while it leaves. A waiting request is picked up by the next Update.
            if (timer_ >= kSlideSeconds) {
                state_ = State::Hidden;
                current_ = -1;
            }
            timer_ += dt;
            return;
        case State::Shown:
            // requested_ is kept through the slide out, so Hidden finds it there and slides the
            // new set in.
            if (requested_ >= 0) {
                state_ = State::SlidingOut;
                timer_ = 0;
            }
            return;
    }
}

// An icon 32 wide with a label 60 wide gives 32 + 60 + 4 + 16 = 112. The gap after the last entry
// counts too and stays as a right margin.
float GuideBar::MeasureSet(int set, const Talos::FontLib::CBmpFont& font) {
    float width = 0;
    for (const GuideEntry& entry : EntriesOf(set)) {
        width += IconWidth(entry);
        if (entry.label != nullptr) {
            width += LabelWidth(entry, font) + kLabelGap;
        }
        width += kEntryGap;
    }
    return width;
}

void GuideBar::Draw() const {
    if (state_ == State::Hidden || image_ == nullptr || font_ == nullptr) {
        return;
    }
    const Talos::Graphics::TextureRef texture = image_->TryGetTexture(0);
    if (texture == nullptr) {
        return;
    }
    const float width = MeasureSet(current_, *font_);
    // A set 200 wide rests at 1080; both slides move it by its own width, so the far end is 1280,
    // the screen's edge.
    const float rest = kScreenWidth - width;
    const float u = timer_ / kSlideSeconds;
    switch (state_) {
        case State::Shown:
            DrawAt(*texture, rest, 1);
            break;
        case State::SlidingIn:
            DrawAt(*texture, rest + width * (1 - Easing::EaseOut(u)), std::clamp(u, 0.0f, 1.0f));
            break;
        case State::SlidingOut:
            DrawAt(*texture, rest + width * Easing::EaseIn(u), std::clamp(1 - u, 0.0f, 1.0f));
            break;
        case State::Hidden:
            break;
    }
}

void GuideBar::DrawAt(const IDeviceTexture& texture, float x, float alpha) const {
    const float width = MeasureSet(current_, *font_);
    sink_.SetColor({1, 1, 1, alpha});
    sink_.DrawTexture(texture, {x - 26, 680, x + 1, 720}, kCap);
    // The body's source is a single pixel column, stretched over the whole width of the set.
    sink_.DrawTexture(texture, {x + 1, 680, x + 1 + width, 720}, kBody);
    DrawEntries(texture, x, alpha);
}

void GuideBar::DrawEntries(const IDeviceTexture& texture, float x, float alpha) const {
    for (const GuideEntry& entry : EntriesOf(current_)) {
        if (entry.icon != nullptr) {
            const float width = IconWidth(entry);
            sink_.SetColor({1, 1, 1, alpha});
            sink_.DrawTexture(texture, {x, kIconTop, x + width, kIconTop + 32}, *entry.icon);
            x += width;
        }
        if (entry.label != nullptr) {
            font_->DrawText(entry.label, x + kLabelGap, kLabelTop, {1, 1, 1, alpha}, UINT32_MAX,
                            kLabelSpacing, 0);
            x += kLabelGap + LabelWidth(entry, *font_);
        }
        x += kEntryGap;
    }
}

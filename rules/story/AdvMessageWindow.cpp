/*
 * Runs the window from a word of flag bits and a timer each for the window, the name plate and the
 * gauge. The flags say whether a piece is hidden, coming or leaving, and its timer counts that
 * phase from 0. Update takes the speed keys first, then moves plate, gauge and window, and reveals
 * text last, so each step works with the states set earlier in the same call. Draw leaves that
 * state alone and derives positions and alphas from it. Line numbers count down to the newest, 0,
 * and -1 means no line.
 */
#include "rules/story/AdvMessageWindow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rules/story/AdvSkin.h"
#include "talos/Utility/Easing.h"
#include "talos/Utility/ShiftJis.h"
#include "ui/draw/ColourMath.h"
#include "ui/menu/MenuButtons.h"

using Talos::Graphics::DrawColor;
using Talos::Graphics::IDeviceTexture;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::kWhite;
namespace Easing = Talos::Utility::Easing;

namespace {

// Indexed by speeds 0 to 3; the instant speed 4 has no entry, as UpdateReveal handles it before
// asking for a delay.
constexpr float kRevealDelays[] = {0.2f, 0.15f, 0.1f, 0.05f};
constexpr float kHelpTravel = 1277;
constexpr float kPlateExtra = 161;
constexpr float kPipX[] = {1154, 1176, 1198, 1220, 1242};
constexpr DrawColor kUnlit{0.3f, 0.3f, 0.3f, 1};

constexpr AdvSkin::HelpItem kHelpItems[] = {
    {AdvSkin::Key::kCancel, 28, "会話をけす", 63},   {AdvSkin::Key::kBacklog, 182, "りれき", 215},
    {AdvSkin::Key::kSkip, 292, "はやおくり", 351},   {AdvSkin::Key::kLeftRight, 469, "テキスト速度", 504},
    {AdvSkin::Key::kSettings, 646, "せってい", 682}, {AdvSkin::Key::kAuto, 778, "オートモード", 837},
    {AdvSkin::Key::kEnd, 973, "会話をおわる", 1034}, {AdvSkin::Key::kDecide, 1174, "つぎへ", 1210},
};
constexpr AdvSkin::HelpRow kHelpRow{3, 53, 688, 689, kHelpItems};

// Two bytes more of the line, moved on by one when they would stop inside a double-byte character.
std::uint32_t StepReveal(const RichTextLine& line, std::uint32_t revealed) {
    const std::uint32_t next = revealed + 2;
    for (const TextBlock& block : line) {
        if (!block.IsBody() || block.IsIcon() || block.IsRuby()) {
            continue;
        }
        const auto start = static_cast<std::uint32_t>(block.RevealIndex());
        // Only a stop strictly inside the block can split a character; a stop on either edge
        // already lies between two.
        if (next <= start || next >= start + block.text.size()) {
            continue;
        }
        // Counts the bytes of whole characters before the stop. If the block starts with a
        // one-byte character and then a double-byte one, revealed 0 gives next 2 but only 1 whole
        // byte, so the result is 0 + 1 + 2 = 3, just after the second character.
        const std::size_t whole = Talos::Utility::SjisPrefixLength(block.text, next - start);
        return whole == next - start ? next : start + static_cast<std::uint32_t>(whole) + 2;
    }
    // May lie past the line's end; UpdateReveal limits it to the length.
    return next;
}

// Turns a running slide back: the time it has left becomes the time the reverse has run.
float Reversed(float timer) {
    // At 0.05 s into opening the alpha is 0.25; the timer becomes 0.15, and closing from there
    // gives 1 - 0.15 / 0.2 = 0.25 again, so the fade does not jump.
    return AdvMessageWindow::kSlideSeconds - timer;
}

}  // namespace

float AdvMessageWindow::RevealDelay(std::uint8_t speed) {
    return kRevealDelays[std::min<std::uint8_t>(speed, 3)];
}

void AdvMessageWindow::Reset() {
    currentLine = -1;
    revealed = 0;
    revealTimer_ = cursorTimer_ = openTimer_ = plateTimer_ = gaugeTimer_ = 0;
    flags = (flags & kHelpHidden) | kDefaultFlags;
}

void AdvMessageWindow::Open() {
    if (!Has(kClosed | kClosing)) {
        return;
    }
    // Worked out before the flags change, as kClosing tells a window to be turned back from a
    // closed one, which starts at 0.
    openTimer_ = Has(kClosing) ? Reversed(openTimer_) : 0;
    flags = (flags & ~(kClosed | kClosing)) | kOpening;
    cursorTimer_ = 0;
    if (CurrentLineHasSpeaker()) {
        SlidePlateIn();
    }
}

void AdvMessageWindow::Close(bool animated) {
    if (!animated) {
        // This also ends any movement of plate and gauge. Their timers can stay as they are, since
        // a hidden piece starts again from 0.
        flags = (flags & (kAutoIndicator | kNoWait | kHelpHidden)) | kDefaultFlags;
        openTimer_ = 0;
        return;
    }
    if (Has(kClosed | kClosing)) {
        return;
    }
    openTimer_ = Has(kOpening) ? Reversed(openTimer_) : 0;
    flags = (flags & ~kOpening) | kClosing;
    SlidePlateOut();
    HideGauge();
}

void AdvMessageWindow::NextLine() {
    if (currentLine >= 0) {
        --currentLine;
    }
    // The step above must come first, since LineLength looks at currentLine. Past the newest line
    // the length is 0 and nothing counts as revealing.
    revealed = textSpeed >= kInstantSpeed ? LineLength() : 0;
    revealTimer_ = 0;
    if (IsPlateShown() && currentLine < 0) {
        SlidePlateOut();
    }
}

void AdvMessageWindow::RevealLine() {
    revealed = LineLength();
}

bool AdvMessageWindow::IsRevealing() const {
    return revealed < LineLength();
}

// Gives 0 without a ring, a current line or an entry for it in the ring, so callers can compare
// revealed with it unchecked.
std::uint32_t AdvMessageWindow::LineLength() const {
    const RichTextLine* line = text_ != nullptr && currentLine >= 0 ? text_->GetLine(currentLine) : nullptr;
    return line != nullptr ? line->revealLength : 0;
}

bool AdvMessageWindow::CurrentLineHasSpeaker() const {
    const RichTextLine* line = text_ != nullptr && currentLine >= 0 ? text_->GetLine(currentLine) : nullptr;
    return line != nullptr && line->nameWidth > 0;
}

bool AdvMessageWindow::IsPlateShown() const {
    return !Has(kPlateHidden | kPlateSlidingOut | kClosed);
}

void AdvMessageWindow::SlidePlateIn() {
    if (Has(kPlateSlidingOut)) {
        plateTimer_ = Reversed(plateTimer_);
    } else if (Has(kPlateHidden)) {
        plateTimer_ = 0;
    } else {
        return;
    }
    flags = (flags & ~(kPlateSlidingOut | kPlateHidden)) | kPlateSlidingIn;
}

void AdvMessageWindow::SlidePlateOut() {
    StartLeaving({kPlateHidden, kPlateSlidingIn, kPlateSlidingOut}, plateTimer_);
}

// A hidden gauge starts to fade in, a fading one turns back, a shown one stays longer, and one
// still appearing just carries on.
void AdvMessageWindow::ShowGauge() {
    if (Has(kGaugeHidden)) {
        flags = (flags & ~kGaugeHidden) | kGaugeAppearing;
        gaugeTimer_ = 0;
    } else if (Has(kGaugeDisappearing)) {
        flags = (flags & ~kGaugeDisappearing) | kGaugeAppearing;
        gaugeTimer_ = Reversed(gaugeTimer_);
    } else if (!Has(kGaugeAppearing)) {
        gaugeTimer_ = 0;  // shown: another three seconds
    }
}

void AdvMessageWindow::HideGauge() {
    StartLeaving({kGaugeHidden, kGaugeAppearing, kGaugeDisappearing}, gaugeTimer_);
}

void AdvMessageWindow::StartLeaving(const PieceFlags& piece, float& timer) {
    if (Has(piece.hidden | piece.leaving)) {
        return;
    }
    // Reads the coming flag before the next line clears it. A piece 0.05 s into coming starts
    // leaving at 0.15 s and is gone 0.05 s later; a settled one takes the whole 0.2 s.
    timer = Has(piece.coming) ? Reversed(timer) : 0;
    flags = (flags & ~piece.coming) | piece.leaving;
}

void AdvMessageWindow::ChangeSpeed() {
    auto& keys = screen_.GetKeys();
    const bool faster = keys.IsRepeated(MenuButton::kRight);
    if (!faster && !keys.IsRepeated(MenuButton::kLeft)) {
        return;
    }
    if (faster && textSpeed < kInstantSpeed) {
        ++textSpeed;
    } else if (!faster && textSpeed > 0) {
        --textSpeed;
    }
    // Reached at either end of the range 0 to 4 as well, where the speed stays but the gauge still
    // answers the key.
    ShowGauge();
}

void AdvMessageWindow::Update(float dt) {
    if (IsFullyOpen()) {
        ChangeSpeed();
    }
    UpdatePlate(dt);
    UpdateGauge(dt);
    UpdateOpening(dt);
    UpdateReveal(dt);
}

void AdvMessageWindow::UpdatePlate(float dt) {
    if (!Has(kPlateSlidingIn | kPlateSlidingOut)) {
        return;
    }
    plateTimer_ += dt;
    if (plateTimer_ >= kSlideSeconds) {
        // The hidden bit depends on the sliding-out bit, which the next line clears, so the order
        // matters.
        flags = Has(kPlateSlidingOut) ? (flags | kPlateHidden) : flags;
        flags &= ~(kPlateSlidingIn | kPlateSlidingOut);
        plateTimer_ = 0;
    }
}

void AdvMessageWindow::UpdateGauge(float dt) {
    if (Has(kGaugeHidden)) {
        return;
    }
    // One timer serves three phases in turn: 0.2 s appearing, 3 s shown and 0.2 s disappearing,
    // about 3.4 s for a single key press. Each phase starts from 0, dropping whatever ran over.
    gaugeTimer_ += dt;
    if (Has(kGaugeAppearing) && gaugeTimer_ >= kSlideSeconds) {
        flags &= ~kGaugeAppearing;
        gaugeTimer_ = 0;
    } else if (Has(kGaugeDisappearing) && gaugeTimer_ >= kSlideSeconds) {
        flags = (flags & ~kGaugeDisappearing) | kGaugeHidden;
        gaugeTimer_ = 0;
    } else if (!Has(kGaugeAppearing | kGaugeDisappearing) && gaugeTimer_ >= kGaugeShowSeconds) {
        flags |= kGaugeDisappearing;
        gaugeTimer_ = 0;
    }
}

void AdvMessageWindow::UpdateOpening(float dt) {
    if (!Has(kOpening | kClosing)) {
        return;
    }
    openTimer_ += dt;
    if (openTimer_ < kSlideSeconds) {
        return;
    }
    openTimer_ = 0;
    if (Has(kClosing)) {
        // Swaps the closing flag for the closed one and hides plate and gauge, even if their own
        // slides are not done.
        Close(false);
    } else {
        flags &= ~kOpening;
    }
}

// Runs while the window is fully open, and while it is closed for the hidden form of scenes
// without a window.
void AdvMessageWindow::UpdateReveal(float dt) {
    if (Has(kOpening | kClosing) || currentLine < 0) {
        return;
    }
    const std::uint32_t length = LineLength();
    if (textSpeed >= kInstantSpeed) {
        revealed = length;
    } else if (revealed < length) {
        const float delay = RevealDelay(textSpeed);
        revealTimer_ += dt;
        // What is left of the timer carries over. At speed 1, a dt of 0.4 s on a timer of 0 passes
        // 0.15 twice, makes two steps and keeps 0.1 s, so a slow frame does not slow the text.
        while (revealTimer_ > delay && revealed < length) {
            // The line exists here: the length can exceed revealed only when LineLength found one.
            revealed = std::min(StepReveal(*text_->GetLine(currentLine), revealed), length);
            revealTimer_ -= delay;
        }
    }
    // The turning cursor waits for the whole line, while the auto indicator runs during the reveal
    // too; with kNoWait neither moves.
    if ((revealed < length && !Has(kAutoIndicator)) || Has(kNoWait)) {
        return;
    }
    cursorTimer_ = std::fmod(cursorTimer_ + dt, kCursorCycleSeconds);
}

float AdvMessageWindow::Alpha() const {
    if (Has(kOpening)) {
        return openTimer_ / kSlideSeconds;
    }
    return Has(kClosing) ? 1 - openTimer_ / kSlideSeconds : 1;
}

float AdvMessageWindow::HelpSlide() const {
    const float t = openTimer_ / kSlideSeconds;
    if (Has(kOpening)) {
        return Easing::Lerp(kHelpTravel, 0, Easing::EaseOut(t));
    }
    return Has(kClosing) ? Easing::Lerp(0, kHelpTravel, Easing::EaseIn(t)) : 0;
}

float AdvMessageWindow::PlateSlide() const {
    const RichTextLine* line = text_->GetLine(currentLine);
    // With a name 100 wide the plate ends at 83 + 100 + 78 = 261, so a shift of -(161 + 100)
    // brings its right edge to 0, just off the screen.
    const float hidden = -(kPlateExtra + (line != nullptr ? line->nameWidth : 0));
    const float t = plateTimer_ / kSlideSeconds;
    if (Has(kPlateSlidingIn)) {
        return Easing::Lerp(hidden, 0, Easing::EaseOut(t));
    }
    return Has(kPlateSlidingOut) ? Easing::Lerp(0, hidden, Easing::EaseIn(t)) : 0;
}

void AdvMessageWindow::Draw(bool hiddenForm) const {
    const Talos::Graphics::TextureRef skin = screen_.TryGetWindowSkin();
    if (text_ == nullptr || skin == nullptr) {
        return;
    }
    ISpriteSink& sink = screen_.GetSprites();
    sink.ResetStates();
    if (Has(kClosed)) {
        // A window the player has put away shows nothing; a scene without a window shows its line.
        if (hiddenForm) {
            DrawLine(sink, *skin);
        }
        return;
    }
    sink.SetColor(WithAlpha(kWhite, Alpha()));
    sink.DrawTexture(*skin, {0, 561, 1280, 696}, AdvSkin::kBand);
    if (!Has(kGaugeHidden)) {
        DrawGauge(sink, *skin);
    }
    if (!Has(kPlateHidden)) {
        DrawPlate(sink, *skin);
    }
    if (!Has(kHelpHidden)) {
        DrawHelp(sink, *skin);
    }
    // Drawn after the plate so that the name lies on it, and with the same slide so that the two
    // move together.
    if (!Has(kPlateHidden)) {
        text_->DrawName(currentLine, 87 + PlateSlide(), 526);
    }
    if (!Has(kOpening | kClosing)) {
        DrawLine(sink, *skin);
    }
}

void AdvMessageWindow::DrawGauge(ISpriteSink& sink, const IDeviceTexture& skin) const {
    const float t = gaugeTimer_ / kSlideSeconds;
    const float alpha = Has(kGaugeAppearing) ? t : Has(kGaugeDisappearing) ? 1 - t : 1;
    sink.SetColor(WithAlpha(kWhite, alpha));
    sink.DrawTexture(skin, {1130, 529, 1180, 569}, AdvSkin::kHelpCap);
    sink.DrawTexture(skin, {1180, 529, 1280, 569}, AdvSkin::kHelpBar);
    for (int pip = 0; pip < 5; ++pip) {
        // Speed 0 lights one pip and speed 4 all five.
        sink.SetColor(WithAlpha(pip <= textSpeed ? kWhite : kUnlit, alpha));
        sink.DrawTexture(skin, {kPipX[pip], 535, kPipX[pip] + 32, 567}, AdvSkin::kPip);
    }
}

void AdvMessageWindow::DrawPlate(ISpriteSink& sink, const IDeviceTexture& skin) const {
    const RichTextLine* line = text_->GetLine(currentLine);
    const float width = line != nullptr ? line->nameWidth : 0;
    const float slide = PlateSlide();
    sink.SetColor(WithAlpha(kWhite, Alpha()));
    sink.DrawTexture(skin, {1 + slide, 508, 83 + slide, 594}, AdvSkin::kPlateCap);
    sink.DrawTexture(skin, {83 + slide, 508, 83 + width + slide, 594}, AdvSkin::kPlateMiddle);
    // The right end is the left one mirrored.
    sink.DrawTexture(skin, {83 + width + 78 + slide, 508, 83 + width + slide, 594}, AdvSkin::kPlateCap);
}

void AdvMessageWindow::DrawHelp(ISpriteSink& sink, const IDeviceTexture& skin) const {
    const Talos::FontLib::CBmpFont* font = screen_.GetFont(AdvSkin::kHelpFont);
    if (font != nullptr) {
        AdvSkin::DrawHelpRow(sink, skin, *font, kHelpRow, 682, HelpSlide(), Alpha());
    }
}

void AdvMessageWindow::DrawLine(ISpriteSink& sink, const IDeviceTexture& skin) const {
    text_->DrawBodyRevealed(currentLine, revealed);
    if (!Has(kNoWait)) {
        DrawMark(sink, skin);
    }
}

void AdvMessageWindow::DrawMark(ISpriteSink& sink, const IDeviceTexture& skin) const {
    const float u = cursorTimer_ / kCursorCycleSeconds;
    sink.ResetStates();
    if (Has(kAutoIndicator)) {
        sink.SetColor(WithAlpha(kWhite, Easing::PulseBump(u)));
        sink.DrawTexture(skin, {1169, 633, 1217, 681}, AdvSkin::kCursor);
        return;
    }
    if (IsRevealing() || currentLine < 0) {
        return;
    }
    const float angle = 2 * std::numbers::pi_v<float> * u;
    // A quarter of the cycle, 0.525 s, gives a quarter turn. The same cell is drawn twice at one
    // angle, the second time 1 to the right and 2 down; no colour is set on this path, so both use
    // what ResetStates left.
    sink.DrawTextureRotated(skin, {1169, 633, 1217, 681}, AdvSkin::kCursor, angle);
    sink.DrawTextureRotated(skin, {1170, 635, 1218, 683}, AdvSkin::kCursor, angle);
}

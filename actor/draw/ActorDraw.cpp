// An actor on the screen: its shadow, its figure lifted while it floats or hovers, its conditions'
// marks and the gauge of its category.

#include <algorithm>
#include <cmath>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/condition/ConditionTable.h"
#include "actor/condition/kinds/ConditionKinds.h"
#include "actor/draw/ActorCanvas.h"
#include "actor/draw/RendererActorCanvas.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/RendererSpriteSink.h"
#include "talos/Graphics/TextureCache.h"

namespace {

using C = eConditionType;

// Gives a shadow 256 * 0.6640625 = 170 pixels wide at scale 1; DrawFigure draws it half as high,
// 85 pixels.
constexpr float kShadowScale = 0.6640625f;
constexpr float kShadowSide = 256;
// The Sheltered figure: a fixed cut of the floor items' image at a fixed scale.
constexpr ObjRect kShelterPiece{896, 0, 1024, 128};
// 128 * 0.78125 makes the drawn figure 100 pixels square.
constexpr float kShelterScale = 0.78125f;

// The status sheets and the pieces cut from them.
enum eStatusSheet { StatusIcons = 0, StatusGauge = 1, StatusLevelTag = 2, StatusDigits = 3 };
constexpr ObjRect kGaugeFrame{0, 0, 103, 42};
// Rows of the gauge sheet, below the 42 pixel high frame, where the two colourings of the hit
// point strip start.
constexpr float kNormalStripY = 48;
constexpr float kWarningStripY = 56;
constexpr float kStripHeight = 6;
constexpr float kStripWidth = 96;
constexpr ObjRect kLevelTagPiece{0, 0, 53, 22};
// Cut from the digits sheet and drawn at its own size, 223 by 58 pixels, as the gauge frame and
// the level tag are at theirs.
constexpr ObjRect kTalkBalloon{404, 965, 627, 1023};
constexpr float kDigitSide = 16;
constexpr ActorTint kLevelTagTint{1, 0.50980395f, 0.54901963f, 1};

// The number in digits from the status sheet, its first digit's top left at (x, y).
void DrawDigits(IActorCanvas& canvas, int value, float x, float y, float size) {
    // Expects a value of zero or more, since each character becomes a column of the sheet by
    // subtracting '0'. For 27 at size 12 the cuts start at 32 and 112 and land at x and x + 12.
    const std::string digits = std::to_string(value);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const float digit = static_cast<float>(digits[i] - '0');
        const float left = x + size * static_cast<float>(i);
        canvas.DrawStatusImage(StatusDigits, {digit * kDigitSide, 0, (digit + 1) * kDigitSide, kDigitSide},
                               {left, y, left + size, y + size}, {});
    }
}

// Frame `frame` of a row of the condition icon table at the icon's place over the figure.
void DrawIconFrame(IActorCanvas& canvas, int row, float time, float x, float y) {
    const ConditionIconRow& icon = GetConditionIconRow(row);
    // The test for zero frames keeps the remainder from dividing by zero. Otherwise the animation
    // loops: with 4 frames, fps * time = 9.6 gives 9 % 4 = frame 1.
    const int frame = icon.frames == 0 ? 0 : static_cast<int>(std::floor(icon.fps * time)) % icon.frames;
    const float left = icon.x + static_cast<float>(icon.width * (frame % icon.perRow));
    const float top = icon.y + static_cast<float>(icon.height * (frame / icon.perRow));
    // The scale is stored in 4096ths, so 4096 draws the icon at its own size and 2048 at half. It
    // changes the drawn size but not the offsets.
    const float scale = static_cast<float>(icon.scale) / 4096.0f;
    const float dx = x + icon.offsetX;
    const float dy = y + icon.offsetY;
    canvas.DrawStatusImage(StatusIcons, {left, top, left + icon.width, top + icon.height},
                           {dx, dy, dx + icon.width * scale, dy + icon.height * scale}, {});
}

// The hover lift: 5 pixels at the ends of the cycle, 15 in its middle.
float HoverLift(float t) {
    // The squared factors make the slope zero at both ends, so the lift runs on without a jerk
    // when the phase starts over. At t = 0.5 the product is 160 / 16 = 10, on top of the constant
    // 5.
    return 5 + 160 * t * t * (1 - t) * (1 - t);
}

}  // namespace

// The order of the tests is the precedence when several flags are set: the Mochel form hides a
// disguise, and a disguise hides the shelter. 0 is the actor's own look.
int CActor::GetSpriteVariant() const {
    if ((status_.stateFlags & ActorMochelForm) != 0) {
        return 1;
    }
    if ((status_.stateFlags & ActorDisguised) != 0) {
        return 2;
    }
    return (status_.stateFlags & ActorSheltered) != 0 ? 3 : 0;
}

// Variant 3 falls into the default as well, but DrawTo never draws this image for it and calls
// DrawShelter instead.
int CActor::GetSpriteImage() const {
    switch (GetSpriteVariant()) {
        case 1:
            return kTransformedImage;
        case 2:
            return GetActorWorld().GetDisguiseImage();
        default:
            return status_.texture;
    }
}

// Tells whether each page the clip names exists in the image the actor shows now, so the answer
// can change with the variant. An image that is not loaded counts as 0 pages, which fails a clip
// that names a page.
bool CActor::IsClipDrawable(int clip) const {
    if (clip < 0 || clip >= GetClipCount()) {
        return false;
    }
    const Talos::Graphics::TextureCacheEntry* image = GetActorPictures().ActorImage(GetSpriteImage());
    const std::uint32_t pages = image == nullptr ? 0 : image->GetCount();
    const std::vector<std::uint16_t>& framePages = clips_[static_cast<std::size_t>(clip)].pages;
    return std::all_of(framePages.begin(), framePages.end(),
                       [pages](std::uint16_t page) { return page < pages; });
}

// The anchor is a share of the drawn side: with (0.5, 1) the 100 pixel square would reach from x -
// 50 to x + 50 and end at y. Neither the actor's scale nor its lift counts here, and the alpha is
// the plain one, without the Stealth fade of FigureAlpha.
void CActor::DrawShelter(IActorCanvas& canvas, float x, float y) const {
    const float side = (kShelterPiece.right - kShelterPiece.left) * kShelterScale;
    const float left = x - side * GetAnchor()[0];
    const float top = y - side * GetAnchor()[1];
    canvas.DrawItemImage(kShelterPiece, {left, top, left + side, top + side},
                         {1, 1, 1, static_cast<float>(GetAlpha()) / 255.0f});
}

// ActorNoLift overrules everything, and a Float condition takes the place of the hover lift
// instead of adding to it. The cast also gives null when Find returns null, so hovering is tried
// next.
float CActor::GetLift() const {
    if ((status_.stateFlags & ActorNoLift) != 0) {
        return 0;
    }
    if (const auto* floating = dynamic_cast<const FloatCondition*>(conditions_.Find(C::Float))) {
        return floating->GetLift();
    }
    return (status_.stateFlags & ActorHovering) != 0 ? HoverLift(hoverPhase_) : 0;
}

void CActor::DrawTo(IActorCanvas& canvas, const float viewOrigin[2]) const {
    // DrawFigure relies on this test: it uses the clip unchecked and clamps the frame to
    // frameCount - 1, which needs at least one frame.
    if (currentClip_ == nullptr || currentClip_->frameCount == 0) {
        return;
    }
    const float x = GetPixelPosition()[0] - viewOrigin[0];
    const float y = GetPixelPosition()[1] - viewOrigin[1];
    // The shelter replaces the whole figure, with its shadow and worn pieces, while the marks and
    // the gauge still follow on top.
    if (GetSpriteVariant() == 3) {
        DrawShelter(canvas, x, y);
    } else {
        DrawFigure(canvas, x, y);
    }
    DrawConditionMarks(canvas, x, y);
    if ((status_.stateFlags & ActorNoGauge) == 0) {
        DrawGauge(canvas, x, y);
    }
}

// Separate from DrawTo, whose DrawGauge never draws this plate, so a caller can put the plates in
// a pass of their own. It repeats DrawTo's tests for a clip with frames and for ActorNoGauge.
void CActor::DrawPlateTo(IActorCanvas& canvas, const float viewOrigin[2]) const {
    if (currentClip_ != nullptr && currentClip_->frameCount != 0 &&
        (status_.stateFlags & ActorNoGauge) == 0 && status_.category == eActorCategory::Friend) {
        DrawHitPointPlate(canvas, GetPixelPosition()[0] - viewOrigin[0],
                          GetPixelPosition()[1] - viewOrigin[1]);
    }
}

void CActor::DrawFigure(IActorCanvas& canvas, float x, float y) const {
    const float alpha = static_cast<float>(GetAlpha()) / 255.0f;
    const auto& scale = GetScale();
    // The shadow uses the unlifted y and so stays on the ground while the figure rises. Both its
    // sides follow the horizontal scale, and it keeps the plain alpha under Stealth.
    if ((status_.stateFlags & ActorShadow) != 0) {
        const float side = kShadowSide * kShadowScale * scale[0];
        canvas.DrawActorImage(0, 0, {0, 0, kShadowSide, kShadowSide},
                              {x - side / 2, y - side / 4, x + side / 2, y + side / 4}, {1, 1, 1, alpha});
    }
    // The clip does not loop here: past its end the last frame stays. At 10 fps, time 0.75 gives
    // 7, which a clip of 6 frames clamps to 5.
    const int frame = std::clamp(static_cast<int>(std::floor(currentClip_->fps * motionTime_)), 0,
                                 currentClip_->frameCount - 1);
    // A frame names both a page of the image and a cell on it, counted row by row: cell 7 with 4
    // per row is column 3, row 1.
    const int cell = currentClip_->cells[static_cast<std::size_t>(frame)];
    const int page = currentClip_->pages[static_cast<std::size_t>(frame)];
    const float width = currentClip_->frameWidth;
    const float height = currentClip_->frameHeight;
    const float column = static_cast<float>(cell % currentClip_->perRow);
    const float row = static_cast<float>(cell / currentClip_->perRow);
    const float drawWidth = width * scale[0];
    const float drawHeight = height * scale[1];
    // Screen y grows downwards, so the lift is subtracted. The figure stands with its bottom edge
    // on this line, and the pieces get the same line so that they rise with it.
    const float lifted = y - GetLift();
    const float top = lifted - drawHeight;
    const auto tint = GetTint();
    // The character and the controller draw their pieces behind the figure and in front of it.
    if (behavior_ != nullptr) {
        behavior_->DrawBehind(canvas, x, lifted);
    }
    if (controller_ != nullptr) {
        controller_->DrawBehind(canvas, x, lifted, frame);
    }
    // The tint is stored blue, green, red, hence the reversed indices.
    canvas.DrawActorImage(GetSpriteImage(), page,
                          {column * width, row * height, (column + 1) * width, (row + 1) * height},
                          {x - drawWidth / 2, top, x + drawWidth / 2, top + drawHeight},
                          {tint[2] / 255.0f, tint[1] / 255.0f, tint[0] / 255.0f, FigureAlpha()});
    // The reverse of the order behind the figure: the controller's pieces lie next to the figure
    // on both sides, the character's own outermost.
    if (controller_ != nullptr) {
        controller_->DrawInFront(canvas, x, lifted, frame);
    }
    if (behavior_ != nullptr) {
        behavior_->DrawInFront(canvas, x, lifted);
    }
}

void CActor::Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) {
    if (renderer == nullptr || renderer->GetSpriteDraw() == nullptr) {
        return;
    }
    Talos::Graphics::TaRendererSpriteSink sprites(*renderer->GetSpriteDraw());
    // The canvas gets the renderer too because DrawOwnedObject draws through it; DrawPopups and
    // DrawPlate pass none.
    RendererActorCanvas canvas(sprites, GetActorPictures(), renderer);
    DrawTo(canvas, viewOrigin);
}

void CActor::DrawPopups(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) const {
    if (renderer == nullptr || renderer->GetSpriteDraw() == nullptr) {
        return;
    }
    Talos::Graphics::TaRendererSpriteSink sprites(*renderer->GetSpriteDraw());
    RendererActorCanvas canvas(sprites, GetActorPictures());
    DrawPopupsTo(canvas, viewOrigin);
}

void CActor::DrawPlate(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) const {
    if (renderer == nullptr || renderer->GetSpriteDraw() == nullptr) {
        return;
    }
    Talos::Graphics::TaRendererSpriteSink sprites(*renderer->GetSpriteDraw());
    RendererActorCanvas canvas(sprites, GetActorPictures());
    DrawPlateTo(canvas, viewOrigin);
}

void CActor::DrawPopupsTo(IActorCanvas& canvas, const float viewOrigin[2]) const {
    CDamagePopup::DrawAll(popups_, canvas, GetPixelPosition()[0] - viewOrigin[0],
                          GetPixelPosition()[1] - viewOrigin[1]);
}

// Marks are placed from the unlifted position, so they do not rise with a floating figure. A
// negative icon index means the condition shows no icon; the hunger icon is drawn last, over the
// others.
void CActor::DrawConditionMarks(IActorCanvas& canvas, float x, float y) const {
    for (const auto& condition : conditions_.GetLive()) {
        if (condition->GetIconIndex() >= 0) {
            DrawIconFrame(canvas, condition->GetIconIndex(), condition->GetIconTime(), x, y);
        }
    }
    if (status_.fullness == 0) {
        DrawIconFrame(canvas, kHungerIconRow, hungerTimer_, x, y);
    }
}

// The hit points are capped at 999 because three digits of 12 pixels fill x + 21 to x + 57, just
// inside the frame's right edge at x + 58.
void CActor::DrawHitPointPlate(IActorCanvas& canvas, float x, float y) const {
    canvas.DrawStatusImage(StatusGauge, kGaugeFrame, {x - 45, y - 185, x + 58, y - 143}, {});
    const float share =
        status_.maxHitPoints == 0 ? 0 : static_cast<float>(status_.hitPoints) / status_.maxHitPoints;
    // The warning strip starts at one third, compared in whole numbers to avoid rounding: with a
    // maximum of 90, 31 points are still normal and 30 are not.
    const float stripY = status_.maxHitPoints < 3 * status_.hitPoints ? kNormalStripY : kWarningStripY;
    const float length = kStripWidth * share;
    // Source and destination have the same length, so the strip is cut short and not squeezed:
    // half the hit points show its left 48 pixels.
    canvas.DrawStatusImage(StatusGauge, {0, stripY, length, stripY + kStripHeight},
                           {x - 42, y - 171, x - 42 + length, y - 171 + kStripHeight}, {});
    // The hit points in the plate's top band, above the strip.
    DrawDigits(canvas, std::min<int>(status_.hitPoints, 999), x + 21, y - 183, 12);
    DrawDigits(canvas, status_.level, x - 13, y - 163, 12);
    DrawDigits(canvas, status_.power, x + 44, y - 163, 12);
}

void CActor::DrawGauge(IActorCanvas& canvas, float x, float y) const {
    switch (status_.category) {
        case 2:
            if (talkMarker_) {
                canvas.DrawStatusImage(StatusDigits, kTalkBalloon, {x - 147, y - 190, x + 76, y - 132}, {});
            }
            break;
        case 3:
        case 4:
            // An actor with no hit points left or without a level shows no tag.
            if (status_.hitPoints != 0 && status_.level != 0) {
                canvas.DrawStatusImage(StatusLevelTag, kLevelTagPiece, {x + 7, y - 30, x + 60, y - 8},
                                       kLevelTagTint);
                DrawDigits(canvas, status_.level, status_.level >= 10 ? x + 60 : x + 44, y - 39, 16);
            }
            break;
        default:
            break;
    }
}

// An actor on the screen: its shadow, its figure lifted while it floats or hovers, its conditions'
// marks and the gauge of its category.

#include <algorithm>
#include <cmath>

#include "actor/Actor.h"
#include "actor/ActorCanvas.h"
#include "actor/condition/ConditionTable.h"

namespace {

using C = eConditionType;

constexpr float kShadowScale = 0.6640625f;
constexpr float kShadowSide = 256;
constexpr float kFloatLift = 20;

// The colours of the placeholder gauges.
constexpr ActorTint kGaugeFrame{0.08f, 0.08f, 0.1f, 0.85f};
constexpr ActorTint kGaugeNormal{0.35f, 0.85f, 0.45f, 1};
constexpr ActorTint kGaugeWarning{0.95f, 0.35f, 0.3f, 1};
constexpr ActorTint kLevelTag{1, 0.50980395f, 0.54901963f, 1};
constexpr ActorTint kTalkBalloon{1, 1, 1, 0.9f};

// The hover lift: 5 pixels at the ends of the cycle, 15 in its middle.
float HoverLift(float t) {
    // The squared factors make the slope zero at both ends, so the cycle wraps without a jerk. At
    // t = 0.25 the lift is 5 + 160 * 0.0625 * 0.5625 = 10.625 pixels.
    return 5 + 160 * t * t * (1 - t) * (1 - t);
}

ActorTint IconColour(int row) {
    // Three sine waves about a third of a turn apart turn the row into a colour; halving them and
    // adding 0.5 keeps each component within 0 to 1.
    const float hue = static_cast<float>(row) / kConditionIconRows;
    return {0.5f + 0.5f * std::sin(6.2831853f * hue), 0.5f + 0.5f * std::sin(6.2831853f * (hue + 0.33f)),
            0.5f + 0.5f * std::sin(6.2831853f * (hue + 0.67f)), 1};
}

}  // namespace

// The flags are tested in order of priority: with ActorMochelForm and ActorDisguised both set the
// result is 1. DrawTo swaps the image for 1 only.
int CActor::GetSpriteVariant() const {
    if ((status_.stateFlags & ActorMochelForm) != 0) {
        return 1;
    }
    if ((status_.stateFlags & ActorDisguised) != 0) {
        return 2;
    }
    return (status_.stateFlags & ActorSheltered) != 0 ? 3 : 0;
}

// The lifts do not add up: ActorNoLift beats both others, and Float's fixed height replaces the
// hover curve.
float CActor::GetLift() const {
    if ((status_.stateFlags & ActorNoLift) != 0) {
        return 0;
    }
    if (HasCondition(C::Float)) {
        return kFloatLift;
    }
    return (status_.stateFlags & ActorHovering) != 0 ? HoverLift(hoverPhase_) : 0;
}

void CActor::DrawTo(IActorCanvas& canvas, const float viewOrigin[2]) const {
    // Without a clip nothing is drawn, not even the shadow or the gauge. An empty clip has to stop
    // here too, because the clamp below needs an upper bound of at least 0.
    if (currentClip_ == nullptr || currentClip_->frameCount == 0) {
        return;
    }
    const float x = GetPixelPosition()[0] - viewOrigin[0];
    const float y = GetPixelPosition()[1] - viewOrigin[1];
    const float alpha = static_cast<float>(GetAlpha()) / 255.0f;
    const auto& scale = GetScale();
    if ((status_.stateFlags & ActorShadow) != 0) {
        // At scale 1 the side is 256 * 0.6640625 = 170, so the shadow covers 170 by 85 pixels
        // centred on the actor's position. It takes no lift and stays on the ground.
        const float side = kShadowSide * kShadowScale * scale[0];
        canvas.DrawActorImage(0, {0, 0, kShadowSide, kShadowSide},
                              {x - side / 2, y - side / 4, x + side / 2, y + side / 4}, {1, 1, 1, alpha});
    }
    // A finished clip rests with motionTime_ at its full length, which can give an index past the
    // end; the clamp then holds the last frame.
    const int frame = std::clamp(static_cast<int>(std::floor(currentClip_->fps * motionTime_)), 0,
                                 currentClip_->frameCount - 1);
    const int cell = currentClip_->cells[static_cast<std::size_t>(frame)];
    const float width = currentClip_->frameWidth;
    const float height = currentClip_->frameHeight;
    // With 4 cells per row, cell 6 lies in column 2 of row 1.
    const float column = static_cast<float>(cell % currentClip_->perRow);
    const float row = static_cast<float>(cell / currentClip_->perRow);
    const float drawWidth = width * scale[0];
    const float drawHeight = height * scale[1];
    const float top = y - drawHeight - GetLift();
    // Either stealth condition cuts the figure's alpha to a third, while the shadow keeps the full
    // value.
    const bool faded = HasCondition(C::Stealth) || HasCondition(C::StealthEx);
    const auto tint = GetTint();
    const int image = GetSpriteVariant() == 1 ? kTransformedImage : status_.texture;
    canvas.DrawActorImage(image, {column * width, row * height, (column + 1) * width, (row + 1) * height},
                          {x - drawWidth / 2, top, x + drawWidth / 2, top + drawHeight},
                          {tint[2] / 255.0f, tint[1] / 255.0f, tint[0] / 255.0f, faded ? alpha / 3 : alpha});
    DrawConditionMarks(canvas, x, top);
    if ((status_.stateFlags & ActorNoGauge) == 0) {
        DrawGauge(canvas, x, y);
    }
}

void CActor::DrawConditionMarks(IActorCanvas& canvas, float x, float top) const {
    float left = x - 16;
    for (const auto& condition : conditions_.GetLive()) {
        // A condition with a negative icon index takes no place, so the marks stay packed: the
        // first spans x - 16 to x, the next x + 2 to x + 18.
        if (condition->GetIconIndex() >= 0) {
            canvas.FillRect({left, top - 20, left + 16, top - 4}, IconColour(condition->GetIconIndex()));
            left += 18;
        }
    }
    // The hunger mark takes the next free place after the conditions' marks.
    if (status_.fullness == 0 && hungerTimer_ < 0.3333333f) {
        canvas.FillRect({left, top - 20, left + 16, top - 4}, IconColour(kHungerIconRow));
    }
}

void CActor::DrawGauge(IActorCanvas& canvas, float x, float y) const {
    switch (status_.category) {
        case 1: {
            canvas.FillRect({x - 45, y - 185, x + 58, y - 143}, kGaugeFrame);
            const float share =
                status_.maxHitPoints == 0 ? 0 : static_cast<float>(status_.hitPoints) / status_.maxHitPoints;
            // Low means a third or less: with a maximum of 30, 10 hit points warn and 11 do not.
            // Multiplying instead of dividing avoids rounding and a maximum of 0.
            const bool low = status_.maxHitPoints >= 3 * status_.hitPoints;
            canvas.FillRect({x - 42, y - 170, x - 42 + 96 * share, y - 162},
                            low ? kGaugeWarning : kGaugeNormal);
            break;
        }
        case 2:
            if (talkMarker_) {
                canvas.FillRect({x - 147, y - 190, x + 76, y - 132}, kTalkBalloon);
            }
            break;
        case 3:
        case 4:
            if (status_.hitPoints != 0 && status_.level != 0) {
                canvas.FillRect({x + 7, y - 30, x + 60, y - 8}, kLevelTag);
            }
            break;
        default:
            break;
    }
}

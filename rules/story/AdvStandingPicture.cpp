/*
 * Shows a standing picture made of a body and a face laid on it, with crossfades when either is
 * changed. SetParts takes the parts and references to their textures, which Reset gives back.
 * SetPose and SetFace keep the old part as outgoing, Update times its fade, and Draw lays it over
 * the new one. Position, scale and alpha are the fields plus the tweens' outputs, until Finish
 * folds those outputs into the fields.
 */
#include "rules/story/AdvStandingPicture.h"

#include <algorithm>
#include <cmath>

using Talos::Graphics::DrawColor;
using Talos::Graphics::ISpriteSink;
using Talos::Graphics::TaRect;

namespace {

constexpr float kScreenWidth = 1280.0f;
constexpr float kScreenHeight = 720.0f;

}  // namespace

// Where the picture stands this frame: the foot point, the scale about it, the mirror and colour.
struct AdvStandingPicture::Layout {
    float footX;  // the horizontal centre
    float footY;  // the bottom edge
    float scaleX;
    float scaleY;
    bool mirrored;
    DrawColor color;

    // The rectangle drawn at scale 1 scaled about the foot point; with a scale other than 1 its
    // corners are rounded to whole pixels.
    TaRect Scaled(const TaRect& r) const {
        if (scaleX == 1 && scaleY == 1) {
            return r;
        }
        // Distances from the foot point are scaled: with the foot at 640 and scale 0.5, an edge at
        // 440 lands on 540.
        const auto sx = [&](float v) { return std::round(footX + (v - footX) * scaleX); };
        const auto sy = [&](float v) { return std::round(footY + (v - footY) * scaleY); };
        return {sx(r.left), sy(r.top), sx(r.right), sy(r.bottom)};
    }
};

void AdvStandingPicture::SetParts(std::vector<AdvPose> poses, std::vector<AdvFace> faces) {
    // Must run before the new parts are stored, since Reset drops references by walking the old
    // vectors.
    Reset();
    poses_ = std::move(poses);
    faces_ = std::move(faces);
    for (AdvPose& pose : poses_) {
        if (pose.slot != nullptr) {
            AdvTextureCache::AddReference(*pose.slot);
        }
    }
    for (AdvFace& face : faces_) {
        if (face.slot != nullptr) {
            AdvTextureCache::AddReference(*face.slot);
        }
    }
    // These point into the vectors, so poses_ and faces_ must not grow or be replaced while the
    // pointers are in use.
    body_ = poses_.empty() ? nullptr : &poses_.front();
    face_ = faces_.empty() ? nullptr : &faces_.front();
    flags |= kVisible;
}

void AdvStandingPicture::SetPose(int pose) {
    // A pose out of range or already shown is ignored, so asking for the current one starts no
    // fade.
    if (pose < 0 || pose >= static_cast<int>(poses_.size()) ||
        body_ == &poses_[static_cast<std::size_t>(pose)]) {
        return;
    }
    // The old face goes out together with the old body it was placed on.
    outgoingBody_ = body_;
    outgoingFace_ = face_;
    body_ = &poses_[static_cast<std::size_t>(pose)];
    fadeTime_ = 0;
}

void AdvStandingPicture::SetFace(int face) {
    if (face < 0 || face >= static_cast<int>(faces_.size()) ||
        face_ == &faces_[static_cast<std::size_t>(face)]) {
        return;
    }
    // While a body is fading out, outgoingFace_ belongs to that body and must not be replaced by
    // the newer body's face.
    if (outgoingBody_ == nullptr) {
        outgoingFace_ = face_;
    }
    face_ = &faces_[static_cast<std::size_t>(face)];
    fadeTime_ = 0;
}

void AdvStandingPicture::Update(float dt) {
    if (HasOutgoing()) {
        fadeTime_ += dt;
        if (fadeTime_ >= kFadeSeconds) {
            outgoingBody_ = nullptr;
            outgoingFace_ = nullptr;
            fadeTime_ = 0;
        }
    }
    tweens.Update(dt, false);
}

void AdvStandingPicture::Finish() {
    // With a looping key the outputs stay in the tweens: nothing is added to the fields and the
    // tweens are not cleared.
    if (tweens.HasLoopingKey()) {
        tweens.Complete();
        return;
    }
    tweens.Complete();
    // The end offsets move into the fields and the tweens are cleared below; otherwise Draw would
    // add them a second time.
    x += tweens.Output(kAdvTweenX);
    y += tweens.Output(kAdvTweenY);
    scaleX += tweens.Output(kAdvTweenScaleX);
    scaleY += tweens.Output(kAdvTweenScaleY);
    color.a = std::clamp(color.a + tweens.Output(kAdvTweenAlpha), 0.0f, 1.0f);
    // x is the picture's centre, so a body 400 wide at scale 1 is wholly off screen at -200 or
    // less, or at 1480 or more. It is then hidden, as is one faded to alpha 0.
    const float halfWidth = body_ != nullptr ? body_->width * scaleX / 2 : 0.0f;
    if (x <= -halfWidth || x >= kScreenWidth + halfWidth || color.a <= 0) {
        flags &= static_cast<std::uint8_t>(~kVisible);
    }
    tweens.Clear();
}

void AdvStandingPicture::DrawPart(ISpriteSink& sink, const Layout& layout, AdvTextureSlot* slot,
                                  TaRect destination, const TaRect& source, float alphaFactor) {
    const Talos::Graphics::IDeviceTexture* texture = slot != nullptr ? cache_->GetTexture(*slot) : nullptr;
    if (texture == nullptr) {
        return;
    }
    if (layout.mirrored) {
        // Swapped edges turn the picture round. Scaled works on each edge by itself, so the swap
        // survives scaling.
        std::swap(destination.left, destination.right);
    }
    DrawColor color = layout.color;
    color.a *= alphaFactor;
    sink.SetColor(color);
    sink.DrawTexture(*texture, layout.Scaled(destination), source);
}

void AdvStandingPicture::DrawParts(ISpriteSink& sink, const Layout& layout, const AdvPose* body,
                                   const AdvFace* face, float alphaFactor, bool withBody) {
    if (body == nullptr) {
        return;
    }
    // The body hangs from the foot point: centred on footX, with its bottom edge on footY.
    const float left = layout.footX - body->width / 2.0f;
    const float top = layout.footY - body->height;
    if (withBody) {
        DrawPart(sink, layout, body->slot, {left, top, left + body->width, top + body->height},
                 {0, 0, static_cast<float>(body->width), static_cast<float>(body->height)}, alphaFactor);
    }
    if (face == nullptr) {
        return;
    }
    // On a body 400 wide, a face from 100 to 180 starts at 400 - 180 = 220 when mirrored and ends
    // at 300.
    const TaRect& r = body->faceRect;
    // A mirrored body has its face measured from its right edge.
    const float faceLeft = layout.mirrored ? left + body->width - r.right : left + r.left;
    DrawPart(sink, layout, face->slot, {faceLeft, top + r.top, faceLeft + (r.right - r.left), top + r.bottom},
             face->source, alphaFactor);
}

void AdvStandingPicture::Draw(ISpriteSink& sink) {
    if (IsEmpty() || !Has(kVisible)) {
        return;
    }
    // The screen height is added to y, so y 0 puts the feet on the bottom edge. Scale outputs are
    // added, not multiplied, so an output of 0 changes nothing.
    Layout layout{std::round(x + tweens.Output(kAdvTweenX)),
                  std::round(y + tweens.Output(kAdvTweenY)) + kScreenHeight,
                  scaleX + tweens.Output(kAdvTweenScaleX),
                  scaleY + tweens.Output(kAdvTweenScaleY),
                  Has(kMirrored),
                  color};
    layout.color.a = std::clamp(color.a + tweens.Output(kAdvTweenAlpha), 0.0f, 1.0f);
    // The new parts are drawn at full strength with the old ones fading above them, so the
    // background does not show through where both cover it.
    DrawParts(sink, layout, body_, face_, 1.0f, true);
    // Falls slowly at first: 0.75 after 0.25 s, and 0 after 0.5 s.
    const float fading = 1.0f - (2 * fadeTime_) * (2 * fadeTime_);
    if (outgoingBody_ != nullptr) {
        DrawParts(sink, layout, outgoingBody_, outgoingFace_, fading, true);
    } else if (outgoingFace_ != nullptr) {
        // Only the face changed, so the old one is placed on the current body and the body is not
        // drawn again.
        DrawParts(sink, layout, body_, outgoingFace_, fading, false);
    }
}

void AdvStandingPicture::Reset() {
    // The slots are read from the vectors, so the references go before the vectors are cleared.
    for (AdvPose& pose : poses_) {
        cache_->DropReference(pose.slot);
    }
    for (AdvFace& face : faces_) {
        cache_->DropReference(face.slot);
    }
    poses_.clear();
    faces_.clear();
    // Clearing the vectors leaves these four pointers without a target, so they are nulled with
    // them.
    body_ = nullptr;
    face_ = nullptr;
    outgoingBody_ = nullptr;
    outgoingFace_ = nullptr;
    fadeTime_ = 0;
    x = y = 0;
    color = Talos::Graphics::kWhite;
    scaleX = scaleY = 1;
    flags = 0;
    tweens.Clear();
}

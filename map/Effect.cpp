/*
 * Plays a strip of frames from a table row against a clock in seconds. SetMotion starts the clock,
 * Update advances it and hands a completed play to EndOfPlay, which finishes the effect or wraps
 * the clock for another round. Drawing keeps no state of its own: the frame is worked out from the
 * clock, then its rectangle in the picture from the row. A type without a row is tolerated and
 * draws nothing. Saving covers the type and a few settings, and loading checks the type before it
 * changes the object.
 */
#include "map/Effect.h"

#include <algorithm>
#include <cmath>

#include "map/RecordIo.h"
#include "persist/Serializer.h"
#include "talos/Graphics/Renderer.h"
#include "talos/Graphics/SpriteDraw.h"

CEffect::CEffect(int effectType, IEffectHost& host)
    : host_(host), effectType_(effectType), row_(FindEffectRow(effectType)) {
    host_.Prepare(effectType_);
}

float CEffect::GetDuration(int effectType) {
    const EffectRow* row = FindEffectRow(effectType);
    return row != nullptr ? row->Duration() : 0.0f;
}

// Resets the loop count from the row, so PlayOnce has an effect only when called after this. A
// missing row gives one play of length 0, which ends at the next Update that runs.
void CEffect::SetMotion(int id) {
    previousMotion_ = motion_;
    motion_ = static_cast<std::int16_t>(id);
    row_ = FindEffectRow(effectType_);
    motionVariant_ = -1;
    loopsLeft_ = row_ != nullptr ? row_->loopCount : 1;
    motionTime_ = 0;
    ResumeMotion();
    motionLength_ = row_ != nullptr ? row_->Duration() : 0.0f;
}

void CEffect::Update(float dt) {
    if (motion_ < 0 || IsMotionPaused() || host_.IsPictureDecoding(effectType_)) {
        return;
    }
    motionTime_ += motionSpeed_ * dt;
    if (motionTime_ < motionLength_) {
        return;
    }
    EndOfPlay();
}

// A row count of 3 falls to 2 and 1 with a wrap each time, then to 0 and finishes. A negative
// count is not lowered and never equals 0, so it loops endlessly.
void CEffect::EndOfPlay() {
    if (loopsLeft_ > 0) {
        --loopsLeft_;
    }
    if (loopsLeft_ == 0) {
        if (removeWhenFinished_ != 0) {
            // The effect turns idle before it is handed over, so it neither draws nor advances
            // afterwards. Nothing here touches it after the call.
            motion_ = -1;
            host_.RemoveEffect(*this);
        } else {
            // The clock is pinned to the end, so CurrentFrame stays on the last frame and
            // IsMotionFinished stays true through later updates.
            motionTime_ = motionLength_;
        }
        return;
    }
    WrapClock();
}

// With a length of 1.0 s, 10 frames a second and loop start frame 4, the restart is 0.4. A clock
// at 1.3 becomes 0.4 + fmod(0.9, 0.6) = 0.7, which is frame 7.
void CEffect::WrapClock() {
    // A row without frames or rate has no length to wrap by: it stays on its first frame.
    if (motionLength_ <= 0) {
        motionTime_ = 0;
        return;
    }
    // A loop start frame past the row's end would never bring the clock back below the length.
    float restart = 0;
    if (loopStartFrame_ > 0 && loopStartFrame_ < row_->FrameCount()) {
        restart = static_cast<float>(loopStartFrame_) / static_cast<float>(row_->framesPerSecond);
    }
    // Each wrap takes off a play and adds the restart, as many times as the step needs, in one go.
    motionTime_ = restart + std::fmod(motionTime_ - restart, motionLength_ - restart);
}

bool CEffect::IsMotionFinished() const {
    return motionTime_ >= motionLength_ && loopsLeft_ <= 0;
}

int CEffect::CurrentFrame() const {
    if (motion_ < 0 || row_ == nullptr || row_->frames.empty()) {
        return -1;
    }
    const int last = row_->FrameCount() - 1;
    // At 10 frames a second, 0.37 s gives 3.7 and so frame 3, or frame 4 of 8 when reversed. The
    // clamp catches a clock held at the end, where 0.8 s would give frame 8.
    const int frame = std::clamp(static_cast<int>(row_->framesPerSecond * motionTime_), 0, last);
    return reversed_ != 0 ? last - frame : frame;
}

// Needs a row and a frame from its list, as CurrentFrame ensures. With 4 columns of 64 by 64, cell
// 7 lies in column 3, row 1: left 192, top 64, right 255.5. The half texel keeps filtering from
// drawing in the next frame.
EffectSource CEffect::SourceOf(int frame) const {
    const int cell = row_->frames[static_cast<std::size_t>(frame)];
    const int columns = std::max<int>(row_->columns, 1);
    EffectSource source;
    source.left = static_cast<float>(cell % columns * row_->frameWidth);
    source.top = static_cast<float>(cell / columns * row_->frameHeight);
    source.right = source.left + row_->frameWidth - 0.5f;
    source.bottom = source.top + row_->frameHeight - 0.5f;
    return source;
}

void CEffect::Draw(Talos::Graphics::TaRenderer* renderer, const float viewOrigin[2]) {
    const int frame = CurrentFrame();
    if (frame < 0 || renderer == nullptr) {
        return;
    }
    const EffectSource source = SourceOf(frame);
    Talos::Graphics::ITalosSpriteDraw* sprites = renderer->GetSpriteDraw();
    const std::uint32_t savedBlend = sprites->GetBlendMode();
    sprites->SetBlendMode(static_cast<std::uint32_t>(blendMode_));
    const auto tint = GetTint();  // blue, green, red
    sprites->SetColor(tint[2] / 255.0f, tint[1] / 255.0f, tint[0] / 255.0f, GetAlpha() / 255.0f);
    const auto& pixel = GetPixelPosition();
    const auto& anchor = GetAnchor();
    const auto& scale = GetScale();
    sprites->DrawTextureTransformed(host_.TryGetTexture(effectType_), pixel[0] - viewOrigin[0],
                                    pixel[1] - viewOrigin[1], source.left, source.top, source.right,
                                    source.bottom, anchor[0] * row_->frameWidth,
                                    anchor[1] * row_->frameHeight, scale[0], scale[1], GetRotation());
    // The sprite drawer is shared, so later sprites would inherit this blend mode and tint if they
    // were not put back.
    sprites->SetBlendMode(savedBlend);
    sprites->SetColor(1, 1, 1, 1);
}

// Scale and rotation are left out. At x = 300 with an anchor of 0.5 and a width of 64, the bounds
// run from 268 to 332. Without a row they shrink to a point.
ObjRect CEffect::GetBounds(const float position[2]) const {
    const float width = row_ != nullptr ? row_->frameWidth : 0.0f;
    const float height = row_ != nullptr ? row_->frameHeight : 0.0f;
    ObjRect bounds;
    bounds.left = position[0] - GetAnchor()[0] * width;
    bounds.top = position[1] - GetAnchor()[1] * height;
    bounds.right = bounds.left + width;
    bounds.bottom = bounds.top + height;
    return bounds;
}

// The four fields after the base record take 4 + 1 + 4 + 4 = 13 bytes, which must match
// kOwnRecordSize and the reading order in Deserialize.
void CEffect::Serialize(Serializer& out) const {
    IGameObj::Serialize(out);
    WriteI32(out, effectType_);
    out.WriteU8(removeWhenFinished_);
    WriteI32(out, reserved_);
    WriteI32(out, blendMode_);
}

bool CEffect::Deserialize(Deserializer& in) {
    if (in.Remaining() < static_cast<std::size_t>(kRecordSize + kOwnRecordSize)) {
        return false;
    }
    const std::uint32_t start = in.Position();
    // Looks past the base record to the type first. An unknown type rewinds the input and leaves
    // the object unchanged.
    in.SetPosition(start + kRecordSize);
    const std::int32_t type = ReadI32(in);
    if (FindEffectRow(type) == nullptr) {
        in.SetPosition(start);
        return false;
    }
    in.SetPosition(start);
    IGameObj::Deserialize(in);
    effectType_ = ReadI32(in);
    removeWhenFinished_ = in.ReadU8();
    reserved_ = ReadI32(in);
    blendMode_ = ReadI32(in);
    row_ = FindEffectRow(effectType_);
    return true;
}

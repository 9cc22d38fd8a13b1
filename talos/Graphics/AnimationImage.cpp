#include "talos/Graphics/AnimationImage.h"

#include <algorithm>
#include <cmath>

#include "talos/Graphics/ImageResourceManager.h"
#include "talos/Graphics/RendererTextureMaker.h"
#include "talos/Graphics/SpriteDraw.h"

namespace Talos::Graphics {

float PoseTrack::Evaluate(float t) const {
    // A track of no length is complete at once.
    if (end <= start) {
        return value;
    }
    const float a = (t - start) / (end - start);
    switch (static_cast<eAnimIpolate>(interpolation)) {
        case eAnimIpolate::Immediate:
            return value;
        case eAnimIpolate::Linear:
            return a * value;
        case eAnimIpolate::EaseIn:
            return a * a * value;
        case eAnimIpolate::EaseOut:
            return a * (2 - a) * value;
        case eAnimIpolate::Ease:
            return a * a * (3 - 2 * a) * value;
        case eAnimIpolate::EaseReverse:
            return (2 * a * a * a - 3 * a * a + 2 * a) * value;
    }
    return 0;
}

bool AnimationPose::AddTrack(float rate, std::uint8_t target, std::uint8_t interpolation, float value,
                             float startFrame, float endFrame, std::uint8_t flags) {
    if (!(rate > 0)) {
        return false;
    }
    PoseTrack track;
    track.start = startFrame / rate;
    track.end = endFrame / rate;
    track.period = track.end - track.start;
    track.value = value;
    track.target = target;
    track.interpolation = interpolation;
    track.flags = flags;
    tracks_.push_back(track);
    return true;
}

void AnimationPose::Update(float dt, bool loop) {
    std::fill(std::begin(outputs_), std::end(outputs_), 0.0f);
    bool finished = loop;
    for (PoseTrack& track : tracks_) {
        track.time += dt;
        float contribution = 0;
        if (track.start > track.time) {
            finished = false;
        } else if (track.time <= track.end) {
            contribution = track.Evaluate(track.time);
            finished = false;
        } else if ((track.flags & PoseTrack::kLoop) != 0 && track.period > 0) {
            track.time = track.start + std::fmod(track.time - track.start, track.period);
            contribution = track.Evaluate(track.time);
        } else {
            contribution = track.value;
        }
        if (track.target < kAnimTargetCount) {
            outputs_[track.target] += contribution;
        }
    }
    if (finished) {
        for (PoseTrack& track : tracks_) {
            track.time = 0;
        }
    }
}

void AnimationPose::Rewind() {
    std::fill(std::begin(outputs_), std::end(outputs_), 0.0f);
    for (PoseTrack& track : tracks_) {
        track.time = 0;
    }
}

bool AnimationPose::IsRunning() const {
    return std::any_of(tracks_.begin(), tracks_.end(),
                       [](const PoseTrack& track) { return track.end > track.time; });
}

bool SpriteFrameList::AddFrame(float rate, int frameIndex, int sheetWidth, int cellWidth, int cellHeight,
                               int firstCell, int lastCell) {
    if (!(rate > 0) || cellWidth <= 0) {
        return false;
    }
    SpriteFrame frame;
    frame.frameTime = 1.0f / rate;
    frame.firstCell = static_cast<std::uint8_t>(firstCell);
    frame.lastCell = static_cast<std::uint8_t>(lastCell);
    frame.currentCell = frame.firstCell;
    frame.columns = static_cast<std::uint8_t>(std::max(sheetWidth / cellWidth, 1));
    frame.frameIndex = static_cast<std::uint16_t>(frameIndex);
    frame.cellWidth = static_cast<std::uint16_t>(cellWidth);
    frame.cellHeight = static_cast<std::uint16_t>(cellHeight);
    AddRun(frame);
    return true;
}

void SpriteFrameList::AddRun(const SpriteFrame& run) {
    frames_.push_back(run);
    if (current_ < 0) {
        current_ = 0;
    }
}

namespace {

// One cell towards the run's last cell.
void StepCell(SpriteFrame& frame) {
    if (frame.firstCell <= frame.lastCell) {
        ++frame.currentCell;
    } else {
        --frame.currentCell;
    }
}

// Steps the run by its time; true when the run is over (it was on its last cell for a frame time).
bool AdvanceRun(SpriteFrame& frame) {
    // A run without a frame time steps once per update.
    if (!(frame.frameTime > 0)) {
        if (frame.currentCell == frame.lastCell) {
            return true;
        }
        StepCell(frame);
        return false;
    }
    while (frame.time >= frame.frameTime) {
        if (frame.currentCell == frame.lastCell) {
            return true;
        }
        StepCell(frame);
        frame.time -= frame.frameTime;
    }
    return false;
}

}  // namespace

void SpriteFrameList::Update(float dt, bool loop) {
    if (current_ < 0) {
        return;
    }
    SpriteFrame& frame = frames_[static_cast<std::size_t>(current_)];
    frame.time += dt;
    if (!AdvanceRun(frame)) {
        return;
    }
    if (current_ + 1 < static_cast<int>(frames_.size())) {
        ++current_;
    } else if (loop) {
        Rewind();
    }
}

void SpriteFrameList::Rewind() {
    for (SpriteFrame& frame : frames_) {
        frame.currentCell = frame.firstCell;
        frame.time = 0;
    }
    current_ = frames_.empty() ? -1 : 0;
}

void SpriteFrameList::SkipToEnd() {
    for (SpriteFrame& frame : frames_) {
        frame.currentCell = frame.lastCell;
        frame.time = frame.frameTime;
    }
    current_ = static_cast<int>(frames_.size()) - 1;
}

void SpriteFrameList::Clear() {
    frames_.clear();
    current_ = -1;
}

bool SpriteFrameList::IsRunning() const {
    const SpriteFrame* frame = Current();
    return frame != nullptr && frame->currentCell != frame->lastCell;
}

bool SpriteFrameList::IsOver() const {
    const SpriteFrame* frame = Current();
    return frame == nullptr || (current_ + 1 == static_cast<int>(frames_.size()) &&
                                frame->currentCell == frame->lastCell && frame->time >= frame->frameTime);
}

const SpriteFrame* SpriteFrameList::Current() const {
    return current_ >= 0 ? &frames_[static_cast<std::size_t>(current_)] : nullptr;
}

TaRect SpriteFrame::CellRect() const {
    const int columnCount = std::max<int>(columns, 1);
    const float left = static_cast<float>(currentCell % columnCount * cellWidth);
    const float top = static_cast<float>(currentCell / columnCount * cellHeight);
    return {left, top, left + cellWidth, top + cellHeight};
}

void AnimationImage::Play() {
    flags_ |= kPlaying;
    if ((flags_ & kHasPose) != 0) {
        pose_.Rewind();
    }
    if ((flags_ & kHasSprites) != 0) {
        sprites_.Rewind();
    }
}

void AnimationImage::Update(float dt) {
    if ((flags_ & kHasPose) != 0) {
        pose_.Update(dt, (flags_ & kPoseLoops) != 0);
    }
    if ((flags_ & kHasSprites) != 0) {
        sprites_.Update(dt, (flags_ & kSpritesLoop) != 0);
    }
}

bool AnimationImage::IsAnimating() const {
    if ((flags_ & kPlaying) == 0) {
        return false;
    }
    const bool posing = (flags_ & kHasPose) != 0 && ((flags_ & kPoseLoops) != 0 || pose_.IsRunning());
    const bool stepping =
        (flags_ & kHasSprites) != 0 && ((flags_ & kSpritesLoop) != 0 || sprites_.IsRunning());
    return posing || stepping;
}

void AnimationImage::SetTexcoord(int frameIndex, float left, float top, float right, float bottom) {
    frameIndex_ = frameIndex;
    sourceLeft_ = left, sourceTop_ = top, sourceRight_ = right, sourceBottom_ = bottom;
    flags_ &= ~kHasSprites;
}

void AnimationImage::SetLoop(bool pose, bool sprites) {
    flags_ = pose ? flags_ | kPoseLoops : flags_ & ~kPoseLoops;
    flags_ = sprites ? flags_ | kSpritesLoop : flags_ & ~kSpritesLoop;
}

void AnimationImage::SetFlip(bool horizontal, bool vertical) {
    flags_ = horizontal ? flags_ | kMirrorX : flags_ & ~kMirrorX;
    flags_ = vertical ? flags_ | kMirrorY : flags_ & ~kMirrorY;
}

bool AnimationImage::AddPose(float rate, std::uint8_t target, std::uint8_t interpolation, float value,
                             float startFrame, float endFrame, std::uint8_t trackFlags) {
    if (!pose_.AddTrack(rate, target, interpolation, value, startFrame, endFrame, trackFlags)) {
        return false;
    }
    flags_ |= kHasPose;
    return true;
}

bool AnimationImage::AddSprite(float rate, int frameIndex, int sheetWidth, int cellWidth, int cellHeight,
                               int firstCell, int lastCell) {
    if (!sprites_.AddFrame(rate, frameIndex, sheetWidth, cellWidth, cellHeight, firstCell, lastCell)) {
        return false;
    }
    flags_ |= kHasSprites;
    return true;
}

TaRect AnimationImage::Source() const {
    TaRect source{sourceLeft_, sourceTop_, sourceRight_, sourceBottom_};
    if ((flags_ & kHasSprites) != 0 && sprites_.Current() != nullptr) {
        source = sprites_.Current()->CellRect();
    }
    const float u = pose_.Output(eAnimTarget::ClipU);
    const float v = pose_.Output(eAnimTarget::ClipV);
    return {source.left + u, source.top + v, source.right + u, source.bottom + v};
}

int AnimationImage::FrameOfSet() const {
    if ((flags_ & kHasSprites) != 0) {
        const SpriteFrame* frame = sprites_.Current();
        return frame != nullptr ? frame->frameIndex : -1;
    }
    return frameIndex_;
}

AnimationImage::Placement AnimationImage::Place(float sourceWidth, float sourceHeight) const {
    Placement place;
    const float px = x_ + pose_.Output(eAnimTarget::PosX);
    const float py = y_ + pose_.Output(eAnimTarget::PosY);
    place.scaleX = pose_.Output(eAnimTarget::ScaleX) * scaleX_;
    place.scaleY = pose_.Output(eAnimTarget::ScaleY) * scaleY_;
    place.angle = pose_.Output(eAnimTarget::Angle) + rotation_;
    place.alpha = std::clamp(pose_.Output(eAnimTarget::Alpha) * alpha_, 0.0f, 1.0f);
    place.aboutCenter = (centerX_ != 0 || centerY_ != 0) && place.angle != 0;
    if (place.aboutCenter) {
        place.left = px - 1, place.top = py - 1;
        return place;
    }
    const float w = sourceWidth * place.scaleX;
    const float h = sourceHeight * place.scaleY;
    place.left = px - w / 2 - place.scaleX * centerX_;
    place.top = py - h / 2 - place.scaleY * centerY_;
    place.right = place.left + w;
    place.bottom = place.top + h;
    if ((flags_ & kMirrorX) != 0) {
        std::swap(place.left, place.right);
    }
    if ((flags_ & kMirrorY) != 0) {
        std::swap(place.top, place.bottom);
    }
    return place;
}

void AnimationImage::Draw(ITalosSpriteDraw& sprites) const {
    Draw(sprites, ImageResourceManager::GetCurrent());
}

void AnimationImage::Draw(ITalosSpriteDraw& sprites, IAnimationImageSource* images) const {
    if ((flags_ & kPlaying) == 0 || images == nullptr) {
        return;
    }
    const int frame = FrameOfSet();
    const TextureRef texture =
        frame >= 0 ? images->TryGetFrame(key_, static_cast<std::uint32_t>(frame)) : nullptr;
    const auto* ours = dynamic_cast<const TaRendererTexture*>(texture.get());
    if (ours == nullptr) {
        return;
    }
    const TaRect source = Source();
    const float width = source.right - source.left;
    const float height = source.bottom - source.top;
    const Placement place = Place(width, height);
    sprites.SetBlendMode(kSpriteBlendAlpha);
    sprites.SetColorOp(kSpriteColorModulate);
    sprites.SetColor(1, 1, 1, place.alpha);
    if (place.aboutCenter) {
        sprites.DrawTextureTransformed(ours->Get(), place.left, place.top, source.left, source.top,
                                       source.right, source.bottom, width / 2 + centerX_,
                                       height / 2 + centerY_, place.scaleX, place.scaleY, place.angle);
    } else {
        const TaRect destination{place.left, place.top, place.right, place.bottom};
        if (place.angle != 0) {
            sprites.DrawTextureRotated(ours->Get(), &destination, &source, place.angle);
        } else {
            sprites.DrawTexture(ours->Get(), &destination, &source);
        }
    }
    sprites.ResetStates();
}

}  // namespace Talos::Graphics

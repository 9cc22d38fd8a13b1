// An actor's clip table and the playing of its clips.

#include "actor/Actor.h"
#include "actor/ActorWorld.h"

namespace {

constexpr int kDisguisedClip = 29;
constexpr int kLastLoopForDisguise = 24;

// Each range holds eight clips; the second is the party's set, which ChangeMotion picks.
bool IsWalkingLoop(int clip) {
    return (clip >= 0 && clip <= 7) || (clip >= 33 && clip <= 40);
}

}  // namespace

void CActor::LoadDefaultClips() {
    clips_ = status_.category == 0 ? PlayerClips() : DefaultClips();
    // Replacing the table invalidates pointers into it, so the current clip is dropped and nothing
    // plays until the next SetMotion.
    currentClip_ = nullptr;
}

void CActor::SetClip(int n, const ClipRecord& record) {
    if (n < 0) {
        return;
    }
    if (static_cast<std::size_t>(n) >= clips_.size()) {
        clips_.resize(static_cast<std::size_t>(n) + 1);
    }
    clips_[static_cast<std::size_t>(n)] = record;
    // The resize may have moved the records, so the old pointer must go; the stored motion then
    // starts again from its beginning.
    currentClip_ = nullptr;
    RestartStoredClip();
}

void CActor::RestartStoredClip() {
    if (motion_ >= 0 && motion_ < GetClipCount()) {
        SetMotion(motion_);
    }
}

void CActor::SetMotion(int clip) {
    if (clip < 0 || clip >= GetClipCount()) {
        return;
    }
    const ClipRecord* record = &clips_[static_cast<std::size_t>(clip)];
    if ((status_.stateFlags & (ActorMochelForm | ActorDisguised)) != 0) {
        // A transformed or disguised actor plays from the default table, where clips above 24 all
        // show clip 29. motion_ still keeps the number asked for: 35 is stored while 29 plays.
        const int shown = clip > kLastLoopForDisguise ? kDisguisedClip : clip;
        record = &DefaultClips()[static_cast<std::size_t>(shown)];
    }
    previousMotion_ = motion_;
    motion_ = static_cast<std::int16_t>(clip);
    // Any queued follow-up is cleared, so a caller has to set one after SetMotion, not before.
    followClip_ = -1;
    currentClip_ = record;
    loopsLeft_ = record->repeat;
    motionTime_ = 0;
    motionLength_ = record->Length();
    // A frozen actor takes the new clip but is not resumed.
    if (!HasCondition(eConditionType::Freeze)) {
        ResumeMotion();
    }
    UpdateWalkRate();
}

void CActor::UpdateWalkRate() {
    static constexpr float kRates[] = {1.0f, 1.5f, 2.0f, 0.5f, 0.25f};
    // Only the loop of the current facing follows the actor's speed; other clips run at 1.0, as
    // does a speedType outside the table.
    const bool facingLoop = motion_ == status_.facing || motion_ == status_.facing + kPartyLoopOffset;
    motionSpeed_ = facingLoop && status_.speedType < 5 ? kRates[status_.speedType] : 1.0f;
}

void CActor::ChangeMotion(int clip) {
    if (IsAsleep()) {
        if (motion_ != kSleepClip || currentClip_ == nullptr) {
            SetMotion(kSleepClip);
        }
        return;
    }
    int wanted = clip;
    if (IsPlayerSide() && !HasCondition(eConditionType::Mochel) && GetClipCount() > 40) {
        wanted = clip + kPartyLoopOffset;
    }
    // A clip already playing is left alone, so calling this every frame does not restart it.
    if (wanted != motion_ || currentClip_ == nullptr) {
        SetMotion(wanted);
    }
}

void CActor::PlayHurtClip(int facing) {
    if (IsAsleep()) {
        if (motion_ != kSleepClip) {
            SetMotion(kSleepClip);
        }
        return;
    }
    // Unlike ChangeMotion this restarts a clip already playing, so a second hit shows again.
    SetMotion(kHurtClip + facing);
}

float CActor::GetMotionDuration(int clip) const {
    if (clip < 0 || clip >= GetClipCount()) {
        return 0;
    }
    return clips_[static_cast<std::size_t>(clip)].Length();
}

bool CActor::IsMotionFinished() const {
    if (currentClip_ == nullptr) {
        return true;
    }
    // A negative loop count never reaches 0, so such a clip loops for good and never counts as
    // finished.
    return !(loopsLeft_ != 0 || motionTime_ < motionLength_);
}

void CActor::AdvanceClip(float dt) {
    if (currentClip_ == nullptr || IsMotionPaused()) {
        return;
    }
    float step = dt;
    const float speed = GetActorWorld().GetGameSpeed();
    if (IsWalkingLoop(motion_) && !keepWalkPace_ && (status_.stateFlags & ActorNoGauge) == 0 && speed > 0) {
        // Walking loops are divided by the game speed: at speed 2 a dt of 0.04 advances 0.02.
        step = dt / speed;
    }
    motionTime_ += motionSpeed_ * step;
    if (motionTime_ < motionLength_) {
        return;
    }
    // One loop is used up at each end of the clip: a repeat of 2 plays twice, while 0 and 1 both
    // play once.
    if (loopsLeft_ > 0) {
        --loopsLeft_;
    }
    if (loopsLeft_ == 0) {
        if (followClip_ < 0) {
            motionTime_ = motionLength_;
        } else {
            SetMotion(followClip_);
        }
        return;
    }
    // The overshoot carries into the next pass: length 0.5 and time 1.2 leave 0.2. The length test
    // prevents an endless loop on a clip of length 0.
    while (motionLength_ > 0 && motionTime_ >= motionLength_) {
        motionTime_ -= motionLength_;
    }
}

ObjRect CActor::GetBounds(const float position[2]) const {
    if (currentClip_ == nullptr) {
        return {position[0], position[1], position[0], position[1]};
    }
    // The frame drawn at its anchor, scaled.
    const auto& scale = GetScale();
    // The anchor is a fraction of the scaled frame: for a 64 by 64 frame at (100, 200), anchor
    // (0.5, 1) gives 68, 136 to 132, 200. The lift is not included.
    const auto& anchor = GetAnchor();
    const float width = currentClip_->frameWidth * scale[0];
    const float height = currentClip_->frameHeight * scale[1];
    const float left = position[0] - anchor[0] * width;
    const float top = position[1] - anchor[1] * height;
    return {left, top, left + width, top + height};
}

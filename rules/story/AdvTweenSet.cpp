/*
 * Advances each key on its own clock and sums what the keys contribute into the outputs. Update
 * and Complete start the sums from 0, so an output holds the current offset and does not build up
 * from call to call. Keys that share a target add together.
 */
#include "rules/story/AdvTweenSet.h"

#include <algorithm>
#include <cmath>

namespace {

// What a key leaves once past its end: its full value; a wiggle, a bump or an unknown curve nothing.
float FinalValue(const AdvTweenSet::Key& key) {
    return AdvTweenSet::Key::IsPeriodic(key.curve) ? 0.0f : AdvTweenSet::EvaluateKey(key, key.end);
}

}  // namespace

void AdvTweenSet::Clear() {
    keys_.clear();
    outputs_.fill(0.0f);
}

void AdvTweenSet::AddOutput(std::uint8_t target, float value) {
    if (target < kAdvTweenOutputCount) {
        outputs_[target] += value;
    }
}

// True only for a key that does not loop and is past its end; one exactly at its end still counts
// as unfinished.
bool AdvTweenSet::AdvanceKey(Key& key, float dt) {
    key.time += dt;
    if (key.time < key.start) {
        return false;
    }
    if (key.time <= key.end) {
        AddOutput(key.target, EvaluateKey(key, key.time));
        return false;
    }
    if (!IsLooping(key)) {
        AddOutput(key.target, FinalValue(key));
        return true;
    }
    // A looping key of no length stays at its start rather than wrapping by a span of 0.
    const float span = key.end - key.start;
    // The overshoot is kept: with start 1, end 3 and time 4.5 the key goes on at 1 + fmod(3.5, 2)
    // = 2.5.
    key.time = span > 0 ? key.start + std::fmod(key.time - key.start, span) : key.start;
    AddOutput(key.target, EvaluateKey(key, key.time));
    return false;
}

void AdvTweenSet::Update(float dt, bool restartWhenDone) {
    outputs_.fill(0.0f);
    bool done = true;
    for (Key& key : keys_) {
        // AdvanceKey stands before the && so that every key advances even after one has reported
        // false.
        done = AdvanceKey(key, dt) && done;
    }
    // The outputs keep the final values of this call; the restarted keys show from the next
    // Update.
    if (restartWhenDone && done) {
        for (Key& key : keys_) {
            key.time = 0;
        }
    }
}

void AdvTweenSet::Complete() {
    outputs_.fill(0.0f);
    for (Key& key : keys_) {
        if (!IsLooping(key)) {
            key.time = key.end;
            AddOutput(key.target, FinalValue(key));
        } else if (key.time >= key.start) {
            // A looping key keeps its time and counts only once it has started.
            AddOutput(key.target, EvaluateKey(key, key.time));
        }
    }
}

void AdvTweenSet::ResetTimes() {
    outputs_.fill(0.0f);
    for (Key& key : keys_) {
        key.time = 0;
    }
}

bool AdvTweenSet::IsRunning() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Key& key) { return key.time < key.end; });
}

bool AdvTweenSet::IsRunningOnce() const {
    return std::any_of(keys_.begin(), keys_.end(),
                       [](const Key& key) { return !IsLooping(key) && key.time < key.end; });
}

bool AdvTweenSet::HasLoopingKey() const {
    return std::any_of(keys_.begin(), keys_.end(), [](const Key& key) { return IsLooping(key); });
}

float AdvTweenSet::Output(int target) const {
    return target >= 0 && target < kAdvTweenOutputCount ? outputs_[static_cast<std::size_t>(target)] : 0.0f;
}

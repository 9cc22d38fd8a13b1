#pragma once
// The keyframe tweens of a story picture: its keys are summed into eight outputs that are added to
// the picture's own values when it is drawn; the picture's values change only when it commits them.

#include <array>
#include <cstdint>
#include <deque>

#include "talos/Graphics/SpriteLayer.h"

// What an output of a story tween set is added to.
enum eAdvTweenTarget : std::uint8_t {
    kAdvTweenX = 0,
    kAdvTweenY = 1,
    kAdvTweenRotation = 2,  // radians
    kAdvTweenScaleX = 3,
    kAdvTweenScaleY = 4,
    kAdvTweenAlpha = 5,
    kAdvTweenSourceX = 6,  // the source rectangle's shift
    kAdvTweenSourceY = 7,
};
inline constexpr int kAdvTweenOutputCount = 8;

class AdvTweenSet {
public:
    using Key = Talos::Graphics::TweenKey;

    // Appends the key; its time counts from the set's start.
    void Add(const Key& key) { keys_.push_back(key); }
    // No keys, outputs 0.
    void Clear();
    // Every key's time grows by dt and the outputs are summed again: nothing before a key's start,
    // its curve up to its end, then its full value (a wiggle or bump nothing), a looping key wrapped
    // into its span. With restartWhenDone, once every key is past its end every time returns to 0;
    // a looping key is never done.
    void Update(float dt, bool restartWhenDone);
    // Every key that does not loop jumps to its end; the outputs are what they then add up to.
    void Complete();
    // Outputs 0 and every key's time 0.
    void ResetTimes();
    // Some key has not reached its end.
    bool IsRunning() const;
    // Some key that does not loop has not reached its end.
    bool IsRunningOnce() const;
    bool HasLoopingKey() const;
    bool IsEmpty() const { return keys_.empty(); }
    // Output `target` (eAdvTweenTarget); 0 out of range.
    float Output(int target) const;
    const std::deque<Key>& Keys() const { return keys_; }

    // The key's contribution at the time.
    static float EvaluateKey(const Key& key, float time) { return Key::Evaluate(key, time); }

private:
    void AddOutput(std::uint8_t target, float value);
    // Advances one key by dt, adds what it contributes; false while it keeps the set from being done.
    bool AdvanceKey(Key& key, float dt);

    std::deque<Key> keys_;
    std::array<float, kAdvTweenOutputCount> outputs_{};
};

// Whether the key wraps at its end.
inline bool IsLooping(const AdvTweenSet::Key& key) {
    return (key.flags & Talos::Graphics::kTweenLoops) != 0;
}

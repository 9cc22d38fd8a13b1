#pragma once
// The ice boss's skill poses: clip 25 the swing, clip 26 the pose held after it, drawn from pages of the
// boss's own sheet (the throw on page 4, the ray on page 3).

class CActor;

inline constexpr int kThrowClip = 25;
inline constexpr int kHeldClip = 26;

// The throw of the block and of the burst: 15 frames at 20 a second, then two held frames.
void SetThrowClips(CActor& boss);
// The ray's cast: 6 frames at 20 a second, then two held frames.
void SetRayClips(CActor& boss);

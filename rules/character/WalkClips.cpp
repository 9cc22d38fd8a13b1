/*
 * Rewrites the actor's clips 0-7 with a new frame rate, changing a copy of each record and
 * skipping empty slots.
 */
#include "rules/character/WalkClips.h"

#include "actor/Actor.h"

void SetWalkClipRate(CActor& actor, std::uint8_t fps) {
    constexpr int kWalkClips = 8;
    for (int clip = 0; clip < kWalkClips; ++clip) {
        if (const ClipRecord* record = actor.GetClip(clip)) {
            ClipRecord faster = *record;
            faster.fps = fps;
            actor.SetClip(clip, faster);
        }
    }
}

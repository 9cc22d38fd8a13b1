#pragma once
// The building blocks of the traps' presentations: sprites placed by a pixel offset from the victim,
// the cut-in puff that opens and closes most of them, and the victim's poses. Sprites whose effect
// cannot be made are left out; the rest of the presentation still plays.

#include <array>
#include <span>
#include <string_view>

#include "command/AnimCommand.h"

class CCommandController;
class IGameObj;

class TrapScene {
public:
    TrapScene(CCommandController& commands, IGameObj& victim) : commands_(commands), victim_(victim) {}

    // Whether the player sees the victim's cell (an unseen firing presents nothing).
    static bool IsSeen(const IGameObj& victim);

    // The common opening: sound 40 and the victim's damage pose at 0 s.
    void Open();
    // The victim's idle pose at the time.
    void Close(float time);
    // The sprite TrapInOut at scale 1.8 on the offset, once at the time, with sound 28.
    void CutInPuff(float dx, float dy, float time);
    // A sprite played once at the time; null when it cannot be made.
    IGameObj* OneShot(std::string_view sprite, float dx, float dy, float scale, float time);
    // A sprite shown from the start to the end time; null when it cannot be made.
    IGameObj* Shown(std::string_view sprite, float dx, float dy, float scale, float start, float end);
    // A sprite standing still on its frame from the start to the end time.
    void Still(std::string_view sprite, float dx, float dy, int frame, float start, float end);
    void Sound(int id, float time);

    // The sprite's animation stands still at its time `at` from the time on, until released.
    void Hold(IGameObj* sprite, float at, float time);
    void Release(IGameObj* sprite, float time);
    // Held on its frame at `at` from the start time, then released a step later, `count` times.
    void Flicker(IGameObj* sprite, float at, float start, float step, int count);
    // A looping sprite that starts its later runs at the frame.
    static void LoopFrom(IGameObj* sprite, int frame);

    // A sprite of the drawing priority shown from the start to the end time, placed from the track's
    // start by a tween track of the keys relative to the anchor point (the victim's pixel position,
    // or the camera's view origin for a sprite over the whole screen); null when it cannot be made.
    IGameObj* Tracked(std::string_view sprite, const std::array<float, 2>& anchor, std::span<const TweenKey> keys,
                      int priority, float start, float end, float trackStart);
    // The offset from the victim's pixel position to the point (x, y) of the victim's cell.
    std::array<float, 2> InCell(float x, float y) const;
    // The offset from the victim's pixel position to the point (x, y) of the screen.
    std::array<float, 2> OnScreen(float x, float y) const;
    // The victim's pixel position, the anchor of the tracks that follow the victim.
    const std::array<float, 2>& VictimPoint() const;
    // The camera's view origin, the anchor of the tracks over the whole screen; the map's origin
    // without a camera.
    static const std::array<float, 2>& ScreenOrigin();

    struct Look {
        float scaleX = 1;
        float scaleY = 1;
        float rotation = 0;
    };
    // A sprite shown from the start to the end time while it flies in a straight line between two
    // offsets.
    void Flown(std::string_view sprite, std::array<float, 2> from, std::array<float, 2> to, Look look,
               float start, float end);

private:
    IGameObj* Make(std::string_view sprite, float dx, float dy, float scale, int priority = 3) const;

    CCommandController& commands_;
    IGameObj& victim_;
};

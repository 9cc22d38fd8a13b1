#pragma once
// The building blocks of the traps' presentations: sprites placed by a pixel offset from the victim,
// the cut-in puff that opens and closes most of them, and the victim's poses. Sprites whose effect
// cannot be made are left out; the rest of the presentation still plays.

#include <array>
#include <string_view>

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
    // A sprite played once at the time.
    void OneShot(std::string_view sprite, float dx, float dy, float scale, float time);
    // A sprite shown from the start to the end time.
    void Shown(std::string_view sprite, float dx, float dy, float scale, float start, float end);
    void Sound(int id, float time);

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
    IGameObj* Make(std::string_view sprite, float dx, float dy, float scale) const;

    CCommandController& commands_;
    IGameObj& victim_;
};

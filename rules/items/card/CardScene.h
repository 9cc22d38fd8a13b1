#pragma once
// The building blocks of the cards' presentations: effect sprites placed by a pixel offset from the
// user (or at a point of the screen laid around the user), played once at their time or shown
// first; and the card's sounds. A sprite whose effect cannot be made is left out; the rest of the
// presentation still plays.

#include <array>
#include <type_traits>

#include "command/CallCommand.h"
#include "command/CommandController.h"

class IGameObj;

// A new effect object of the type on the floor, drawn at priority 3; null without an object manager.
IGameObj* NewCardEffect(int type);

// A deferred call of the free function with the arguments fixed now, run when the presentation
// reaches the time.
template <typename... Args>
void DeferCall(CCommandController& commands, float time, void (*call)(Args...), std::decay_t<Args>... args) {
    commands.Append(new CCmdCallFunction(RunnableFunctoin<Args...>::Create(call, args...), time));
}

class CardScene {
public:
    CardScene(CCommandController& commands, const IGameObj& user) : commands_(commands), user_(user) {}

    // A new effect at the user's pixel position + (dx, dy), at the scale on both axes, drawn at
    // priority 3; hidden when asked. Null when no effect can be made.
    IGameObj* EffectAtUser(int type, float dx, float dy, float scale, bool hidden = false) const;
    // The same at point (px, py) of the 1280 × 720 screen centred on the user; with `wholeCorner`
    // the screen's corner is first cut to whole units toward zero.
    IGameObj* EffectOnScreen(int type, float px, float py, float scale, bool hidden = false,
                             bool wholeCorner = false) const;
    // The effect played once from the time (shown first when it was made hidden).
    void OneShot(IGameObj* effect, float time);
    void ShowAndPlay(IGameObj* effect, float time);
    void Sound(int id, float time);

    CCommandController& Commands() { return commands_; }

private:
    IGameObj* MakeAt(int type, std::array<float, 2> pixel, float scale, bool hidden) const;

    CCommandController& commands_;
    const IGameObj& user_;
};

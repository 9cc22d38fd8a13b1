#pragma once
// The base of the thirty menus of a dungeon visit: each menu is opened and closed with a short
// eased transition whose ratio it uses to animate itself, and answers every frame with a menu
// result that tells the menu manager what comes next.

#include <cstdint>

class CActor;

// What a menu's Update answers: stay, another menu by its number, or one of these.
namespace MenuResult {
inline constexpr int kStay = -1;
inline constexpr int kCloseAll = 31;
inline constexpr int kCancel = 32;  // the player cancelled at the top level: closes all
inline constexpr int kBack = 33;    // back to the menu this one was entered from
}  // namespace MenuResult

inline constexpr int kMenuTypeCount = 30;

enum class MenuState : std::int32_t {
    Closed = 0,
    Opening = 1,
    Closing = 2,
    Opened = 3,
};

class Menu {
public:
    // Seconds an opening or a closing takes.
    static constexpr float kTransitionSeconds = 0.1f;

    virtual ~Menu() = default;

    // The floor's player actor, given to every menu at each floor begin; kept by the menus that
    // act for the player.
    virtual void Bind(CActor* player) { (void)player; }
    // The menu's number (eMenuType).
    virtual int GetType() const = 0;
    // The menu's current choice, for other code to read.
    virtual int GetSelection() const { return 0; }
    // The argument the menu named by this menu's result is opened with.
    virtual int GetNextArgument() const { return 0; }
    // Advances the opening or closing by dt seconds; true while the menu is to be drawn.
    virtual bool UpdateTransition(float dt);
    // Draws the menu, also while it closes or another menu is current over it.
    virtual void Draw() = 0;
    // Starts the opening (an override interprets the argument and must do what this does).
    virtual void Open(int argument);
    // Starts the closing; the ratio keeps its value.
    virtual void Close();
    // Reads the player's input while the menu is current; a menu result.
    virtual int Update(float dt) = 0;
    MenuState GetState() const { return state_; }
    bool IsActive() const { return state_ != MenuState::Closed; }
    // Menus that push a turn-ending action report it through IsDone until ClearDone.
    virtual void ClearDone() {}
    virtual bool IsDone() const { return false; }

    // 0 closed, 1 open.
    float GetOpenRatio() const { return openRatio_; }

protected:
    // The transition: its state, the seconds since it began and the eased ratio; menus with a
    // transition of their own drive them.
    MenuState state_ = MenuState::Closed;
    float timer_ = 0;
    float openRatio_ = 0;
};

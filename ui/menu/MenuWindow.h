#pragma once
// The base of the windows that live inside a menu (the message window, the configuration menu's
// windows): no transition of its own and no menu results, only a tick, an update and a draw that
// its owner calls.

#include "ui/menu/MenuScreen.h"

class MenuWindow {
public:
    explicit MenuWindow(IMenuScreen& screen) : screen_(screen) {}
    MenuWindow(const MenuWindow&) = delete;
    MenuWindow& operator=(const MenuWindow&) = delete;
    virtual ~MenuWindow() = default;

    // Called by the owner every frame before Update.
    virtual void Tick(float dt) { (void)dt; }
    virtual void Draw() {}
    virtual void Open() {}
    virtual void Close() {}
    // Reads the input; -1 while the window has nothing to report.
    virtual int Update(float dt) {
        (void)dt;
        return -1;
    }

protected:
    IMenuScreen& Screen() const { return screen_; }

private:
    IMenuScreen& screen_;
};

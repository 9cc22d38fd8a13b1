#pragma once
// The question whether to end a story scene's conversation: decide answers yes and cancel no (the
// scene reads the buttons); there is no cursor.

#include <cstdint>

#include "ui/menu/MenuScreen.h"

class AdvEndConfirm {
public:
    explicit AdvEndConfirm(IMenuScreen& screen) : screen_(screen) {}

    void Reset() { shown = 0; }
    // Nothing unless shown.
    void Draw() const;

    std::uint8_t shown = 0;

private:
    IMenuScreen& screen_;
};

#pragma once
// A game pad that exists only in software, seen by the machine's input (platform/Input.h) as an
// attached pad: how tests and recorded play press pad buttons without a pad at hand.

#include <memory>

#include "platform/Input.h"

namespace platform {

class VirtualPad {
public:
    // Attaches a pad with those counts (each at most what PadState carries); input opened after
    // this sees it. Null when the system's pad support cannot start or refuses the pad.
    static std::unique_ptr<VirtualPad> Attach(const PadInfo& info);

    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;
    // Detaches the pad; open input reads it as detached from then on.
    ~VirtualPad();

    // Any thread: the pad's new state, taken up the next time the window thread takes its events.
    // An axis, hat or button beyond the counts changes nothing; a hat angle that is not one of the
    // eight directions centres the hat.
    void SetAxis(int axis, int value);
    void SetHat(int hat, int angle);
    void SetButton(int button, bool down);

private:
    struct Native;
    explicit VirtualPad(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

}  // namespace platform

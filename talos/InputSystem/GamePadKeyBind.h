#pragma once
// Pad binds: each turns an axis or the first hat of a pad into the press of one of its buttons,
// evaluated at every poll of the pad. Axis values are already dead-zoned (TaGamePadDevice), so a
// threshold of 0 means beyond the dead zone in the bind's direction. Hat windows do not wrap
// around: a window around north (0) does not reach values near 36000.

namespace Talos::InputSystem {

class TaGamePadDevice;

class ITalosGamePadKeyBind {
public:
    virtual ~ITalosGamePadKeyBind() = default;
    // The pad button it presses: below 128 a button of the controller, from 128 on an extra button.
    virtual int GetButton() const = 0;
    // Whether the button is to read down in this poll of the pad.
    virtual bool Evaluate(TaGamePadDevice& pad) const = 0;
};

enum class eGamePadAxis { X, Y, Z };

// True while the axis lies beyond the threshold on the bind's side of the rest position.
class TaAxisBind : public ITalosGamePadKeyBind {
public:
    int GetButton() const override { return button_; }
    bool Evaluate(TaGamePadDevice& pad) const override;

protected:
    TaAxisBind(int button, float threshold, eGamePadAxis axis, bool plus)
        : button_(button), threshold_(threshold), axis_(axis), plus_(plus) {}

private:
    int button_;
    float threshold_;
    eGamePadAxis axis_;
    bool plus_;
};

class TaXAxisPlusBind final : public TaAxisBind {
public:
    TaXAxisPlusBind(int button, float threshold) : TaAxisBind(button, threshold, eGamePadAxis::X, true) {}
};
class TaXAxisMinusBind final : public TaAxisBind {
public:
    TaXAxisMinusBind(int button, float threshold) : TaAxisBind(button, threshold, eGamePadAxis::X, false) {}
};
class TaYAxisPlusBind final : public TaAxisBind {
public:
    TaYAxisPlusBind(int button, float threshold) : TaAxisBind(button, threshold, eGamePadAxis::Y, true) {}
};
class TaYAxisMinusBind final : public TaAxisBind {
public:
    TaYAxisMinusBind(int button, float threshold) : TaAxisBind(button, threshold, eGamePadAxis::Y, false) {}
};
class TaZAxisPlusBind final : public TaAxisBind {
public:
    TaZAxisPlusBind(int button, float threshold) : TaAxisBind(button, threshold, eGamePadAxis::Z, true) {}
};
class TaZAxisMinusBind final : public TaAxisBind {
public:
    TaZAxisMinusBind(int button, float threshold) : TaAxisBind(button, threshold, eGamePadAxis::Z, false) {}
};

// True while the pad's first hat points into centre - tolerance ... centre + tolerance (hundredths
// of a degree); a centred hat satisfies no bind.
class TaPOVBind : public ITalosGamePadKeyBind {
public:
    TaPOVBind(int button, int centre, int tolerance)
        : button_(button), centre_(centre), tolerance_(tolerance) {}
    int GetButton() const override { return button_; }
    bool Evaluate(TaGamePadDevice& pad) const override;

private:
    int button_;
    int centre_;
    int tolerance_;
};

// The eight directions, each with its centre.
class TaPOVNBind final : public TaPOVBind {
public:
    TaPOVNBind(int button, int tolerance) : TaPOVBind(button, 0, tolerance) {}
};
class TaPOVNEBind final : public TaPOVBind {
public:
    TaPOVNEBind(int button, int tolerance) : TaPOVBind(button, 4500, tolerance) {}
};
class TaPOVEBind final : public TaPOVBind {
public:
    TaPOVEBind(int button, int tolerance) : TaPOVBind(button, 9000, tolerance) {}
};
class TaPOVESBind final : public TaPOVBind {  // south-east
public:
    TaPOVESBind(int button, int tolerance) : TaPOVBind(button, 13500, tolerance) {}
};
class TaPOVSBind final : public TaPOVBind {
public:
    TaPOVSBind(int button, int tolerance) : TaPOVBind(button, 18000, tolerance) {}
};
class TaPOVSWBind final : public TaPOVBind {
public:
    TaPOVSWBind(int button, int tolerance) : TaPOVBind(button, 22500, tolerance) {}
};
class TaPOVWBind final : public TaPOVBind {
public:
    TaPOVWBind(int button, int tolerance) : TaPOVBind(button, 27000, tolerance) {}
};
class TaPOVNWBind final : public TaPOVBind {
public:
    TaPOVNWBind(int button, int tolerance) : TaPOVBind(button, 31500, tolerance) {}
};

}  // namespace Talos::InputSystem

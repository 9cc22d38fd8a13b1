#pragma once
// The yes/no question that moves the run to another dungeon: "yes" makes the record's target the
// next dungeon and ends the floor; "no" changes nothing. While the shop's bill is unpaid a notice
// refuses instead.

#include "rules/event/EventImpl.h"

class ConfirmDialogEvent final : public IEventImpl {
public:
    using IEventImpl::IEventImpl;

    bool Begin() override { return true; }
    // Shows the question (or the refusal) once the buttons that fired the event are let go.
    void Start() override;
    // Once answered; the window is closed.
    bool IsFinished(float dt) override;

private:
    bool refused_ = false;
};

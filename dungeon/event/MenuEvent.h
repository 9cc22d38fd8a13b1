#pragma once
// An event that opens one menu with an argument: stairs, cash box, storage, the characters'
// service menus, the extra route and any menu a script names.

#include "rules/event/EventImpl.h"

class MenuEvent final : public IEventImpl {
public:
    MenuEvent(IEventHost& host, IGameObj* object, const EventRecord& record, int menu, int argument)
        : IEventImpl(host, object, record), menu_(menu), argument_(argument) {}

    bool Begin() override { return true; }
    // Interrupts the event object and, when it has a controller, opens the menu.
    void Start() override;
    // Once no menu is open, with every menu's done flag cleared.
    bool IsFinished(float dt) override;

    int GetMenu() const { return menu_; }
    int GetArgument() const { return argument_; }

private:
    int menu_;
    int argument_;
};

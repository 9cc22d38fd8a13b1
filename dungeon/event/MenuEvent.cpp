/*
 * Start opens the menu and IsFinished waits for it to close; without a controller nothing is
 * opened, so the event ends once no menu is open.
 */
#include "dungeon/event/MenuEvent.h"

#include "ui/menu/MenuManager.h"

void MenuEvent::Start() {
    host_.Interrupt(object_);
    if (!host_.HasController(object_)) {
        return;
    }
    host_.RefreshMotion(object_);
    host_.GetMenus().Open(menu_, argument_);
}

bool MenuEvent::IsFinished(float) {
    MenuManager& menus = host_.GetMenus();
    if (menus.IsMenuOpen()) {
        return false;
    }
    menus.ClearDoneFlags();
    return true;
}

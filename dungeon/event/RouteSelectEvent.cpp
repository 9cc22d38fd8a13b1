/*
 * Start chooses between two waits and keeps the choice in refused_: IsFinished then watches either
 * the route menu or the notice's result.
 */
#include "dungeon/event/RouteSelectEvent.h"

#include "dungeon/event/EventKinds.h"
#include "script/enums/DungeonEnums.h"
#include "ui/menu/MenuManager.h"

void RouteSelectEvent::Start() {
    host_.Interrupt(object_);
    host_.RefreshMotion(object_);
    if (host_.GetUnpaidShopTotal() <= 0) {
        host_.GetMenus().Open(eMenuType::RouteSelect, argument_);
        return;
    }
    // Without this flag IsFinished would look only for an open menu and would not close the
    // notice.
    refused_ = true;
    host_.PlaySe(kRefusalSe);
    host_.GetMenus().ShowMessage(kUnpaidBillNotice, DialogWindow::kAcknowledge, true);
}

bool RouteSelectEvent::IsFinished(float) {
    MenuManager& menus = host_.GetMenus();
    if (!refused_) {
        return !menus.IsMenuOpen();
    }
    if (menus.GetMessageWindow().GetResult() != 1) {
        return false;
    }
    menus.CloseMessage();
    return true;
}

/*
 * Start puts up either the question or the unpaid-bill notice in one shared message window, and
 * IsFinished polls that window's result until it can close it.
 */
#include "dungeon/event/ConfirmDialogEvent.h"

#include "dungeon/event/EventKinds.h"
#include "ui/menu/MenuManager.h"

void ConfirmDialogEvent::Start() {
    host_.IgnoreKeysUntilReleased();
    host_.Interrupt(object_);
    host_.RefreshMotion(object_);
    MenuManager& menus = host_.GetMenus();
    if (host_.GetUnpaidShopTotal() > 0) {
        refused_ = true;
        host_.PlaySe(kRefusalSe);
        menus.ShowMessage(kUnpaidBillNotice, DialogWindow::kAcknowledge, true);
        return;
    }
    menus.ShowMessage(record_.GetQuestion(), DialogWindow::kYesNo, true);
}

bool ConfirmDialogEvent::IsFinished(float) {
    MenuManager& menus = host_.GetMenus();
    const int answer = menus.GetMessageWindow().GetResult();
    if (answer != 1 && answer != 2) {
        return false;
    }
    // Acknowledging the notice can also give result 1, so refused_ keeps it from being taken as a
    // yes.
    if (answer == 1 && !refused_) {
        host_.MoveToDungeon(record_.target);
    }
    menus.CloseMessage();
    return true;
}

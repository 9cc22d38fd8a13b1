/*
 * Both actions look up their service when they run, and do nothing if it is not installed.
 */
#include "command/MessageCommands.h"

#include "command/CommandServices.h"
#include "text/LogWindow.h"

void CCmdLogMessage::Act() {
    if (LogWindow* log = GetCommandServices().log) {
        log->AddMessage(text_, backlogOnly_);
    }
}

void CCmdPlayCutIn::Act() {
    if (ICutInPlayer* cutIns = GetCommandServices().cutIns) {
        cutIns->Play(cutIn_);
    }
}

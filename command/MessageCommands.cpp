#include "command/MessageCommands.h"

#include "app/text/LogWindow.h"
#include "command/CommandServices.h"

bool CCmdLogMessage::Update(float dt) {
    if (Tick(dt) < delay_) {
        return false;
    }
    if (LogWindow* log = GetCommandServices().log) {
        log->AddMessage(text_, backlogOnly_);
    }
    return true;
}

bool CCmdPlayCutIn::Update(float dt) {
    if (Tick(dt) < delay_) {
        return false;
    }
    if (ICutInPlayer* cutIns = GetCommandServices().cutIns) {
        cutIns->Play(cutIn_);
    }
    return true;
}

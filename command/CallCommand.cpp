/*
 * Finishes at once without a call, otherwise after running it.
 */
#include "command/CallCommand.h"

bool CCmdCallFunction::Update(float dt) {
    if (call_ == nullptr) {
        return true;
    }
    if (Tick(dt) < delay_) {
        return false;
    }
    call_->Run();
    return true;
}

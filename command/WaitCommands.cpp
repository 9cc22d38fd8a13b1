/*
 * Counts a pause down: wait 1 at dt 0.25 finishes in the third update.
 */
#include "command/WaitCommands.h"

bool CCmdWait::Update(float dt) {
    remaining_ -= dt;
    return dt >= remaining_;
}

/*
 * Keeps one shared pointer to the death run, never null because null selects the do-nothing run.
 */
#include "rules/action/death/DeathRun.h"

namespace {

IDeathRun noRun;
IDeathRun* installed = &noRun;

}  // namespace

IDeathRun& GetDeathRun() {
    return *installed;
}

void SetDeathRun(IDeathRun* run) {
    installed = run != nullptr ? run : &noRun;
}

/*
 * Keeps an unowned pointer to the current run; replace it before destroying that run.
 */
#include "rules/action/party/JoinRun.h"

namespace {

IJoinRun noRun;
IJoinRun* installed = &noRun;

}  // namespace

IJoinRun& GetJoinRun() {
    return *installed;
}

void SetJoinRun(IJoinRun* run) {
    installed = run != nullptr ? run : &noRun;
}

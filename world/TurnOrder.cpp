/*
 * Keeps one non-owning pointer to the current turn order; a release clears it only when the
 * addresses match.
 */
#include "world/TurnOrder.h"

namespace {

ITurnOrder* current = nullptr;

}  // namespace

ITurnOrder* CurrentTurnOrder() {
    return current;
}

void SetCurrentTurnOrder(ITurnOrder& order) {
    current = &order;
}

void ReleaseCurrentTurnOrder(const ITurnOrder& order) {
    if (current == &order) {
        current = nullptr;
    }
}

/*
 * Keeps one plain actor pointer for each counter talisman, null at start, which the conditions
 * read and overwrite through accessors.
 */
#include "actor/condition/CounterHolders.h"

namespace {

CActor* curseHolder = nullptr;
CActor* grudgeHolder = nullptr;

}  // namespace

CActor* GetCounterCurseHolder() {
    return curseHolder;
}

void SetCounterCurseHolder(CActor* actor) {
    curseHolder = actor;
}

CActor* GetCounterGrudgeHolder() {
    return grudgeHolder;
}

void SetCounterGrudgeHolder(CActor* actor) {
    grudgeHolder = actor;
}

/*
 * Replaces the owner's attack methods with the basic strike and a head-butt whose criticalPercent
 * is 100.
 */
#include "rules/character/Velkhorn.h"

#include <memory>

#include "rules/character/Characters.h"
#include "rules/character/HeadButt.h"

void Velkhorn::SetupAttackMethods() {
    ClearAttackMethods();
    AddBasicStrike(*this);
    auto butt = std::make_unique<HeadButt>();
    butt->useRate = kHeadButtRate;
    butt->criticalPercent = 100;
    AddMethod(std::move(butt));
}

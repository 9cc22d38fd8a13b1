/*
 * Hands a newly made CStrikeAttack, ownership included, to the behaviour object.
 */
#include "actor/battle/StrikeAttack.h"
#include "character/Characters.h"

void AddBasicStrike(IActorImpl& impl) {
    impl.AddMethod(std::make_unique<CStrikeAttack>());
}

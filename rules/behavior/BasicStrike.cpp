/*
 * Hands the given behaviour object ownership of one freshly built strike attack.
 */
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/Characters.h"

void AddBasicStrike(IActorImpl& impl) {
    impl.AddMethod(std::make_unique<CStrikeAttack>());
}

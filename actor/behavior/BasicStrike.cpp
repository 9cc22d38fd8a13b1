#include "actor/battle/AttackMethod.h"
#include "character/Characters.h"

void AddBasicStrike(IActorImpl& impl) {
    impl.AddMethod(std::make_unique<CAttackMethod>());
}

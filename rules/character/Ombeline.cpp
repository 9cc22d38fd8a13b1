#include "rules/character/Ombeline.h"

#include <memory>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/StormUnbowed.h"
#include "script/enums/ActorEnums.h"

namespace {

// Leading, she brings the rain as her barrage of every level (methods 1 to 4).
constexpr int kPlayerRains = 4;

}  // namespace

void Ombeline::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    const int rains = owner_.GetStatus().category == eActorCategory::Player ? kPlayerRains : 1;
    for (int k = 0; k < rains; ++k) {
        AddMethod(std::make_unique<StormUnbowed>());
    }
}

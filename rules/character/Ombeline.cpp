#include "rules/character/Ombeline.h"

#include <memory>
#include <utility>

#include "actor/Actor.h"
#include "rules/attacks/StrikeAttack.h"
#include "rules/character/StormUnbowed.h"
#include "script/enums/ActorEnums.h"

namespace {

// Leading, she brings the rain as her barrage of every level (methods 1 to 4), fired only by the
// barrage button.
constexpr int kPlayerRains = 4;

}  // namespace

void Ombeline::SetupAttackMethods() {
    ClearAttackMethods();
    AddMethod(std::make_unique<CStrikeAttack>());
    if (owner_.GetStatus().category != eActorCategory::Player) {
        AddMethod(std::make_unique<StormUnbowed>());
        return;
    }
    for (int level = 0; level < kPlayerRains; ++level) {
        auto rain = std::make_unique<StormUnbowed>();
        rain->useRate = 0;
        AddMethod(std::move(rain));
    }
}

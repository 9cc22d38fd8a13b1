// The player between turns: hunger, regeneration, starvation and the route's time limit.

#include <algorithm>
#include <cstdio>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "map/DungeonMap.h"
#include "rules/behavior/ActorImpl.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/behavior/PlayerController.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/OrbType.h"
#include "world/DeadInfo.h"
#include "world/TurnOrder.h"

namespace {

using C = eConditionType;

constexpr int kStrongholdFloor = 2;
constexpr int kNoHungerFloorFlag = 0x40;
// At the usual rate of 2 a turn, one point of fullness lasts ten turns.
constexpr int kHungerPerFullness = 20;
constexpr int kStarvationCause = 13;
constexpr int kTimeUpCause = 15;

// The warnings of hunger (levels 1 … 3) and starvation (4 … 6).
constexpr const char* kHungerWarnings[] = {
    "おなかがすいてきた。",
    "おなかがペコペコだ！",
    "もうダメ……。たおれそう！",
    "なにか食べないと……",
    "おなかがペコペコでたおれてしまう！",
    "おなかと背中がくっつきそう！",
};

// Without a turn order nothing is recorded. The cause takes the place of an attack kind, and no
// killer is filled in here.
void RegisterDeath(CActor& player, int cause) {
    if (ITurnOrder* turns = CurrentTurnOrder()) {
        DeadInfo death;
        death.victim = &player;
        death.attackKind = cause;
        turns->AddDeadInfo(death);
    }
}

}  // namespace

void CPlayerController::Announce(const char* text) {
    PostMessage(text, false);
    StopDash();
}

// The test for an empty stomach comes before the floor flag, so a starving player goes on losing
// hit points on a floor without hunger. A turn that brings fullness down to 0 still regenerates,
// and starvation starts with the next call.
void CPlayerController::TurnUpkeep() {
    const CDungeonMap* map = ActorImplOf(player_)->GetMap();
    if (map != nullptr && map->GetFloorType() == kStrongholdFloor) {
        return;
    }
    if (player_.GetStatus().fullness == 0) {
        Starve();
        return;
    }
    if ((GetActorWorld().GetFloorFlags() & kNoHungerFloorFlag) == 0) {
        UpkeepHunger();
    }
    UpkeepRegeneration();
}

void CPlayerController::UpkeepHunger() {
    ActorStatus& status = player_.GetStatus();
    // Debility costs a whole point each turn and drops the progress made toward the next one.
    if (player_.HasCondition(C::Debility)) {
        player_.SetFullness(status.fullness - 1);
        hungerCounter = 0;
    } else {
        // One BigEater orb gives 4, a point every five turns. Two SmallEater orbs would give 0,
        // and the clamp keeps that at 1, a point every twenty turns.
        const int rate = std::clamp(2 + 2 * player_.CountOrb(SlotAll, eOrbType::BigEater) -
                                        player_.CountOrb(SlotAll, eOrbType::SmallEater),
                                    1, 4);
        const int counter = hungerCounter + rate;
        // The remainder carries over: 19 + 4 = 23 takes one point and leaves 3.
        hungerCounter = static_cast<std::uint8_t>(counter % kHungerPerFullness);
        if (counter >= kHungerPerFullness) {
            const std::uint8_t warned = hungerWarning;
            player_.SetFullness(status.fullness - counter / kHungerPerFullness);
            hungerWarning = warned;  // only a rise of fullness lowers the warning
        }
    }
    // The status is a reference, so this reads the fullness just set. Falling from 21 to 20 gives
    // level 1, which is announced once because later turns no longer exceed the stored level.
    const int level = status.fullness == 0 ? 3 : status.fullness <= 10 ? 2 : status.fullness <= 20 ? 1 : 0;
    if (level > hungerWarning) {
        hungerWarning = static_cast<std::uint8_t>(level);
        Announce(kHungerWarnings[level - 1]);
    }
}

void CPlayerController::UpkeepRegeneration() {
    ActorStatus& status = player_.GetStatus();
    const IPlayerRun* run = GetBehaviorServices().run;
    const float ratio = run != nullptr ? run->GetHealingRatio() : 0.0f;
    float factor = 1;
    if (player_.HasCondition(C::Good)) {
        factor *= 2;
    }
    if (player_.HasCondition(C::Bad)) {
        factor *= 0.5f;
    }
    if (player_.CountOrb(SlotAll, eOrbType::Aging) > 0) {
        factor *= 0.5f;
    }
    // Bad and Aging together would give 0.25 and are held at 0.5, while Good and Bad cancel out to
    // 1.
    factor = std::clamp(factor, 0.5f, 5.0f);
    // The cap of 1.8 applies before the factor, so Good can still bring 3.6 points in a turn.
    regenCarry_ += std::min(static_cast<float>(status.maxHitPoints) * ratio, 1.8f) * factor;
    const int whole = static_cast<int>(regenCarry_);
    player_.SetHitpoint(status.hitPoints + whole);
    // The fraction stays for the next turn: at 0.4 a turn, the third turn reaches 1.2, heals 1 and
    // keeps 0.2.
    regenCarry_ -= static_cast<float>(whole);
}

void CPlayerController::Starve() {
    regenCarry_ = 0;
    ActorStatus& status = player_.GetStatus();
    player_.SetHitpoint(status.hitPoints - 1);
    if (status.hitPoints == 0) {
        RegisterDeath(player_, kStarvationCause);
    }
    if (hungerWarning <= 5) {
        // Any level up to 3 jumps to 4, then 5 and 6 follow on the next starving turns. After 6 no
        // text is left, but the dash is still stopped below.
        hungerWarning = static_cast<std::uint8_t>(std::max<int>(hungerWarning, 3) + 1);
        Announce(kHungerWarnings[hungerWarning - 1]);
    }
    StopDash();
}

void CPlayerController::CheckTimeLimit() {
    const IPlayerRun* run = GetBehaviorServices().run;
    const int limit = run != nullptr ? run->GetTimeLimitMinutes() : 0;
    // A missing run gives limit 0, so the first test also keeps the null run from being read.
    if (limit <= 0 || run->GetPlayTimeSeconds() < static_cast<std::uint64_t>(limit) * 60) {
        return;
    }
    if (IPlayerMenus* menus = GetBehaviorServices().menus) {
        menus->Open(-1);
    }
    state_ = Decided;
    RegisterDeath(player_, kTimeUpCause);
}

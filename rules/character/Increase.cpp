/*
 * Brings new Pimmets onto the floor and, when shown, plays the call and logs whether anyone
 * answered. ExecuteShown queues the effect, sound and clips, creates the allies on the spot and
 * words its log line by the result. Without a user or a command list it falls back to
 * ExecuteHidden, which creates them with no clips and no message.
 */
#include "rules/character/Increase.h"

#include <algorithm>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/ClipCommands.h"
#include "command/SoundCommands.h"
#include "map/DungeonMap.h"
#include "rules/character/SheetClips.h"
#include "rules/items/trap/TrapWorld.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kCallEffect = 70;
constexpr int kCallSound = 107;
constexpr std::uint8_t kFreeTactics = 2;
constexpr float kCall = 0.25f;
constexpr float kLine = 0.3f;
constexpr float kHeld = 0.5f;
constexpr TaPoint kAnywhere = {-1, -1};

}  // namespace

Increase::Increase() {
    rangeType = RangeAdjacent;
    range = 1;
    useRate = 15;
}

bool Increase::IsFloorFull() const {
    const std::vector<CActor*> actors = GetActorWorld().GetActors();
    const auto enemies = std::count_if(actors.begin(), actors.end(), [](const CActor* actor) {
        return actor->GetStatus().category == eActorCategory::Enemy;
    });
    return enemies >= GetTrapWorld().MaxEnemyCount();
}

bool Increase::CallAllies() {
    CActor* user = GetUser();
    CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    const ActorStatus& status = user->GetStatus();
    const int count = GetActorWorld().GetRandom().NextInt(1, 3);
    bool stayed = false;
    // A failed creation or an on-screen arrival uses up its pass and is not retried. With count 3,
    // one null and one on screen, a single Pimmet stays and the result is still true.
    for (int called = 0; called < count; ++called) {
        CActor* pimmet = AsActor(map->CreateActor(status.rank, eActorType::Pimmet, eActorCategory::Enemy,
                                                  status.level, kAnywhere, 0));
        if (pimmet == nullptr) {
            continue;
        }
        if (!map->IsOffScreen(*pimmet, pimmet->GetPixelPosition())) {
            map->RemoveObject(*pimmet);
            continue;
        }
        pimmet->GetStatus().stateFlags |= ActorKeepTactics;
        pimmet->GetStatus().tactics = kFreeTactics;
        stayed = true;
    }
    return stayed;
}

void Increase::ExecuteShown() {
    CActor* user = GetUser();
    if (user == nullptr || GetCommands() == nullptr) {
        ExecuteHidden();
        return;
    }
    PushHitEffect(user, GetCommands(), kCallEffect, kCall);
    Append(new CCmdPlaySE(kCallSound, kLine));
    // The holding clip starts as the calling clip ends: a calling clip of 1 s runs from 0.25 to
    // 1.25, and the idle clip follows at 1.75.
    const float held = kCall + ClipSeconds(*user, kCallingClip);
    Append(new CCmdPlayAnim(user, kCallingClip, false, kCall));
    Append(new CCmdPlayAnim(user, kHoldingClip, false, held));
    Append(new CCmdIdleAnim(user, held + kHeld, true));
    // On a full floor the && skips CallAllies, so no actor is created and no random number is
    // drawn.
    const bool answered = !IsFloorFull() && CallAllies();
    const std::string line = std::string(user->GetDisplayName()) + "は仲間を呼んだ！\n" +
                             (answered ? "フロア内に新しい気配がふえた" : "しかし仲間はこたえなかった");
    PushLogMessage(line, false, kLine);
    PushStopDashCall(GetTarget(), kLine);
}

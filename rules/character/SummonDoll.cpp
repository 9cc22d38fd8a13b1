/*
 * Places one new doll beside the user and announces it. CanUse asks for room under the limit and
 * for a free neighbour; Execute does not count the dolls again, so CanUse has to be asked before
 * it. Execute then lets CreateDoll try the neighbours in random order, and either queues the
 * appearance as timed commands or just posts the line.
 */
#include "rules/character/SummonDoll.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "command/SoundCommands.h"
#include "command/WaitCommands.h"
#include "map/Cell.h"
#include "map/DungeonMap.h"
#include "map/Shuffle.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/character/SummonCells.h"
#include "script/enums/ActorEnums.h"

namespace {

constexpr int kOpeningEffect = 70;
constexpr int kSkillVoice = 3;
constexpr float kAppearTime = 0.2666667f;
// A summoned actor acts freely.
constexpr std::uint8_t kFreeTactics = 2;

TaPoint Beside(const CActor& user, TaPoint offset) {
    const TaPoint cell = user.GetCellPosition();
    return {cell.x + offset.x, cell.y + offset.y};
}

}  // namespace

bool SummonDoll::CanUse(CActor* user) const {
    return user != nullptr && WithinDollLimit(*user) && HasFreeNeighbour(*user);
}

// Users outside the three listed categories have no limit. A boss of rank 3 may call while two
// boss dolls stand (2 < 3) and is refused at three; the max lets rank 0 still have one.
bool SummonDoll::WithinDollLimit(const CActor& user) const {
    const int category = user.GetStatus().category;
    if (category != eActorCategory::Player && category != eActorCategory::Friend &&
        category != eActorCategory::Boss) {
        return true;
    }
    const std::vector<CActor*> actors = GetActorWorld().GetActors();
    const auto dolls = std::count_if(actors.begin(), actors.end(), [category](const CActor* actor) {
        return actor->GetStatus().category == category && actor->GetStatus().type == eActorType::Doll;
    });
    return dolls < std::max(1, static_cast<int>(user.GetStatus().rank));
}

// This asks IsFloor of the cell, unlike HasOpenSummonCell, which accepts a list of four cell
// kinds. Without a map nothing is free, so CanUse refuses.
bool SummonDoll::HasFreeNeighbour(const CActor& user) const {
    const CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return false;
    }
    return std::any_of(std::begin(kNeighbours), std::end(kNeighbours), [&](TaPoint offset) {
        const TaPoint cell = Beside(user, offset);
        const CCell* place = map->GetCell(cell.x, cell.y);
        return place != nullptr && place->IsFloor() && CCell::CanEnter(place, user, *map, false);
    });
}

bool SummonDoll::IsShown() const {
    const CActor* user = GetUser();
    const CDungeonMap* map = GetMap();
    if (user == nullptr || map == nullptr) {
        return false;
    }
    if (map->IsVisible(*user, user->GetCellPosition())) {
        return true;
    }
    return std::any_of(std::begin(kNeighbours), std::end(kNeighbours),
                       [&](TaPoint offset) { return map->IsVisible(*user, Beside(*user, offset)); });
}

// The doll takes over the user's rank and level. A cell where creation yields no actor is passed
// over for the next one, so null comes back only after all eight have failed or when there is no
// map.
CActor* SummonDoll::CreateDoll(CActor& user) const {
    CDungeonMap* map = GetMap();
    if (map == nullptr) {
        return nullptr;
    }
    std::array<TaPoint, 8> cells;
    std::transform(std::begin(kNeighbours), std::end(kNeighbours), cells.begin(),
                   [&](TaPoint offset) { return Beside(user, offset); });
    // Only the local copy is shuffled; kNeighbours keeps its order for the other methods.
    ShuffleForward(std::span<TaPoint>(cells), GetActorWorld().GetRandom());
    const ActorStatus& status = user.GetStatus();
    for (const TaPoint cell : cells) {
        // Creation checks that the doll may stand on that very cell; a cell off the map is none.
        if (map->GetCell(cell.x, cell.y) == nullptr) {
            continue;
        }
        if (CActor* doll = AsActor(map->CreateActor(
                status.rank, eActorType::Doll, SummonedCategory(status.category), status.level, cell, 0))) {
            return doll;
        }
    }
    return nullptr;
}

void SummonDoll::Execute() {
    CActor* user = GetUser();
    if (user == nullptr) {
        return;
    }
    const bool shown = IsShownFlag() && GetCommands() != nullptr;
    float delay = 0;
    // The opening is queued before the doll is made, so it plays even when no cell takes a doll;
    // in that case the method ends below without a line.
    if (shown) {
        PushHitEffect(user, GetCommands(), kOpeningEffect, 0);
        PushStopDashCall(GetTarget(), 0);
        delay = kAppearTime;
        Append(new CCmdSystemVoice(user, kSkillVoice, delay, false, false));
    }
    CActor* doll = CreateDoll(*user);
    if (doll == nullptr) {
        return;
    }
    doll->GetStatus().stateFlags |= ActorKeepTactics;
    doll->GetStatus().tactics = kFreeTactics;
    const std::string line =
        std::string(user->GetDisplayName()) + "は" + doll->GetDisplayName() + "をくりだした！";
    if (!shown) {
        PostMessage(line, false);
        return;
    }
    Append(new CCmdLogMessage(line, delay, false));
    PushTargetEffect(*GetCommands(), doll, delay, false);
    // The doll already stands on the map at this point. It is hidden now and shown by the queued
    // command at the same delay as the line and the effect; a hidden run leaves its visibility
    // alone.
    doll->SetVisible(false);
    Append(new CCmdSetVisibility(doll, true, delay));
}

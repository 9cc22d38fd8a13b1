/*
 * Implements two air landforms that react when something lands on or enters their cell. Turbulent
 * air throws a landed item on toward the nearest actor in a straight line and warps floating
 * actors, while an updraft deals a hit that carries the Float condition. Both roll a percentage
 * chance to vanish after use. Effects go out through GetLandformOutside(), the command list or the
 * damage builders.
 */
#include "rules/landforms/AirCurrentImpls.h"

#include <climits>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/AttackMethod.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "item/model/ItemImpl.h"
#include "landform/Landform.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/damage/DamageBuilders.h"
#include "rules/landforms/LandformOutside.h"
#include "rules/landforms/LandformReactions.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/ItemEnums.h"
#include "talos/Random/RandomGenerator.h"

using namespace LandformReactions;

namespace {

constexpr int kLiftHitKind = 12;
constexpr int kLiftAttackId = 342;
const char* const kBlownLine = "%sは乱気流にふきとばされた！";

// True for `chance` of the 100 remainders: with 5, the values 0 to 4 pass. The chance must not be
// negative, as the unsigned cast would turn it into a huge number that passes every time.
bool Rolls(int chance) {
    return GetActorWorld().GetRandom().Next() % 100 < static_cast<std::uint32_t>(chance);
}

void DropAt(TaPoint cell, IItemImpl* item) {
    GetLandformOutside().PushDrop(cell, *item);
}

}  // namespace

void CTurbulentAirImpl::SetupAppearance() {
    GetOwner().StandingTrack().drawWidth = 110;
    GetOwner().StandingTrack().drawHeight = 110;
}

std::vector<int> CTurbulentAirImpl::DirectionsToNearestActor() const {
    std::vector<int> candidates;
    const CDungeonMap* map = GetOwner().GetMap();
    const TaPoint at = GetOwner().GetCellPosition();
    const CCell* origin = map == nullptr ? nullptr : map->GetCell(at.x, at.y);
    if (origin == nullptr) {
        return candidates;
    }
    int best = INT_MAX;
    for (int direction = 0; direction < eDirectionType::MaxDirection; ++direction) {
        const auto step = static_cast<eDirectionType::Value>(direction);
        const CCell* cell = origin->GetNeighbour(step);
        // j counts the cells between the air and the tested one, so 0 is the adjacent cell. A line
        // is followed only as far as the best distance so far, and equal distances still count. If
        // lines find actors at j = 2, 1 and 1 in turn, the second clears the first and the third
        // joins it, leaving two candidates.
        for (int j = 0; cell != nullptr && j <= best; ++j) {
            if (cell->GetOccupant(eGameObjType::Actor) != nullptr) {
                if (j < best) {
                    candidates.clear();
                }
                candidates.push_back(direction);
                best = j;
                break;
            }
            const CCell* next = cell->GetNeighbour(step);
            cell = next != nullptr && CCell::CanStepTo(next, cell, *map) ? next : nullptr;
        }
    }
    return candidates;
}

bool CTurbulentAirImpl::OnItemLanded(CCommandController& commands, IItemImpl* item, IGameObj* thrower,
                                     int flightLeft, float delay) {
    // Stairs and a missing item are left alone, before any random number is drawn.
    if (item == nullptr || item->Category() == eItemCategory::Stair) {
        return false;
    }
    // An item with no flight left is not thrown again. It drops at the thrower's cell, or at the
    // air's own cell without a thrower, once the delay has passed.
    if (flightLeft <= 0) {
        const TaPoint back = thrower != nullptr ? thrower->GetCellPosition() : GetOwner().GetCellPosition();
        commands.Append(
            new CCmdCallFunction(RunnableFunctoin<TaPoint, IItemImpl*>::Create(&DropAt, back, item), delay));
        return true;
    }
    const std::vector<int> candidates = DirectionsToNearestActor();
    // One number is drawn whether or not an actor was found. Without candidates its low three bits
    // give a direction from 0 to 7; with candidates {2, 6}, a draw of 5 gives index 5 % 2 = 1 and
    // so direction 6.
    const std::uint32_t draw = GetActorWorld().GetRandom().Next();
    const int direction = candidates.empty()
                              ? static_cast<int>(draw & 7)
                              : candidates[draw % static_cast<std::uint32_t>(candidates.size())];
    GetLandformOutside().PushThrow(thrower, *item, GetOwner().GetCellPosition(), direction, flightLeft);
    if (Rolls(kVanishChance)) {
        RemoveLater(commands, GetOwner(), delay);
    }
    return true;
}

bool CTurbulentAirImpl::OnSteppedOn(CCommandController&, IGameObj* who) {
    CActor* actor = AsActor(who);
    if (actor == nullptr || !actor->HasCondition(eConditionType::Float)) {
        return false;
    }
    Log(Line(kBlownLine, actor->GetDisplayName()));
    GetLandformOutside().PushWarp(*actor);
    if (Rolls(kVanishChance)) {
        RemoveNow(GetOwner());
    }
    return false;
}

void CUpdraftImpl::SetupAppearance() {
    LandformTrack& track = GetOwner().StandingTrack();
    track.drawWidth = 140;
    track.drawHeight = 140;
    track.offsetX = 50;
    track.offsetY = 30;
}

bool CUpdraftImpl::OnSteppedOn(CCommandController& commands, IGameObj* who) {
    CActor* actor = AsActor(who);
    if (actor == nullptr) {
        return false;
    }
    // The roll comes before the hit and applies whether or not the actor is seen. The steps after
    // the removal use only the actor and constants, not the owner.
    if (Rolls(kVanishChance)) {
        RemoveNow(GetOwner());
    }
    // A seen actor gets its hit through the command list and the method returns true; otherwise
    // the hit is applied and logged directly, and it returns false.
    if (IsSeen(*actor)) {
        ApplyDamageWithCommands(commands, nullptr, actor, kLiftHitKind, kLiftAttackId, eConditionType::Float,
                                -1, 0, false, false);
        return true;
    }
    ApplyDamageAndLog(nullptr, actor, kLiftHitKind, kLiftAttackId, eConditionType::Float, -1, false);
    return false;
}

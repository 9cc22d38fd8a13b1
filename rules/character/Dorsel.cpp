/*
 * Gives the character a spinning attack and two misfortunes whose use rates depend on rank, and
 * answers items thrown at her. DeflectThrownItem rolls against the rank, lets ChooseDeflection
 * pick a direction when the item still has range, and puts a call on the command controller; when
 * that call plays, one of the two helpers at the top queues the drop or the throw as a new action.
 */
#include "rules/character/Dorsel.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "actor/battle/BattleTexts.h"
#include "command/CallCommand.h"
#include "command/CommandController.h"
#include "command/MessageCommands.h"
#include "item/model/ItemImpl.h"
#include "map/Cell.h"
#include "map/DirectionType.h"
#include "map/DungeonMap.h"
#include "rules/action/item/DropItemAction.h"
#include "rules/action/item/ThrowAction.h"
#include "rules/behavior/BehaviorServices.h"
#include "rules/character/BadLuck.h"
#include "rules/character/RotationAttack.h"
#include "rules/character/SheetClips.h"
#include "script/enums/ActorEnums.h"
#include "talos/System/Delegator.h"

namespace {

constexpr int kClipRate = 12;
constexpr int kWalkClips = 8;
constexpr int kSpinClip = 24;
constexpr int kDeflectPerRank = 25;
// The misfortunes' use rates, Rank01 .. Rank06.
constexpr int kWeaknessRates[] = {0, 15, 15, 15, 15, 0};
constexpr int kCurseRates[] = {0, 0, 15, 15, 15, 0};

std::vector<int> Frames(int first) {
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
        frames.push_back(first + i);
    }
    return frames;
}

// Queues the item's action once the picture reaches the call.
void DropAtFeet(TaPoint cell, IItemImpl* item) {
    QueueBehaviorAction(new CDropItemAction(cell, item, 0));
}

void ThrowOn(CActor* thrower, IItemImpl* item, TaPoint start, int direction, int range) {
    QueueBehaviorAction(new CThrowAction(thrower, item, start, direction, range));
}

}  // namespace

void Dorsel::SetupAttackMethods() {
    for (int clip = 0; clip < kWalkClips; ++clip) {
        // Each clip takes eight frames in a row from the sheet: clip 2 starts at 16 and runs to
        // 23.
        owner_.SetClip(clip, SheetWalkClip(Frames(8 * clip), kClipRate));
    }
    owner_.SetClip(kSpinClip, SheetWalkClip(Frames(28), kClipRate));
    owner_.SetClip(BadLuckSkill::kPoseClip, SheetWalkClip(Frames(0), kClipRate));
    ClearAttackMethods();
    // The clamp keeps the index inside the six-entry rate tables. At index 1 the weakness gets 15
    // and the curse 0; at index 2 both get 15.
    const int rank = std::clamp<int>(owner_.GetStatus().rank, eActorRank::Rank01, eActorRank::Rank06);
    AddMethod(std::make_unique<RotationAttack>());
    auto weakness = std::make_unique<BadLuckWeakness>();
    weakness->useRate = kWeaknessRates[rank];
    AddMethod(std::move(weakness));
    auto curse = std::make_unique<BadLuckCurse>();
    curse->useRate = kCurseRates[rank];
    AddMethod(std::move(curse));
}

// Walks out from her cell in each direction until an actor is met or no further step is possible,
// and keeps the directions with the fewest steps. If three directions meet actors after 4, 2 and 2
// steps, the second replaces the first, the third joins it, and one of the two is drawn.
int Dorsel::ChooseDeflection() const {
    auto& random = GetActorWorld().GetRandom();
    const CDungeonMap* map = GetActorWorld().GetMap();
    const TaPoint origin = owner_.GetCellPosition();
    std::vector<int> nearest;
    int nearestSteps = 0;
    for (int direction = 0; map != nullptr && direction < eDirectionType::MaxDirection; ++direction) {
        const CCell* cell = map->GetCell(origin.x, origin.y);
        int steps = 0;
        const IGameObj* met = nullptr;
        while (cell != nullptr && met == nullptr) {
            const CCell* next = cell->GetNeighbour(static_cast<eDirectionType::Value>(direction));
            if (next == nullptr || !CCell::CanStepTo(next, cell, *map)) {
                break;
            }
            cell = next;
            ++steps;
            // Looked up after the step, so her own cell, where the walk begins, is not searched
            // for an actor.
            met = cell->GetOccupant(eGameObjType::Actor);
        }
        if (met == nullptr) {
            continue;
        }
        if (nearest.empty() || steps < nearestSteps) {
            nearest.assign(1, direction);
            nearestSteps = steps;
        } else if (steps == nearestSteps) {
            nearest.push_back(direction);
        }
    }
    if (nearest.empty()) {
        // The mask gives 0 to 7, one of the eight directions.
        return static_cast<int>(random.Next() & 7);
    }
    return nearest[random.Next() % nearest.size()];
}

bool Dorsel::DeflectThrownItem(CCommandController& commands, IItemImpl& item, int rangeLeft, float delay) {
    const int chance = kDeflectPerRank * std::clamp<int>(owner_.GetStatus().rank, 0, eActorRank::Rank06);
    // A rank value of 0 gives a chance of 0 and does not deflect; 3 gives 75, which rolls of 0 to
    // 74 pass; from 4 on the chance is at least 100 and each roll passes.
    if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) >= chance) {
        return false;
    }
    const TaPoint cell = owner_.GetCellPosition();
    // An item with no range left has nowhere to fly, so it drops on her cell without a log line.
    if (rangeLeft <= 0) {
        commands.Append(new CCmdCallFunction(
            RunnableFunctoin<TaPoint, IItemImpl*>::Create(&DropAtFeet, cell, &item), delay));
        return true;
    }
    const int direction = ChooseDeflection();
    const std::string name = NameOf(owner_);
    commands.Append(
        new CCmdLogMessage(Format("しかし%sの高速回転により\n%sはあらぬ方向に飛んでいってしまった",
                                  name.c_str(), item.BuildDisplayName().c_str()),
                           delay, false));
    commands.Append(new CCmdCallFunction(RunnableFunctoin<CActor*, IItemImpl*, TaPoint, int, int>::Create(
                                             &ThrowOn, &owner_, &item, cell, direction, rangeLeft),
                                         delay));
    return true;
}

// The floor's part of the consequences of a batch: terrain features reacting to the actors that
// stepped on or off them, the player's step onto an item and onto a cell event; and the terrain
// features' part of a round's end.

#include <vector>

#include "actor/Actor.h"
#include "actor/ActorWorld.h"
#include "dungeon/turn/TurnFloor.h"
#include "dungeon/turn/TurnManager.h"
#include "landform/Landform.h"
#include "landform/LandformImpl.h"
#include "landform/LandformObjects.h"
#include "map/GameObjManager.h"
#include "script/enums/ActorEnums.h"
#include "script/enums/DungeonEnums.h"
#include "script/enums/OrbType.h"

namespace {

// The game flags that may end the floor right after the player's step: the first set after an
// item, the second after a cell event.
constexpr std::uint32_t kAfterItem = eGameFlags::NextFloor | eGameFlags::PrevFloor | eGameFlags::Return;
constexpr std::uint32_t kAfterCellEvent =
    eGameFlags::NextDungeon | eGameFlags::Return | eGameFlags::GameClear;

}  // namespace

// The order of the tests matters: floating is ruled out first, then Mochel form returns before the
// amulets are asked. The player's amulet test draws a random number, so two calls for the same
// actor can answer differently.
CLandform* TurnManager::GetTriggeredLandform(CActor& actor) const {
    CLandform* landform = floor_ != nullptr ? floor_->LandformAt(actor.GetCellPosition()) : nullptr;
    if (landform == nullptr || landform->GetImpl() == nullptr) {
        return nullptr;
    }
    if (actor.HasCondition(eConditionType::Float) && !landform->GetImpl()->CatchesFloaters()) {
        return nullptr;
    }
    const ActorStatus& status = actor.GetStatus();
    if (actor.HasCondition(eConditionType::Mochel)) {
        return landform;
    }
    if (status.category == eActorCategory::Player && actor.HasOrb(SlotAmulet, eOrbType::DisregardGround)) {
        // The chance to ignore the ground runs from 50 percent near zero hit points to 100 at
        // full: 30 of 60 gives 30 * 50 / 60 + 50 = 75. A maximum of 0 takes the fixed 50 and so
        // avoids dividing by zero.
        const int chance = status.maxHitPoints == 0 ? 50 : status.hitPoints * 50 / status.maxHitPoints + 50;
        if (static_cast<int>(GetActorWorld().GetRandom().Next() % 100) < chance) {
            return nullptr;
        }
    }
    if (status.category == eActorCategory::Friend && actor.HasOrb(SlotAmulet, eOrbType::Orientation)) {
        return nullptr;
    }
    return landform;
}

void TurnManager::StepOffLandform(CActor& actor) {
    if (floor_ == nullptr) {
        return;
    }
    // Equal positions mean the actor left no cell, so the feature under it is not told of a
    // departure.
    if (CLandform* left = floor_->LandformAt(actor.GetPreviousCellPosition());
        left != nullptr && actor.GetPreviousCellPosition() != actor.GetCellPosition()) {
        left->OnSteppedOff(&actor);
    }
}

int TurnManager::ResolveLandforms(float dt) {
    return WorkThrough(
        onLandform_,
        [this](CActor& actor) {
            // Asks the floor directly instead of GetTriggeredLandform: the actor was let into this
            // queue by that test, and asking again would roll the amulet's chance a second time.
            CLandform* landform = floor_ != nullptr ? floor_->LandformAt(actor.GetCellPosition()) : nullptr;
            if (landform != nullptr) {
                landform->OnSteppedOn(&actor);
            }
            return landform != nullptr;
        },
        dt);
}

int TurnManager::ResolvePlayerStep(bool cellEvent, float dt) {
    CActor* player = Player();
    // Sub-step 0 triggers the item or event once; sub-step 1 is re-entered on later frames until
    // SettleEntry is done, without triggering it again.
    if (subStep_ == 0) {
        if (!playerMoved_ || floor_ == nullptr || !IsActive(player)) {
            return kDone;
        }
        // A berserk player picks nothing up, but its cell's event still fires.
        if (cellEvent ? !floor_->TriggerCellEvent(*player)
                      : player->HasCondition(eConditionType::Berserk) || !floor_->HandleStepOnItem(*player)) {
            return kDone;
        }
        subStep_ = 1;
    }
    if (const int result = SettleEntry(dt); result != kDone) {
        return result;
    }
    if (!cellEvent) {
        // A handled item uses up the move, so a later call finds playerMoved_ false and answers
        // kDone. A cell event leaves it set for the item step.
        playerMoved_ = false;
    }
    const int end = FloorEnding(cellEvent ? kAfterCellEvent : kAfterItem);
    return end != 0 ? end : kDone;
}

void TurnManager::TellLandformsOfDeaths(const std::vector<DeadInfo>& deaths) {
    for (IGameObj* object : objects_.GetObjects(eGameObjType::Landform)) {
        // Features without a behaviour object have no memory of actors to clear and are passed
        // over.
        if (CLandform* landform = AsLandform(object); landform != nullptr && landform->GetImpl() != nullptr) {
            landform->GetImpl()->ForgetDead(deaths);
        }
    }
}

void TurnManager::PassLandformTurns() {
    // A feature's turn may take features off the floor: the list is walked as it was.
    std::vector<CLandform*> landforms;
    for (IGameObj* object : objects_.GetObjects(eGameObjType::Landform)) {
        if (CLandform* landform = AsLandform(object)) {
            landforms.push_back(landform);
        }
    }
    for (CLandform* landform : landforms) {
        landform->OnTurnPassed();
    }
}
